#pragma once
// Everything the front end must draw this frame, gathered in one pass: the one place the
// renderer reads the world from. Only what is visible is listed (enabled components on active
// objects, meshes with a material, lines of two points or more, live particles), in the order
// the objects were created. Pointers are valid until the world next changes (the end of the
// frame at the latest); draw from them at once.

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Camera;
class Engine;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class RenderSettings;
class TextMesh;

class RenderScene {
 public:
  struct MeshItem {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    glm::mat4 world;  // object to world
    int layer;
  };
  struct LineItem {
    const LineRenderer* renderer;
    std::vector<glm::vec3> points;  // world space
    float width;
    Color color;
    const Material* material;  // may be null
  };
  struct ParticleItem {
    const ParticleSystem* system;
    std::vector<ParticleSystem::Particle> particles;  // world space, colour as drawn
    const Material* material;                         // may be null
  };
  struct TextItem {
    const TextMesh* textMesh;
    glm::vec3 position;
    glm::quat rotation;
    std::string text;
    Color color;
    float characterSize;
    ui::TextAnchor anchor;
  };
  struct LightItem {
    const Light* light;
    glm::vec3 direction;  // unit, the way the light travels
    Color color;
    float intensity;
  };
  struct WeatherItem {
    const PrecipitationEffect* effect;
    PrecipitationEffect::Kind kind;
    float intensity;
  };

  static RenderScene Collect(Engine& engine);

  const Camera* camera = nullptr;      // the main camera; null draws only the sky
  std::vector<const Camera*> cameras;  // every enabled camera, by rising depth
  const RenderSettings* settings = nullptr;
  std::vector<MeshItem> meshes;
  std::vector<LineItem> lines;
  std::vector<ParticleItem> particles;
  std::vector<TextItem> texts;
  std::vector<LightItem> lights;
  std::vector<WeatherItem> weather;  // active precipitation (intensity above 0)
};

}  // namespace engine
