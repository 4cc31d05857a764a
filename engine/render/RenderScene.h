#pragma once
// Everything the front end must draw this frame, gathered in one pass: the one place the
// renderer reads the world from. Only what is visible is listed (enabled components on active
// objects, meshes with a material, lines of two points or more, live particles), in the order
// the objects were created. Everything is copied out of the world (materials, transforms, the
// camera's view) except meshes, which are held by handle with the revision they had: drawing
// a scene never reaches into a component, and stays safe after the objects have gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Engine;

class RenderScene {
 public:
  struct MeshItem {
    // Shared with the renderer that draws it; the GPU copy is made again when the revision
    // moves.
    std::shared_ptr<const Mesh> mesh;
    std::uint64_t revision = 0;
    Material material;
    glm::mat4 world{1.f};   // object to world
    glm::vec3 centre{0.f};  // of the mesh's bounds, in the world: to sort by depth
    int layer = 0;
  };
  struct LineItem {
    std::vector<glm::vec3> points;  // world space
    float width = 0;
    Color color;
    Color tint = colors::white;  // the material's colour; white without one
  };
  struct ParticleItem {
    std::vector<ParticleSystem::Particle> particles;  // world space, colour as drawn
    Color tint = colors::white;                       // the material's colour; white without one
    bool rain = false;                                // a weather effect's drops: drawn as streaks
  };
  struct TextItem {
    glm::vec3 position;
    glm::quat rotation;
    std::string text;
    Color color;
    float characterSize;
    ui::TextAnchor anchor;
  };
  struct LightItem {
    glm::vec3 direction;  // unit, the way the light travels
    Color color;
    float intensity;
  };
  struct WeatherItem {
    PrecipitationEffect::Kind kind;
    float intensity;
  };
  // The sky, ambient light and fog (the engine's RenderSettings).
  struct Surroundings {
    Color skyTopColor{0.25f, 0.48f, 0.85f, 1};
    Color skyHorizonColor{0.75f, 0.86f, 0.95f, 1};
    Color ambientColor{0.45f, 0.5f, 0.58f, 1};
    bool fog = false;
    Color fogColor{0.75f, 0.86f, 0.95f, 1};
    float fogStart = 30;
    float fogEnd = 200;
  };

  static RenderScene Collect(Engine& engine);

  std::optional<CameraView> camera;  // the main camera; none draws only the sky
  std::vector<CameraView> cameras;   // every enabled camera, by rising depth
  Surroundings settings;
  std::vector<MeshItem> meshes;
  std::vector<LineItem> lines;
  std::vector<ParticleItem> particles;
  std::vector<TextItem> texts;
  std::vector<LightItem> lights;
  std::vector<WeatherItem> weather;  // active precipitation (intensity above 0)
};

}  // namespace engine
