#pragma once
// Simple point particles (the bobber's splash, rain, snow), simulated by the engine and drawn
// by the front end as camera-facing sprites. Particles live on game time, so they freeze
// while the game is paused, unless useUnscaledTime is set.
//
// Emission shapes send particles off along the object's up (+Y): Cone within coneAngle of
// it, Hemisphere anywhere above, Sphere and Box in any direction. Each particle's velocity is
// startSpeed along that direction plus startVelocity (wind, a fall).
//
// Randomness comes from the system's own generator, seeded by randomSeed (or by the object's
// path when that is 0), so that effects never shift the game's random sequence.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  // A value that is either fixed or drawn per particle from [min, max].
  struct Range {
    float min = 0;
    float max = 0;
    Range(float value = 0) : min(value), max(value) {}
    Range(float lo, float hi) : min(lo), max(hi) {}
  };

  enum class Shape { Point, Cone, Hemisphere, Sphere, Box };
  enum class SimulationSpace {
    World,  // particles stay where they were emitted when the object moves
    Local,  // particles move with the object
  };

  struct Particle {
    glm::vec3 position{0.f};  // in the simulation space
    glm::vec3 velocity{0.f};
    float age = 0;       // seconds lived
    float lifetime = 1;  // seconds it lives in all
    float size = 0.1f;   // world units across
    Color color = colors::white;
  };

  // Adds count particles at once (up to maxParticles), playing or not.
  void Emit(int count);
  // Starts continuous emission at emissionRate.
  void Play();
  // Ends emission; the particles out there live their lives unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }

  bool isPlaying() const { return playing_; }
  // Emitting, or particles still alive.
  bool isBusy() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // The particles with world positions and their colour as drawn (faded with age).
  std::vector<Particle> WorldParticles() const;

  // Advances the simulation by seconds; Update calls it with the frame's time.
  void Simulate(float seconds);

  Range startLifetime{1};  // seconds
  Range startSpeed{1};     // world units per second along the shape's direction
  Range startSize{0.1f};   // world units
  Color startColor = colors::white;
  glm::vec3 startVelocity{0.f};  // world units per second added to every particle
  float gravityModifier = 0;     // 1 falls as a stone does (9.81 down)
  float emissionRate = 10;       // particles per second while playing
  int maxParticles = 1000;
  bool looping = true;  // false: emission ends after `duration` of play
  float duration = 5;   // seconds
  bool playOnAwake = false;
  bool useUnscaledTime = false;  // run on through a pause
  bool fadeOut = true;           // alpha falls to 0 over each particle's life
  Shape shape = Shape::Cone;
  float coneAngle = 25;    // degrees from up, for Shape::Cone
  float shapeRadius = 0;   // particles start within this of the centre (not Box)
  glm::vec3 boxSize{1.f};  // for Shape::Box, centred on the object
  SimulationSpace simulationSpace = SimulationSpace::World;
  std::shared_ptr<Material> material;  // null: unlit sprites in each particle's colour
  std::uint32_t randomSeed = 0;        // 0: from the object's path

  void Awake() override;
  void Update() override;

 private:
  void SpawnOne();
  glm::vec3 Direction();
  glm::vec3 Offset();
  float Draw(const Range& range);

  std::vector<Particle> particles_;
  Random random_;
  bool seeded_ = false;
  bool playing_ = false;
  float playTime_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the emission rate
};

}  // namespace engine
