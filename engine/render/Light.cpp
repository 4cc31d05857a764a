#include "engine/render/Light.h"

#include <glm/geometric.hpp>

namespace engine {

glm::vec3 Light::direction() const { return glm::normalize(transform().forward()); }

}  // namespace engine
