#include "core/EngineOptions.h"

namespace zuv {

TEngineOptions EngineOptions;

}  // namespace zuv
