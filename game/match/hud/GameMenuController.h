#pragma once
// The game scene's HUD hub: tension bar and warnings, reel graphic, fishing-button label,
// short pop-up texts, swipe hints, pause and end-of-match panels, and leaving the scene.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

class PlayerData;
class Swipes;

class GameMenuController : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  void SetActiveFreeInterface(bool isActive);
  void SetTension(float tension);
  void SetTensionFillZoneColor(engine::Color color);
  void SetFishingButtonText(std::string s);
  // Spins the reel graphic by modif degrees per second of this frame.
  void RotateRotator(float modif);

  // Pop-up texts by id; 0.5 s unless a duration is given.
  void ShowPoppupInfo(int idOfPoppup);
  void ShowPoppupInfo(int idOfPoppup, float duration);
  void ShowStrikeText();
  void ShowPerfectThrowText();
  void ShowExcellentSwipeText();
  void ShowWrongSwipeText();

  void ShowSwipe(bool isNeedUpSwipe);
  // The hint display's answer; the match judges it (judgeSwipe) and tells the HUD what to show.
  void StopShowSwipe(bool isRightSwipe);
  // Splashes the bobber every 0.4 s while a swipe hint awaits its answer.
  engine::Routine ShakeBobber();

  void ShowGreatFishInfo();
  void ShowEndGameMenu();
  void SetActiveNextLevelButton(bool value);
  void LoseContinueMenuShow();
  void DeactiveObjects();

  // Bound to scene buttons.
  void OnPauseButtonClick();
  void OnNextLevelButtonClick();
  void OnAutoCompleteButtonClick();
  void LoadScene(std::string s);

  // Wraps only past +-360.
  static float ClampAngle(float a);

  // Place and reward texts, the panels shown and the pop-up texts on screen, for the script
  // driver.
  std::optional<nlohmann::json> DescribeState() const override;

  // What the HUD needs of the match; the scene builder points them at the match controller.
  // The HUD never reaches the match otherwise: unset, no hint is awaited and answers go nowhere.
  std::function<bool()> isSwipeAwaited;               // the match's swipeShowNow
  std::function<void()> splashBobber;                 // the bobber's splash where it is now
  std::function<void(bool isRightSwipe)> judgeSwipe;  // GameController::StopShowSwipe

  engine::Ref<engine::GameObject> PauseUI;
  engine::Ref<engine::GameObject> EndGameUI;
  engine::Ref<engine::GameObject> warningLowTension;
  engine::Ref<engine::GameObject> warningHighTension;
  engine::Ref<engine::GameObject> tournamentTimer;
  engine::Ref<engine::GameObject> tounamentContenders;
  bool isPause = false;
  engine::Ref<PlayerData> Data;  // on Start
  engine::Ref<engine::ui::Text> PlaceText;
  engine::Ref<engine::ui::Text> RewardText;
  engine::Ref<engine::GameObject> NextLevelButtonGO;
  std::vector<engine::Ref<engine::GameObject>> DeactiveOnEndObjects;
  engine::Ref<engine::GameObject> PlayerTableForCompetition;
  engine::Ref<engine::GameObject> PlayerTableForFreeFishing;
  std::vector<engine::Ref<engine::GameObject>> poppupTextGOs;  // by pop-up id
  engine::Ref<engine::GameObject> rotator;                     // rect transform of the reel
  engine::Ref<engine::ui::Slider> tensionSlider;               // 0..1
  engine::Ref<engine::GameObject> reelPrompt;       // hidden until a tired fish waits for the reel
  engine::Ref<engine::GameObject> tensionSliderGO;  // on Awake, hidden
  engine::Ref<engine::ui::Text> fishingButtonText;
  engine::Ref<Swipes> swipes;
  engine::Ref<engine::ui::Image> tensionFillZoneImage;
  engine::Ref<engine::GameObject> LoseContinueMenuGO;
  glm::vec3 tempV3{0.f};
  int swipeTurn = 0;  // -1 left hint, +1 right hint; the rig drifts the bobber that way

 private:
  // Hides pop-up text id after duration seconds of game time; each showing has its own.
  engine::Routine HidePoppupAfter(int idOfPoppup, float duration);
  // The pop-up text object of id, or null (with a warning) when the scene has none there.
  engine::GameObject* PoppupText(int idOfPoppup);
  PlayerData* Profile() const;
};
