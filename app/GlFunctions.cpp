#include "app/GlFunctions.h"

#include <SDL.h>

namespace app {

#define FISHING_GL_DEFINE(type, name) type name = nullptr;
FISHING_GL_FUNCTIONS(FISHING_GL_DEFINE)
#undef FISHING_GL_DEFINE

bool LoadGlFunctions(std::string* missing) {
#define FISHING_GL_LOAD(type, name)                            \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
  if (!name) {                                                 \
    if (missing) *missing = #name;                             \
    return false;                                              \
  }
  FISHING_GL_FUNCTIONS(FISHING_GL_LOAD)
#undef FISHING_GL_LOAD
  return true;
}

}  // namespace app
