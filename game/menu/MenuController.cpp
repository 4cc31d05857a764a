/*
 * Runs the main menu: its opening sequence, the tackle browser, the choice of mode, location and
 * level, and rewarded videos. Choices are written to the profile: SetFreeFishing sets
 * selectedLevelId, SelectLocation reads it to decide between starting at once and showing the
 * tournament buttons, and both routes end in LoadScene, which leaves the target name in the
 * profile for the loading scene. Two routines begun in Start run alongside Update: one opens the
 * boxes in turn, the other keeps the earn buttons in step with video availability.
 */
#include "game/menu/MenuController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/TarnAds_Show.h"
#include "game/ads/VestaADManager.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/catalog/FishData.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/menu/LocationMenu.h"
#include "game/menu/MissionUIButton.h"
#include "game/menu/Shop.h"
#include "game/menu/module/Shop.h"
#include "game/profile/PlayerData.h"
#include "game/foundation/ClaimInstance.h"

engine::Ref<MenuController> MenuController::instance;

namespace {

std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

template <std::size_t Rows, std::size_t Columns>
std::vector<std::vector<float>> Table(const std::array<std::array<float, Columns>, Rows>& rows) {
  std::vector<std::vector<float>> out;
  out.reserve(Rows);
  for (const auto& row : rows) out.emplace_back(row.begin(), row.end());
  return out;
}

// What the browser shows of a catalog, item by item.
template <class Item>
void FillShop(Shop& shop, ShopType type, const std::vector<Item>& items) {
  shop.itemType = type;
  shop.objectsBought.clear();
  shop.costs.clear();
  shop.params1.clear();
  shop.names.clear();
  for (const Item& item : items) {
    shop.objectsBought.push_back(item.bought);
    shop.costs.push_back(item.cost);
    shop.params1.push_back(std::to_string(item.level));
    shop.names.push_back(item.name);
  }
}

}  // namespace

void MenuController::Awake() {
  // Loads the language table before the first menu text asks for it.
  (void)Localized("");
  Tarn::Utils::TakeOverInstance(instance, *this);
}

void MenuController::OnDestroy() {
  // Only the current instance clears the handle; a menu that has been replaced must not wipe out
  // its successor.
  if (instance.get() == this) instance.reset();
}

void MenuController::Start() {
  Data = Tarn::Utils::LiveInstance(PlayerData::instance, engine());
  OnShopItemButtonClick(0);
  // The shop may go before the menu does: reached through its handle, never held.
  if (shop) {
    MoveToLeft.Connect([this] {
      if (Shop* s = shop.get()) s->MoveToLeft();
    });
    MoveToRight.Connect([this] {
      if (Shop* s = shop.get()) s->MoveToRight();
    });
  }
  UpdateMoneyText();
  incentivizedRoutine_ = StartCoroutine(CheckIncentivized());
  std::string greeting;
  if (PlayerData* p = Profile(); p && p->firstRun) {
    // Greeted once, in the first menu of a new profile.
    p->firstRun = false;
    greeting = Localized("firstRunGame");
  }
  StartCoroutine(OpenInTurn(std::move(greeting)));
}

// Waits for the publisher panel, shows the greeting, waits for panel and box to close, pauses for
// openingDelay, waits for both again and only then calls afterOpening. The greeting is taken by
// value because the routine outlives the call in Start, so a reference to that local would dangle.
engine::Routine MenuController::OpenInTurn(std::string greeting) {
  auto panelUp = [this] { return isPublisherPanelUp && isPublisherPanelUp(); };
  auto boxUp = [this] {
    PoppupController* holder = poppupController.get();
    Poppup* box = holder ? holder->poppup.get() : nullptr;
    return box && box->isShown();
  };
  // Frames, not game time: the boxes stop the game clock while they are up.
  while (panelUp()) co_await engine::NextFrame{};
  if (!greeting.empty()) ShowMessage(greeting);
  while (panelUp() || boxUp()) co_await engine::NextFrame{};
  // A moment of the menu on its own before the next thing opens; a notice that took the box
  // meanwhile is read first.
  co_await engine::WaitForSeconds{openingDelay};
  while (panelUp() || boxUp()) co_await engine::NextFrame{};
  if (afterOpening) afterOpening();
  opening_ = false;
}

std::optional<nlohmann::json> MenuController::DescribeState() const {
  return nlohmann::json{{"opening", opening_}};
}

void MenuController::Update() {
  DetectSwipe();
  // Rewards and other panels change the money behind the menu's back.
  if (PlayerData* p = Profile(); p && p->gold() != shownMoney_) UpdateMoneyText();
}

