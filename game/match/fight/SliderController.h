#pragma once
// The catch-slider mini-game on the HUD: a bar of nine equal zones, each dealt good (green)
// or bad (red) at random, and a handle sweeping back and forth along it. The player presses
// the catch button to stop it; each press is graded Good or Bad by the zone under the
// handle, the grade floats up as a short-lived text and the zones are dealt anew. After
// tryCounts presses the bar closes and EndSlides is raised.
//
// Scene controls open the bar (SpawnSlides) and press the catch button (OnCatchButtonClick);
// the catch button only shows while the handle moves.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/match/fight/UiTemplate.h"

class GradientLeftRight;

namespace engine::ui {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

class SliderController : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnSlides();
  void OnCatchButtonClick();
  void SetZones();
  // Fades zone id out towards the bar's end: the first zone on its left, the last on its right.
  void SetGradient(int id);
  engine::Routine SetHandler();
  void SpawnSlidesInfoText(const std::string& s);
  void ZeroTries();
  void SetActiveSlidesGO(bool isActive);

  std::optional<nlohmann::json> DescribeState() const override;

  // Scene data.
  engine::Ref<engine::GameObject> SlidesGO;       // the whole panel
  engine::Ref<engine::GameObject> zoneContainer;  // its children are the zones, left to right
  float width = 600.f;                            // bar width in UI units
  float goodChance = 0.3f;
  engine::Ref<engine::ui::Slider> slider;  // the handle, 0..1 across the bar
  int tryCounts = 3;
  engine::Ref<engine::GameObject> cathButtonGO;             // shown only while the handle moves
  UiTemplate slidesInfoTextGO;                              // makes one floating grade text
  engine::Ref<engine::GameObject> slidesInfoTextTransform;  // where the grade texts appear
  float slidesTextInfoLifeTime = 1.f;
  float speedKoef = 1.f;  // slider value per second

  // State.
  engine::Event<> EndSlides;  // raised when the last try is graded
  float cellWidth = 0.f;
  std::vector<engine::Ref<engine::ui::RectTransform>> zoneTransforms;
  std::vector<engine::Ref<engine::ui::Image>> zoneImages;
  std::vector<bool> cellsGoodness;
  int currentTry = 0;
  int goodTries = 0;
  int badTries = 0;
  float tempFloat = 0.f;
  engine::Color tempColor{1.f};
  engine::Ref<GradientLeftRight> grad;
  bool isNeedGo = false;
  bool isUpMove = true;
  int tempInt = 0;
  engine::Ref<engine::GameObject> spawnedSlidesInfoTextTransform;
  engine::Ref<engine::ui::Text> spawnedSlidesInfoText;

 private:
  void OnEndSlides();
  engine::ScopedConnection ended_;
};
