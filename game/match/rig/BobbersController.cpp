/*
 * Plays the splash and writes the distance label. Both Emit forms clear isCanEmit, which
 * BobberInteraction checks before splashing and PlayerController sets again when the bobber is
 * back on the rod.
 */
#include "game/match/rig/BobbersController.h"

#include <cstddef>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/match/audio/AudioController.h"

namespace {
constexpr int kSplashParticles = 30;
constexpr std::size_t kLabelCharacters = 4;
}  // namespace

void BobbersController::Start() {
  // With no holder or no system under it, particle keeps the value it had.
  if (auto* holder = particleTransform.get())
    if (auto* found = holder->GetComponentInChildren<engine::ParticleSystem>(true))
      particle = found;
}

void BobbersController::Emit(glm::vec3 pos) {
  AudioController::PlayBobberAudio();
  isCanEmit = false;
  if (auto* holder = particleTransform.get()) holder->transform().SetPosition(pos);
  if (auto* p = particle.get()) p->Emit(kSplashParticles);
}

void BobbersController::Emit() {
  isCanEmit = false;
  if (auto* p = particle.get()) p->Emit(kSplashParticles);
}

void BobbersController::SetTextMesh(std::string s) {
  // Cut before the unit is added, so "12.34" becomes "12.3m".
  if (s.size() > kLabelCharacters) s.resize(kLabelCharacters);
  if (!s.empty()) s += "m";
  if (auto* label = textMesh.get()) label->SetText(std::move(s));
}