// Compares where the pointer went down with where it came up, so a drag counts only on release and
// by its horizontal distance alone.
void MenuController::DetectSwipe() {
  const engine::Input& input = engine().System<engine::Input>();
  if (input.pointerPressedThisFrame()) {
    const glm::vec2 at = input.pointerPosition();
    startTouchPosition = {at.x, at.y, 0.f};
  }
  if (!input.pointerReleasedThisFrame()) return;
  // Positive means the pointer moved left: pressed at x = 300 and released at 220 gives 80, past
  // the threshold of 50, and raises MoveToLeft. A distance of exactly 50 is still no swipe.
  const float dx = startTouchPosition.x - input.pointerPosition().x;
  if (dx > 50.f) MoveToLeft();
  else if (dx < -50.f) MoveToRight();
}

PlayerData* MenuController::GetData() const { return Data.get(); }

PlayerData* MenuController::Profile() const {
  // Screens may be set up while the scene is built, before Start has taken the profile.
  if (PlayerData* p = Data.get()) return p;
  return Tarn::Utils::LiveInstance(PlayerData::instance, engine());
}

void MenuController::ShowMessage(const std::string& text) {
  if (PoppupController* holder = poppupController.get())
    if (Poppup* box = holder->poppup.get()) box->Show(text);
}

// ---------------------------------------------------------------------------------------------
// The category shop.

std::string MenuController::GetStringById(int id) {
  // SetShop finds the first five names by search; Hooks and the empty name of an unknown id both
  // end in its last branch.
  switch (id) {
    case 0: return "Rods";
    case 1: return "Bobbers";
    case 2: return "Reels";
    case 3: return "Lines";
    case 4: return "Baits";
    case 5: return "Hooks";
    default: return "";
  }
}

// Loads one category into the browser: hides the old models, copies the matching catalog and
// chances, then sets the lock state, title and models. Names are matched by substring in the order
// tested, so one containing both Rods and Lines counts as Rods.
void MenuController::SetShop(const std::string& s) {
  for (auto* models : {&rodModels, &bobberModels, &lineModels, &hookModels})
    for (auto& model : *models)
      if (engine::GameObject* m = model.get()) m->SetActive(false);
  Shop* browser = shop.get();
  PlayerData* p = Profile();
  if (!browser || !p) return;
  const FishData* fish = Tarn::Utils::LiveInstance(FishData::instance, engine());

  const std::vector<engine::Ref<engine::GameObject>>* models = nullptr;
  bool open = true;
  if (Has(s, "Rods")) {
    models = &rodModels;
    FillShop(*browser, ShopType::Rods, p->rods);
    browser->selectedItemId = p->selectedRodId;
    if (fish) browser->chances = Table(fish->chanceToFish);
  } else if (Has(s, "Bobbers") || Has(s, "Reels") || Has(s, "Baits")) {
    // models stays null here, which empties shopObjects below, and the browser is locked with item
    // 0 selected.
    open = false;
  } else if (Has(s, "Lines")) {
    models = &lineModels;
    FillShop(*browser, ShopType::FishingLines, p->lines);
    browser->selectedItemId = p->selectedLineId;
    if (fish) browser->chances = Table(fish->chanceToFishLines);
  } else {
    // Hooks, and any name the menu does not know.
    models = &hookModels;
    FillShop(*browser, ShopType::Hooks, p->hooks);
    browser->selectedItemId = p->selectedHookId;
    if (fish) browser->chances = Table(fish->chanceToFishHooks);
  }
  browser->isLockItems = !open;
  if (!open) browser->selectedItemId = 0;
  browser->productName = s;
  browser->shopObjects = models ? *models : std::vector<engine::Ref<engine::GameObject>>{};
  browser->Data = p;
}

void MenuController::OnShopItemButtonClick(int idButton) {
  // Only marks the tab: the caller opens its category. The group turns the others off.
  if (idButton >= 0 && static_cast<std::size_t>(idButton) < shopItemButtons.size())
    if (engine::ui::Toggle* tab = shopItemButtons[static_cast<std::size_t>(idButton)].get())
      tab->SetIsOnWithoutNotify(true);
}

void MenuController::OnSwitchButtonClick() {
  // Alternates between 0 and 1: from 1 the sum 2 is over the limit, so it returns to 0.
  shopItemId = shopItemId + 1 > 1 ? 0 : shopItemId + 1;
  // While isItFirst is set, a call only flips the id and clears the flag; later ones also call the
  // browser's SetShop.
  if (isItFirst) {
    isItFirst = false;
    return;
  }
  if (Shop* s = shop.get()) s->SetShop();
}

// ---------------------------------------------------------------------------------------------
// Mode, location, level.

void MenuController::SetFreeFishing(bool value) {
  // -1 stands for free fishing; in tournament mode the 0 holds until OnMissionButtonClick stores
  // the chosen level.
  if (PlayerData* p = Profile()) p->selectedLevelId = value ? -1 : 0;
  ShowMessage(Localized(value ? "startFreeFishing" : "startSportFishing"));
}

