#pragma once
// Gentle waves on a water mesh: every frame the vertex heights, normals and colours of the
// mesh on the same object are recomputed from a few travelling sine waves on game time (so
// the water stops with the match when the game is paused), and the mesh is marked changed
// for the front end to upload again. The mesh is the object's own, a few hundred vertices,
// and the waves fade out towards the horizon, where the grid is too coarse to carry them.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace scenes {

class WaterSurface : public engine::Component {
 public:
  // Height of the surface above y = 0 at a world point, at game time `time`.
  float HeightAt(float x, float z, double time) const;
  // The same with its slope (d height / dx, d height / dz).
  float HeightAt(float x, float z, double time, glm::vec2& slope) const;

  // Applies the waves at game time `time` to the mesh; Update calls it with the clock's time.
  void Apply(double time);

  void Start() override;
  void Update() override;

  float waveHeight = 0.05f;    // metres, crest above rest, of all waves together
  float waveLength = 8.f;      // metres, of the longest wave
  float waveSpeed = 0.6f;      // metres per second
  float windAngle = 0.5f;      // radians from +X, the way the main wave runs
  glm::vec2 focus{0.f, 8.f};   // where the angler looks: the waves are full here
  float fadeDistance = 140.f;  // metres from focus where the waves have faded out
  float calmRadius = 0.f;      // metres round focus where the water lies still (a boat)
  engine::Color baseColor{0.16f, 0.42f, 0.55f, 0.82f};
  engine::Color crestColor{0.45f, 0.68f, 0.78f, 0.88f};

 private:
  void CaptureRest();

  engine::Ref<engine::MeshRenderer> renderer_;
  std::vector<glm::vec3> rest_;  // vertex positions of the flat surface
  double appliedTime_ = -1;
};

}  // namespace scenes
