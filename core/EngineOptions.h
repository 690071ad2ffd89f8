// The engine's options: the check marks of the main window's menu, kept here so that the
// core reads them without knowing the window. The main window writes them whenever a check
// mark changes; tests and tools set them directly.
#pragma once

namespace zuv {

struct TEngineOptions {
  bool CollectMode = false;  // a collecting pass looks only at words written with ё
  bool CheckZuv1 = false;    // "Проверять расстановку "ё""
};

extern TEngineOptions EngineOptions;

}  // namespace zuv
