#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() { *this = RenderSettings(); }

}  // namespace engine
