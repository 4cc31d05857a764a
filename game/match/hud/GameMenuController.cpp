/*
 * Drives the match's HUD: other code calls in to show tension, pop-ups, swipe hints and panels,
 * while button handlers pause the match or leave the scene. Timed effects run as coroutines, and
 * what the HUD must know of the match comes through callbacks that may be unset. Scene changes go
 * through LoadScene, which gets time running again and leaves the target's name in the profile
 * before opening the loading scene. Scene references are tested before use, so a missing widget
 * skips its own step.
 */
#include "game/match/hud/GameMenuController.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/TarnAds_Show.h"
#include "game/match/audio/AudioController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"

namespace {

// These ids are positions in poppupTextGOs, so the scene's list has to keep its order and hold at
// least nine entries for all four texts to show.
constexpr int kStrikeText = 5;
constexpr int kPerfectThrowText = 6;
constexpr int kExcellentSwipeText = 7;
constexpr int kWrongSwipeText = 8;
constexpr float kPoppupTextSeconds = 0.5f;
constexpr float kBobberSplashSeconds = 0.4f;

// Counts an object as shown only if its parents are active too; a missing one counts as hidden.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
  const auto* o = object.get();
  return o && o->activeInHierarchy();
}

std::string TextOf(const engine::Ref<engine::ui::Text>& label) {
  const auto* t = label.get();
  return t ? t->text() : std::string();
}

}  // namespace

void GameMenuController::Awake() {
  if (auto* bar = tensionSlider.get()) tensionSliderGO = bar->gameObject();
  // The bar only belongs on screen during a fight; the match controller shows it at the bite.
  SetActive(tensionSliderGO, false);
}

void GameMenuController::Start() { Data = PlayerData::instance; }

// The competition widgets and the free-fishing table are opposites: each call sets both sides, so
// neither is left over from the other mode.
void GameMenuController::SetActiveFreeInterface(bool isActive) {
  SetActive(PlayerTableForCompetition, !isActive);
  SetActive(tournamentTimer, !isActive);
  SetActive(tounamentContenders, !isActive);
  SetActive(PlayerTableForFreeFishing, isActive);
}

void GameMenuController::SetTension(float tension) {
  if (auto* bar = tensionSlider.get()) bar->SetValue(tension);
}

void GameMenuController::SetTensionFillZoneColor(engine::Color color) {
  if (auto* fill = tensionFillZoneImage.get()) fill->SetColor(color);
}

void GameMenuController::SetFishingButtonText(std::string s) {
  if (auto* label = fishingButtonText.get()) label->SetText(std::move(s));
}

void GameMenuController::RotateRotator(float modif) {
  auto* reel = rotator.get();
  if (!reel) return;
  tempV3 = reel->transform().localEulerAngles();
  // Scaling by the frame's time keeps the speed independent of the frame rate. From 350 degrees, a
  // modif of 600 over 0.05 s adds 30, and ClampAngle brings 380 back to 20.
  tempV3.z = ClampAngle(tempV3.z + engine().clock().deltaTime() * modif);
  reel->transform().SetLocalEulerAngles(tempV3);
}

// ---------------------------------------------------------------------------------------------
// Pop-up texts.

void GameMenuController::ShowPoppupInfo(int idOfPoppup) {
  ShowPoppupInfo(idOfPoppup, kPoppupTextSeconds);
}

void GameMenuController::ShowPoppupInfo(int idOfPoppup, float duration) {
  engine::GameObject* text = PoppupText(idOfPoppup);
  if (!text) return;
  text->SetActive(true);
  // Every showing hides the text at its own time, so a repeat inside the first one's time
  // does not make the text last longer.
  StartCoroutine(HidePoppupAfter(idOfPoppup, duration));
}

