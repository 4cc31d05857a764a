#include "engine/platform/Haptics.h"

#include "engine/platform/ServiceOrDesktop.h"

namespace engine {

Haptics& Haptics::Of(Engine& engine) { return ServiceOrDesktop<Haptics, RecordingHaptics>(engine); }

}  // namespace engine
