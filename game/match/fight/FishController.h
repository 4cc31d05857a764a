#pragma once
// Stamina of the hooked fish: it tires by itself and with every swipe, and decides on which
// frames the line can be reeled in. Also keeps the health bar and distance label on the bobber.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

class TouchController;

class FishController : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void StartFishing();
  void StopFishing();
  void ChangeHealth(float value);
  // True once the fish has been worn down past zero in this fight: it fights no more.
  bool spent() const { return spent_; }
  // Handler of TouchController::Swiped.
  void SwipeChange();

  // Moves a UI object so that its pivot lies on a screen point (pixels, y up).
  static void PlaceOnScreen(engine::GameObject& object, glm::vec2 screen);

  // health, canPull and whether a fight is on, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  engine::Ref<TouchController> touchs;  // whose swipes tire the fish; set by the scene builder
  engine::Ref<engine::GameObject> distanceText;
  engine::Ref<engine::GameObject> bobber;
  engine::Ref<engine::ui::Slider> FishSlider;     // 0..100
  engine::Ref<engine::ui::Image> fishStateImage;  // red fresh, green tired, gray exhausted
  float health = 100.f;                           // 0..100; stays at 0 once the fish is tired out
  bool canPull = false;
  engine::Ref<engine::GameObject> healthSliderGO;  // FishSlider's object, on Start
  glm::vec3 fixSlider{0.f, 1.f, 0.f};
  float currentTime = 0.f;
  float tickTime = 1.f;
  bool fishing = false;

 private:
  bool spent_ = false;
  void SetBarValue();
  void FollowBobber();

  engine::ScopedConnection swiped_;
};