void GameMenuController::ShowStrikeText() { ShowPoppupInfo(kStrikeText, kPoppupTextSeconds); }
void GameMenuController::ShowPerfectThrowText() {
  ShowPoppupInfo(kPerfectThrowText, kPoppupTextSeconds);
}
void GameMenuController::ShowExcellentSwipeText() {
  ShowPoppupInfo(kExcellentSwipeText, kPoppupTextSeconds);
}
void GameMenuController::ShowWrongSwipeText() {
  ShowPoppupInfo(kWrongSwipeText, kPoppupTextSeconds);
}

engine::Routine GameMenuController::HidePoppupAfter(int idOfPoppup, float duration) {
  co_await engine::WaitForSeconds{duration};
  // Looked up again after the wait instead of holding a pointer across it, as the object may have
  // gone in the meantime.
  if (engine::GameObject* text = PoppupText(idOfPoppup)) text->SetActive(false);
}

engine::GameObject* GameMenuController::PoppupText(int idOfPoppup) {
  // The ids are the callers' and the array is the scene's: a mismatch must not read past it.
  if (idOfPoppup < 0 || static_cast<std::size_t>(idOfPoppup) >= poppupTextGOs.size()) {
    engine().log().Warning("GameMenuController: no pop-up text " + std::to_string(idOfPoppup) +
                           " in the scene's " + std::to_string(poppupTextGOs.size()));
    return nullptr;
  }
  return poppupTextGOs[static_cast<std::size_t>(idOfPoppup)].get();
}

// ---------------------------------------------------------------------------------------------
// Swipe challenge.

void GameMenuController::ShowSwipe(bool isNeedUpSwipe) {
  Swipes* hints = swipes.get();
  if (isNeedUpSwipe) {
    if (hints) hints->ShowUpSwipe();
  } else if (engine().random().Value() > 0.5f) {
    // The side is recorded even when there is no hint display, because swipeTurn is also read
    // outside the HUD.
    swipeTurn = -1;
    if (hints) hints->ShowLeftSwipe();
  } else {
    swipeTurn = 1;
    if (hints) hints->ShowRightSwipe();
  }
  StartCoroutine(ShakeBobber());
}

engine::Routine GameMenuController::ShakeBobber() {
  // Tested before the first splash, so the match must already be awaiting a swipe when this runs,
  // or it ends at once. The test repeats only every 0.4 s: for an answer at 0.5 s, splashes come
  // at 0 and 0.4 s and the loop ends at 0.8 s.
  while (isSwipeAwaited && isSwipeAwaited()) {
    if (splashBobber) splashBobber();
    co_await engine::WaitForSeconds{kBobberSplashSeconds};
  }
}

void GameMenuController::StopShowSwipe(bool isRightSwipe) {
  if (judgeSwipe) judgeSwipe(isRightSwipe);
}

// ---------------------------------------------------------------------------------------------
// Panels.

void GameMenuController::ShowGreatFishInfo() { engine().log().Info("ShowGreatFishInfo"); }

void GameMenuController::ShowEndGameMenu() {
  // Runs before the end panel is activated, so the panel would still appear even if it were among
  // the objects switched off.
  DeactiveObjects();
  isPause = true;
  if (auto* time = TimeScaleController::instance.get()) time->SetPause(true);
  // Set on the clock directly as well, so the match freezes even when the scene has no
  // TimeScaleController.
  engine().clock().SetTimeScale(0.f);
  SetActive(EndGameUI, true);
  AudioController::StopAllAudios();
}

void GameMenuController::SetActiveNextLevelButton(bool value) {
  SetActive(NextLevelButtonGO, value);
}

void GameMenuController::LoseContinueMenuShow() { SetActive(LoseContinueMenuGO, true); }

void GameMenuController::DeactiveObjects() {
  for (const auto& object : DeactiveOnEndObjects) SetActive(object, false);
}

void GameMenuController::OnPauseButtonClick() {
  isPause = !isPause;
  SetActive(PauseUI, isPause);
  if (auto* time = TimeScaleController::instance.get()) time->SetPause(isPause);
}

