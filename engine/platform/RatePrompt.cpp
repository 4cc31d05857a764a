#include "engine/platform/RatePrompt.h"

#include "engine/core/Engine.h"
#include "engine/platform/ServiceOrDesktop.h"

namespace engine {

RatePrompt& RatePrompt::Of(Engine& engine) {
  return ServiceOrDesktop<RatePrompt, DesktopRatePrompt>(engine);
}

void DesktopRatePrompt::Show() {
  ++requests_;
  engine_.log().Info("Rate-this-app prompt requested");
}

}  // namespace engine
