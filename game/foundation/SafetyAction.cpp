#include "game/foundation/SafetyAction.h"

namespace Tarn::Utils {

void SafetyAction::SafeInvoke(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace Tarn::Utils
