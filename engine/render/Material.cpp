#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string shader, const Color& color) {
  return std::make_shared<Material>(std::move(shader), color);
}

}  // namespace engine
