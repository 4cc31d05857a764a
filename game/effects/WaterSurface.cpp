#include "game/effects/WaterSurface.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

namespace {

struct Wave {
  float angleOffset;  // from the wind direction, radians
  float lengthScale;  // of waveLength
  float share;        // of waveHeight
};

// Three waves in directions and lengths that never line up, so no repeat shows.
constexpr Wave kWaves[] = {{0.f, 1.f, 0.55f}, {1.1f, 0.61f, 0.3f}, {-0.7f, 0.37f, 0.15f}};

}  // namespace

float WaterSurface::HeightAt(float x, float z, double time) const {
  glm::vec2 slope;
  return HeightAt(x, z, time, slope);
}

float WaterSurface::HeightAt(float x, float z, double time, glm::vec2& slope) const {
  slope = glm::vec2(0.f);
  if (waveHeight <= 0 || waveLength <= 0) return 0;
  const float fromFocus = glm::length(glm::vec2(x, z) - focus);
  const float t = std::clamp((fromFocus - 0.5f * fadeDistance) / (0.5f * fadeDistance), 0.f, 1.f);
  float fade = 1.f - t * t * (3.f - 2.f * t);
  if (calmRadius > 0) {
    const float c = std::clamp((fromFocus - 0.35f * calmRadius) / (0.65f * calmRadius), 0.f, 1.f);
    fade *= c * c * (3.f - 2.f * c);
  }
  if (fade <= 0) return 0;
  float h = 0;
  for (const Wave& w : kWaves) {
    const float angle = windAngle + w.angleOffset;
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    const float k = glm::two_pi<float>() / (waveLength * w.lengthScale);
    // Shorter waves run slower, as on real water (speed grows with the root of the length).
    const float speed = waveSpeed * std::sqrt(w.lengthScale);
    const float phase =
        k * (glm::dot(dir, glm::vec2(x, z)) - speed * static_cast<float>(std::fmod(time, 3600.0)));
    const float a = waveHeight * w.share * fade;
    h += a * std::sin(phase);
    slope += dir * (a * k * std::cos(phase));
  }
  return h;
}

void WaterSurface::Start() {
  CaptureRest();
  Apply(engine().clock().time());
}

void WaterSurface::Update() {
  if (!engine().screen().presented) return;  // nobody looks: the waves only feed the picture
  const double now = engine().clock().time();
  if (now == appliedTime_) return;  // paused: nothing to upload again
  Apply(now);
}

void WaterSurface::CaptureRest() {
  renderer_ = GetComponent<engine::MeshRenderer>();
  rest_.clear();
  if (auto* r = renderer_.get(); r && r->mesh) rest_ = r->mesh->positions;
}

void WaterSurface::Apply(double time) {
  engine::MeshRenderer* r = renderer_.get();
  if (!r || !r->mesh) {
    CaptureRest();
    r = renderer_.get();
    if (!r || !r->mesh) return;
  }
  engine::Mesh& mesh = *r->mesh;
  if (rest_.size() != mesh.positions.size()) CaptureRest();
  mesh.normals.resize(mesh.positions.size());
  mesh.colors.resize(mesh.positions.size());
  const float range = std::max(waveHeight, 1e-6f);
  for (std::size_t i = 0; i < rest_.size(); ++i) {
    const glm::vec3& p = rest_[i];
    glm::vec2 slope;
    const float h = HeightAt(p.x, p.z, time, slope);
    mesh.positions[i] = {p.x, p.y + h, p.z};
    mesh.normals[i] = glm::normalize(glm::vec3(-slope.x, 1.f, -slope.y));
    // Crests catch the light; troughs keep the deep colour.
    const float lift = std::clamp(0.5f + 0.5f * h / range, 0.f, 1.f);
    mesh.colors[i] = baseColor + (crestColor - baseColor) * (lift * lift);
  }
  mesh.MarkChanged();
  appliedTime_ = time;
}

}  // namespace scenes
