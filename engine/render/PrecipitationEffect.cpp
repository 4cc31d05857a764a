#include "engine/render/PrecipitationEffect.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void PrecipitationEffect::SetKind(Kind kind) {
  kind_ = kind;
  if (kind == Kind::Rain) {
    maxEmissionRate = 600;
    fallSpeed = 9;
    dropSize = 0.03f;
    color = {0.75f, 0.8f, 0.9f, 0.6f};
  } else {
    // Flakes drift down slowly, so fewer are needed for the same thickness of air.
    maxEmissionRate = 250;
    fallSpeed = 1.2f;
    dropSize = 0.06f;
    color = {1.f, 1.f, 1.f, 0.9f};
  }
  Configure();
}

void PrecipitationEffect::SetIntensity(float intensity) {
  intensity_ = std::clamp(intensity, 0.f, 1.f);
  Configure();
}

void PrecipitationEffect::Awake() {
  ParticleSystem* found = GetComponent<ParticleSystem>();
  particles_ = found ? found : gameObject()->AddComponent<ParticleSystem>();
  Configure();
}

void PrecipitationEffect::Update() {
  // Picks up field changes made by a scene after creation.
  Configure();
}

void PrecipitationEffect::Configure() {
  if (!particles_) return;  // before Awake it is done once it wakes; gone, nothing to drive
  ParticleSystem& p = *particles_;
  p.shape = ParticleSystem::Shape::Box;
  p.boxSize = area;
  p.startSpeed =
      kind_ == Kind::Snow ? ParticleSystem::Range(0.f, 0.3f) : ParticleSystem::Range(0.f);
  p.startVelocity = glm::vec3(0, -std::max(0.01f, fallSpeed), 0) + wind;
  p.startLifetime = std::max(0.01f, fallDistance) / std::max(0.01f, fallSpeed);
  p.startSize = dropSize;
  p.startColor = color;
  p.gravityModifier = 0;
  p.fadeOut = false;
  p.looping = true;
  p.emissionRate = maxEmissionRate * intensity_;
  // Enough room for a full downpour's worth of drops in the air at once.
  p.maxParticles = std::max(1, static_cast<int>(maxEmissionRate * p.startLifetime.max) + 16);
  if (!p.material) p.material = Material::Create(Material::kParticle, colors::white);
  if (intensity_ > 0 && !p.isPlaying()) p.Play();
  if (intensity_ <= 0 && p.isPlaying()) p.Stop();
}

}  // namespace engine
