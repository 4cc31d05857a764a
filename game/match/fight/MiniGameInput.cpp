/*
 * Polls the input once per frame and turns key presses and drags into direction codes for
 * ArrowController::CheckArrow while the arrow strip is up. The look control is switched off for
 * the same time and handed back afterwards. Separately, Space or Return is passed to the event
 * system as a click on the catch button.
 */
#include "game/match/fight/MiniGameInput.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/match/fight/ArrowController.h"

namespace {

constexpr std::pair<const char*, int> kArrowKeys[] = {
    {"Left", 1}, {"A", 1}, {"Right", 2}, {"D", 2}, {"Up", 3}, {"W", 3}, {"Down", 4}, {"S", 4},
};

}  // namespace

// With neededDelta 120, a drag of (130, 400) gives 2, since x is tested first, and a drag of
// exactly 120 is still too short.
int MiniGameInput::SwipeCode(glm::vec2 from, glm::vec2 to, float neededDelta) {
  const glm::vec2 d = to - from;
  if (std::abs(d.x) > neededDelta) return d.x < 0.f ? 1 : 2;
  if (std::abs(d.y) > neededDelta) return d.y > 0.f ? 3 : 4;
  return 0;
}

bool MiniGameInput::StripShown() const {
  const ArrowController* game = arrows.get();
  const engine::GameObject* strip = game ? game->arrowContainerGO.get() : nullptr;
  return strip && strip->activeInHierarchy();
}

void MiniGameInput::RestLook(bool rest) {
  engine::Component* look = lookControl.get();
  if (!look || rest == restedLook_) return;
  // Only what this component turned off is turned back on.
  if (rest && !look->enabled()) return;
  look->SetEnabled(!rest);
  restedLook_ = rest;
}

// Update no longer runs once disabled, so the look control has to be given back here.
void MiniGameInput::OnDisable() { RestLook(false); }

void MiniGameInput::Update() {
  engine::Engine& e = engine();
  const engine::Input& input = e.System<engine::Input>();
  const bool strip = StripShown();
  // Done before the pause check, so a strip that closes while time is stopped still releases the
  // look control.
  RestLook(strip);
  if (e.clock().timeScale() <= 0.f) {
    // A drag begun before a pause is dropped, otherwise its release afterwards would be measured
    // from the old start.
    dragging_ = false;
    return;
  }

  if (ArrowController* game = arrows.get(); game && strip) {
    for (const auto& [key, code] : kArrowKeys)
      if (input.GetKeyDown(key)) game->CheckArrow(code);
    if (input.pointerPressedThisFrame()) {
      dragStart_ = input.pointerPosition();
      dragging_ = true;
    } else if (dragging_ && input.pointerReleasedThisFrame()) {
      dragging_ = false;
      if (const int code = SwipeCode(dragStart_, input.pointerPosition(), neededDelta))
        game->CheckArrow(code);
    }
  } else {
    dragging_ = false;
  }

  engine::ui::Button* button = catchButton.get();
  if (button && button->gameObject()->activeInHierarchy() &&
      (input.GetKeyDown("Space") || input.GetKeyDown("Return")))
    e.System<engine::ui::EventSystem>().ClickObject(*button->gameObject());
}
