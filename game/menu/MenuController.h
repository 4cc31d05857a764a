#pragma once
// The menu scene's hub: the money labels, the category shop's set-up, the choice of mode,
// location and tournament level (written into the profile, which outlives the scene), and the
// way into a match through the loading scene. It also keeps the rewarded-video ("earn")
// buttons in step with video availability and sells 100 coins for a video.
//
// Other parts of the menu reach it through `instance`; a destroyed menu reads as absent, so
// test it with LiveInstance before use.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

class LocationMenu;
class MissionUIButton;
class PlayerData;
class PoppupController;
class Shop;

class MenuController : public engine::Component {
 public:
  static engine::Ref<MenuController> instance;

  PlayerData* GetData() const;

  // The category shop: which category it browses, and which tab looks pressed.
  void SetShop(const std::string& s);
  void OnShopItemButtonClick(int idButton);
  void OnSwitchButtonClick();
  static std::string GetStringById(int id);

  // The way into a match: mode, then location, then (for a tournament) the level.
  void SetFreeFishing(bool value);
  void SelectLocation(int id);
  void OnMissionButtonClick(int id);
  void StartFreeFishing();
  void LoadScene(const std::string& s);
  void SetMissionButtonsActive();

  void UpdateMoneyText();

  // Rewarded videos: the earn buttons ask for one (any reward is the listeners' business),
  // AddCoin pays 100 coins once the publisher reports one watched.
  void OnEarnButtonClick();
  void SetActiveEarButtons(bool isActive);
  void AddCoin();
  engine::Routine CheckIncentivized();

  // The boxes a menu opens with come one at a time, none under another: the publisher's
  // welcome first (up while isPublisherPanelUp says so), then a new profile's greeting, then,
  // openingDelay seconds of play after the boxes are closed, afterOpening (the day's reward,
  // which the scene hands here).
  engine::Routine OpenInTurn(std::string greeting);
  // True from the menu's start until afterOpening has run: a box may still open by itself.
  bool opening() const { return opening_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // opening, for the script driver and the browser check: a press made while it is true may
  // land on a box that opens under it.
  std::optional<nlohmann::json> DescribeState() const override;

  std::vector<engine::Ref<engine::GameObject>> rodModels, bobberModels, lineModels, hookModels;
  engine::Ref<PlayerData> Data;
  // Horizontal swipes over the menu; the shop browser steps its items on them.
  engine::Event<> _moveToLeft, MoveToLeft, MoveToRight;
  std::vector<engine::Ref<MissionUIButton>> MissionButtons;  // level order
  engine::Color interactableColor = engine::colors::white;
  engine::Color notInteractableColor{0.45f, 0.45f, 0.5f, 1.f};
  engine::Ref<Shop> shop;
  // The category tabs the browser shows, one toggle group: the selected one is on.
  std::vector<engine::Ref<engine::ui::Toggle>> shopItemButtons;
  bool isEarnButtonNeeded = true;
  std::vector<engine::Ref<engine::ui::Button>> EarnButtons;
  engine::Ref<engine::GameObject> competitionMenuGO;  // the tournament-level panel
  std::vector<engine::Ref<engine::ui::Text>> moneyTexts;
  engine::Ref<LocationMenu> locationMenu;
  engine::Ref<PoppupController> poppupController;
  // One picture per location, by location index; the tint is the picture's colour, as the
  // front end draws sprites as plain shapes.
  std::vector<std::string> locationSprites;
  std::vector<engine::Color> locationTints;
  glm::vec3 startTouchPosition{0.f};
  std::function<bool()> isPublisherPanelUp;
  std::function<void()> afterOpening;
  float openingDelay = 1.f;  // game seconds
  int shopItemId = -1;       // the switch button's position, 0 and 1 in turn
  bool isItFirst = true;     // the first switch press only arms it

 private:
  PlayerData* Profile() const;
  void ShowMessage(const std::string& text);
  void DetectSwipe();

  engine::RoutineHandle incentivizedRoutine_;
  int shownMoney_ = -1;
  bool opening_ = true;
};
