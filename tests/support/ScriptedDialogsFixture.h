// A scripted dialog service whose unscripted dialogs fail the running test.
#pragma once

#include <gtest/gtest.h>

#include "platform/dialogs/ScriptedDialogs.h"

namespace zuv {

class TTestDialogs : public TScriptedDialogs {
 public:
  TTestDialogs() {
    OnFailure = [](const std::string& why) { ADD_FAILURE() << why; };
  }
};

}  // namespace zuv