void GameMenuController::OnNextLevelButtonClick() {
  // The next level is chosen by advancing the profile's selection and saving it before the same
  // game scene is loaded again. Without a profile the scene is simply reloaded.
  if (PlayerData* data = Profile()) {
    data->selectedLevelId += 1;
    data->SaveData();
  }
  LoadScene("game");
}

void GameMenuController::OnAutoCompleteButtonClick() {
  // The skip does not wait for the video's outcome.
  if (auto* ads = TarnAds_Show::Instance.get()) ads->ShowIncentivized();
  PlayerData* data = Profile();
  if (!data) {
    LoadScene("Menu");
    return;
  }
  data->continuedLoseCount = 0;
  const int locationId = data->selectLocationId;
  // The location comes from the profile's data, so it is checked before it indexes locationInfos;
  // a bad one leads to the menu.
  if (locationId < 0 || static_cast<std::size_t>(locationId) >= data->locationInfos.size()) {
    engine().log().Warning("GameMenuController: location " + std::to_string(locationId) +
                           " is not among the profile's " +
                           std::to_string(data->locationInfos.size()) + "; back to the menu");
    LoadScene("Menu");
    return;
  }
  Location& location = data->locationInfos[static_cast<std::size_t>(locationId)];
  // Unlocks a level only when the one being skipped is the highest reached and not the last. With
  // countLevels 10, skipping level 4 at maxLevel 4 raises it to 5 and goes on to level 5; skipping
  // level 2 then, or level 9 at maxLevel 9, unlocks nothing and returns to the menu.
  if (location.maxLevel < data->countLevels - 1 && location.maxLevel == data->selectedLevelId) {
    location.maxLevel += 1;
    OnNextLevelButtonClick();
    return;
  }
  LoadScene("Menu");
}

void GameMenuController::LoadScene(std::string s) {
  if (auto* time = TimeScaleController::instance.get()) {
    // The saved scale is set to 1 before it is applied, so the next scene does not inherit a
    // slowed or stopped clock.
    time->tempTimeScale = 1.f;
    time->ApplyTempTimeScale();
    time->SetPause(false);
  } else {
    // Without the controller the next scene would still start frozen behind the end panel.
    engine().clock().SetTimeScale(1.f);
  }
  // The scene opened below is always "loading"; the real target travels in the profile, so it has
  // to be written first.
  if (PlayerData* data = Profile()) data->loadSceneName = s;
  engine().scenes().LoadScene("loading");
}

// Takes off one turn at most, so 730 becomes 370, and exactly 360 stays as it is. That is enough
// while a frame adds less than a full turn.
float GameMenuController::ClampAngle(float a) {
  if (a > 360.f) return a - 360.f;
  if (a < -360.f) return a + 360.f;
  return a;
}

std::optional<nlohmann::json> GameMenuController::DescribeState() const {
  nlohmann::json shownTexts = nlohmann::json::array();
  // Reports the indices of the visible texts, the same ids that ShowPoppupInfo takes.
  for (std::size_t i = 0; i < poppupTextGOs.size(); ++i)
    if (IsShown(poppupTextGOs[i])) shownTexts.push_back(static_cast<int>(i));
  return nlohmann::json{
      {"placeText", TextOf(PlaceText)},
      {"rewardText", TextOf(RewardText)},
      {"isPause", isPause},
      {"pauseShown", IsShown(PauseUI)},
      {"endGameShown", IsShown(EndGameUI)},
      {"nextLevelShown", IsShown(NextLevelButtonGO)},
      {"loseContinueShown", IsShown(LoseContinueMenuGO)},
      {"tensionShown", IsShown(tensionSliderGO)},
      {"warningLowTension", IsShown(warningLowTension)},
      {"warningHighTension", IsShown(warningHighTension)},
      {"poppupTexts", shownTexts},
  };
}

PlayerData* GameMenuController::Profile() const {
  // Prefers the reference taken in Start; callers still have to handle null, since the live
  // instance can be missing too.
  if (PlayerData* data = Data.get()) return data;
  // Before Start (a button pressed on the first frame) the profile is still the live one.
  return PlayerData::instance.get();
}
