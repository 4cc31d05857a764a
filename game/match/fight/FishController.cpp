#include "game/match/fight/FishController.h"

#include <algorithm>

#include <cmath>

#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/fight/TouchController.h"

namespace {

constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1.f};

}  // namespace

void FishController::Start() {
  if (TouchController* touch = touchs.get()) {
    // The touch layer may outlive this component (a test scene, a reload order).
    swiped_ = touch->Swiped.ConnectScoped(this, &FishController::SwipeChange);
  }
  if (engine::ui::Slider* bar = FishSlider.get()) healthSliderGO = bar->gameObject();
  fixSlider = {0.f, 1.f, 0.f};
}

void FishController::Update() {
  FollowBobber();
  currentTime += engine().clock().deltaTime();
  if (!fishing) return;
  if (currentTime >= tickTime) {
    currentTime = 0.f;
    ChangeHealth(2.f);
  }
  canPull = health <= 50.f && !canPull;
}

void FishController::StartFishing() {
  if (engine::GameObject* go = healthSliderGO.get()) go->SetActive(true);
  fishing = true;
  health = 100.f;
  spent_ = false;
  SetBarValue();
  if (engine::ui::Image* icon = fishStateImage.get()) icon->SetColor(engine::colors::red);
}

void FishController::StopFishing() {
  if (engine::GameObject* go = healthSliderGO.get()) go->SetActive(false);
  fishing = false;
}

void FishController::ChangeHealth(float value) {
  // A tired fish stays at zero, so the bar, its state and the report never show a negative
  // strength; that it was worn down past zero is what the fight's rules go by (spent()).
  if (health - value < 0.f) spent_ = true;
  health = std::max(0.f, health - value);
  SetBarValue();
  engine::ui::Image* icon = fishStateImage.get();
  if (!icon) return;
  if (health <= 50.f) icon->SetColor(engine::colors::green);
  if (health <= 0.f) icon->SetColor(kGray);
}

void FishController::SwipeChange() {
  ChangeHealth(static_cast<float>(engine().random().Range(20, 30)));
}

void FishController::SetBarValue() {
  if (engine::ui::Slider* bar = FishSlider.get()) bar->SetValue(health);
}

void FishController::FollowBobber() {
  const engine::GameObject* b = bobber.get();
  const engine::Camera* camera = engine::Camera::main(engine());
  if (!b || !camera) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(b->transform().position());
  const glm::vec2 at(screen);
  if (engine::ui::Slider* bar = FishSlider.get())
    PlaceOnScreen(*bar->gameObject(), at + glm::vec2(fixSlider));
  if (engine::GameObject* label = distanceText.get())
    PlaceOnScreen(*label, at + 20.f * glm::vec2(fixSlider));
}

void FishController::PlaceOnScreen(engine::GameObject& object, glm::vec2 screen) {
  const engine::Transform* parent = object.transform().parent();
  // A top object stands for the whole screen and has no place of its own to move.
  if (!parent) return;
  const engine::ui::RectFrame parentFrame =
      engine::ui::RectTransform::FrameOf(parent->gameObject());
  const engine::ui::RectFrame own = engine::ui::RectTransform::FrameOf(object);
  if (parentFrame.canvasScale <= 0.f || std::abs(glm::determinant(parentFrame.toCanvas)) < 1e-12f)
    return;
  // The pivot moves by the canvas offset, carried back into the parent's space.
  const glm::vec2 offset = screen / parentFrame.canvasScale - own.LocalToCanvas({0.f, 0.f});
  const glm::vec3 local = glm::inverse(parentFrame.toCanvas) * glm::vec3(offset, 0.f);
  object.transform().localPosition.x += local.x;
  object.transform().localPosition.y += local.y;
}

std::optional<nlohmann::json> FishController::DescribeState() const {
  return nlohmann::json{
      {"health", health}, {"spent", spent_}, {"canPull", canPull}, {"fishing", fishing}};
}
