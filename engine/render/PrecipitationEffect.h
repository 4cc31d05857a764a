#pragma once
// Rain or snow over an area, with one intensity control: 0 is off, 1 is a downpour. It drives
// a ParticleSystem on the same object (added if missing) whose emission follows the intensity,
// so drops already falling finish their fall when the weather stops. Place the object above
// the area to cover; the drops start in a box `area` wide, centred on it, and fall from there.

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class PrecipitationEffect : public Component {
 public:
  enum class Kind { Rain, Snow };

  // Sets the kind and that kind's look (speed, size, colour, rate).
  void SetKind(Kind kind);
  Kind kind() const { return kind_; }

  float intensity() const { return intensity_; }
  // Clamped to 0..1.
  void SetIntensity(float intensity);

  // The particle system it drives; null if someone destroyed it.
  ParticleSystem* particles() const { return particles_.get(); }

  float maxEmissionRate = 600;      // particles per second at intensity 1
  float fallSpeed = 9;              // world units per second
  float fallDistance = 12;          // how far a drop falls before it is gone
  glm::vec3 area{30.f, 1.f, 30.f};  // box the drops start in
  glm::vec3 wind{0.f};              // world units per second, sideways drift
  float dropSize = 0.03f;           // world units
  Color color{0.75f, 0.8f, 0.9f, 0.6f};

  void Awake() override;
  void Update() override;

 private:
  void Configure();

  Kind kind_ = Kind::Rain;
  float intensity_ = 0;
  Ref<ParticleSystem> particles_;
};

}  // namespace engine
