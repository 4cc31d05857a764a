#pragma once
// The casting slider: the first press shows it with a new target, the second throws, and a
// throw with the handle inside the target is a perfect one.

#include <functional>
#include <optional>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class LegacyAnimation;
namespace ui {
class Image;
class Slider;
}  // namespace ui
}  // namespace engine

class StartFishingSliderController : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // Shows the slider when it is hidden, throws when it is shown.
  void Casting();
  void EndCast();
  bool CheckIsInTarget();
  void SetTargetPosition();
  void StartReelAudio();

  // The slider is up and waiting for the throw.
  bool isShown() const;

  // shown, handle value and target centre, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  // Where the throw is reported; the scene builder points them at the match and the HUD.
  std::function<void(bool isNiceCasting)> endCasting;  // GameController::EndCasting
  std::function<void()> showPerfectThrowText;          // GameMenuController::ShowPerfectThrowText

  engine::Ref<engine::ui::Slider> slider;     // value 0..1
  engine::Ref<engine::LegacyAnimation> anim;  // state "SliderMove" follows the slider value
  engine::Ref<engine::ui::Image> targetImage;
  float targetWidth = 60.f;                  // UI units
  float sliderWidth = 300.f;                 // UI units, centred on 0
  engine::Ref<engine::GameObject> sliderGO;  // the slider's own object, on Awake
  float sliderSpeed = 1.f;                   // value per second
  glm::vec2 targetPos{0.f};
  glm::vec2 defaultPos{0.f};  // target's anchored position from the scene
  float deltaY = 28.f;
  float deltaZRot = 25.f;
  float modif = 1.f;  // +1 rising, -1 falling
};