// The mode must be set before this, since selectedLevelId decides the route: -1 loads the game at
// once, anything else prepares the mission buttons before their panel is shown.
void MenuController::SelectLocation(int id) {
  PlayerData* p = Profile();
  if (!p) return;
  p->selectLocationId = id;
  if (p->selectedLevelId == -1) {
    StartFreeFishing();
    if (engine::GameObject* panel = competitionMenuGO.get()) panel->SetActive(false);
  } else {
    SetMissionButtonsActive();
    if (engine::GameObject* panel = competitionMenuGO.get()) panel->SetActive(true);
  }
}

// Binds each button to its level index and paints it open or locked for the chosen location. It
// can run again for another location, since ids, callbacks and lock state are overwritten;
// pictures change only for a known location with a sprite or tint at its index.
void MenuController::SetMissionButtonsActive() {
  PlayerData* p = Profile();
  if (!p) return;
  const int location = p->selectLocationId;
  const bool known = location >= 0 && static_cast<std::size_t>(location) < p->locationInfos.size();
  // A location the records lack has nothing opened: only the first level plays.
  const int maxLevel = known ? p->locationInfos[static_cast<std::size_t>(location)].maxLevel : 0;
  const std::string caption = Localized("tournament");
  // The callbacks hold this handle rather than a bare pointer, so a press after the menu has gone
  // finds null and does nothing.
  const engine::Ref<MenuController> self = this;
  for (std::size_t a = 0; a < MissionButtons.size(); ++a) {
    MissionUIButton* button = MissionButtons[a].get();
    if (!button) continue;
    button->id = static_cast<int>(a);
    button->chosen = [self](int id) {
      if (MenuController* menu = self.get()) menu->OnMissionButtonClick(id);
    };
    if (engine::ui::Text* t = button->nameText.get()) t->SetText(caption + std::to_string(a + 1));
    if (engine::ui::Image* picture = button->missionImage.get(); picture && known) {
      const auto at = static_cast<std::size_t>(location);
      if (at < locationSprites.size()) picture->sprite = locationSprites[at];
      if (at < locationTints.size()) picture->SetColor(locationTints[at]);
    }
    // maxLevel is the highest playable index: at 2, buttons 0, 1 and 2 are open, captioned 1 to 3,
    // and the next is locked.
    const bool locked = static_cast<int>(a) > maxLevel;
    if (engine::ui::Button* b = button->selectButton.get()) b->interactable = !locked;
    // The padlock is drawn from several parts under its image, so the whole object goes.
    if (engine::ui::Image* lock = button->lockImage.get()) lock->gameObject()->SetActive(locked);
    if (engine::ui::Image* top = button->topPanelImage.get())
      top->SetColor(locked ? notInteractableColor : interactableColor);
  }
}

void MenuController::OnMissionButtonClick(int id) {
  if (PlayerData* p = Profile()) p->selectedLevelId = id;
  LoadScene("game");
}

void MenuController::StartFreeFishing() { LoadScene("game"); }

void MenuController::LoadScene(const std::string& s) {
  // LoadingScreen::Start reads this name, so it must be stored before the loading scene starts.
  if (PlayerData* p = Profile()) p->loadSceneName = s;
  engine().scenes().LoadScene("loading");
}

void MenuController::UpdateMoneyText() {
  PlayerData* p = Profile();
  if (!p) return;
  // Remembered so that Update rewrites the labels only when the gold differs from what they show.
  shownMoney_ = p->gold();
  for (auto& label : moneyTexts)
    if (engine::ui::Text* t = label.get()) t->SetText(std::to_string(shownMoney_));
}

// ---------------------------------------------------------------------------------------------
// Rewarded videos.

void MenuController::OnEarnButtonClick() {
  if (TarnAds_Show* ads = Tarn::Utils::LiveInstance(TarnAds_Show::Instance, engine()))
    ads->ShowIncentivized();
}

void MenuController::SetActiveEarButtons(bool isActive) {
  const bool shown = isActive && isEarnButtonNeeded;
  for (auto& button : EarnButtons)
    if (engine::ui::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void MenuController::AddCoin() {
  // The reward is given inside a callback, so the profile is held by handle and checked again
  // there; if it has gone, no gold is added.
  engine::Ref<PlayerData> profile = Profile();
  VestaADManager::ShowVideo([profile] {
    if (PlayerData* p = profile.get()) p->AddGold(100);
  });
  if (Tarn::Module::Shop::Shop* generic = Tarn::Module::Shop::Shop::instance())
    generic->UpdateMoney();
}

engine::Routine MenuController::CheckIncentivized() {
  // Polls once a second with no end of its own, so a video that becomes available later still
  // brings the buttons up.
  for (;;) {
    SetActiveEarButtons(TarnAds_Show::IncentivizedAvailable());
    co_await engine::WaitForSeconds{1.f};
  }
}
