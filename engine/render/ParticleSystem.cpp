#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Awake() {
  if (!seeded_) {
    random_.Seed(randomSeed != 0
                     ? randomSeed
                     : static_cast<std::uint32_t>(std::hash<std::string>{}(gameObject()->Path())));
    seeded_ = true;
  }
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  const Clock& clock = engine().clock();
  Simulate(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void ParticleSystem::Play() {
  if (!playing_) {
    playTime_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitDebt_ = 0;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) SpawnOne();
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  const glm::vec3 gravity(0, -kGravity * gravityModifier, 0);
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  float emitting = seconds;
  if (!looping) {
    emitting = std::min(seconds, std::max(0.f, duration - playTime_));
    playTime_ += seconds;
  }
  emitDebt_ += std::max(0.f, emissionRate) * emitting;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  if (!looping && playTime_ >= duration) playing_ = false;
}

void ParticleSystem::SpawnOne() {
  if (!seeded_) {
    random_.Seed(randomSeed != 0 ? randomSeed : 1u);
    seeded_ = true;
  }
  Particle p;
  const bool local = simulationSpace == SimulationSpace::Local;
  const Transform& t = transform();
  glm::vec3 dir = Direction();
  glm::vec3 offset = Offset();
  if (!local) {
    dir = t.rotation() * dir;
    offset = t.TransformPoint(offset);
  }
  p.position = offset;
  const glm::vec3 extra = local ? glm::inverse(t.rotation()) * startVelocity : startVelocity;
  p.velocity = dir * Draw(startSpeed) + extra;
  p.lifetime = std::max(1e-3f, Draw(startLifetime));
  p.size = Draw(startSize);
  p.color = startColor;
  particles_.push_back(p);
}

glm::vec3 ParticleSystem::Direction() {
  switch (shape) {
    case Shape::Point:
    case Shape::Cone: {
      const float spread =
          shape == Shape::Cone ? glm::radians(std::clamp(coneAngle, 0.f, 180.f)) : 0.f;
      // Uniform over the spherical cap around +Y.
      const float cosTheta = 1 - random_.Value() * (1 - std::cos(spread));
      const float sinTheta = std::sqrt(std::max(0.f, 1 - cosTheta * cosTheta));
      const float phi = random_.Range(0.f, 2 * glm::pi<float>());
      return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    }
    case Shape::Hemisphere: {
      glm::vec3 d = random_.OnUnitSphere();
      d.y = std::fabs(d.y);
      return d;
    }
    case Shape::Sphere:
    case Shape::Box: return random_.OnUnitSphere();
  }
  return {0, 1, 0};
}

glm::vec3 ParticleSystem::Offset() {
  if (shape == Shape::Box)
    return {random_.Range(-0.5f, 0.5f) * boxSize.x, random_.Range(-0.5f, 0.5f) * boxSize.y,
            random_.Range(-0.5f, 0.5f) * boxSize.z};
  if (shapeRadius <= 0) return glm::vec3(0.f);
  glm::vec3 p = random_.InsideUnitSphere() * shapeRadius;
  if (shape == Shape::Cone) p.y = 0;  // a cone starts from its base disc
  return p;
}

float ParticleSystem::Draw(const Range& range) {
  return range.min == range.max ? range.min : random_.Range(range.min, range.max);
}

std::vector<ParticleSystem::Particle> ParticleSystem::WorldParticles() const {
  std::vector<Particle> out = particles_;
  const bool local = simulationSpace == SimulationSpace::Local;
  for (auto& p : out) {
    if (local) p.position = transform().TransformPoint(p.position);
    if (fadeOut) p.color.a *= std::clamp(1 - p.age / p.lifetime, 0.f, 1.f);
  }
  return out;
}

}  // namespace engine
