#include "engine/render/MeshRenderer.h"

namespace engine {

bool MeshRenderer::IsVisible() const { return isActiveAndEnabled() && mesh && material; }

}  // namespace engine
