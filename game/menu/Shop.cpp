/*
 * Shows one item of a category and turns presses of a single button into a purchase or an equip.
 * SetShop starts at index 0, the arrows and swipes move curItem, and GetCurrentItemInfo redraws
 * the item it points at. The catalogs are parallel vectors: costs sets the item count, and the
 * others are checked for length before they are read. Buying and equipping change both the shop's
 * own copy (objectsBought, selectedItemId) and the profile, then save and redraw.
 */
#include "game/menu/Shop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/tournament/TableStatistic.h"
#include "game/menu/TackleName.h"
#include "game/profile/PlayerData.h"

namespace {

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
  if (engine::ui::Button* b = button.get()) b->interactable = on;
}

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (engine::ui::Text* t = label.get()) t->SetText(std::move(text));
}

// Sets the owned flag of item id in a profile catalog, when the catalog has it.
template <class Item>
void MarkBought(std::vector<Item>& items, int id) {
  if (id >= 0 && static_cast<std::size_t>(id) < items.size())
    items[static_cast<std::size_t>(id)].bought = true;
}

// A case-sensitive substring test, so a productName of "FishingLines" would count as "Lines". A
// name that matches none of the words leaves the profile's catalogs and selections unchanged.
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

void Shop::Awake() {
  statictic = GetComponent<TableStatistic>();
  if (engine::ui::Button* b = buyButton.get()) buyButtonGO = b->gameObject();
  // A language chosen while the shop is on screen relabels the item in place; a hidden shop
  // redraws when it is shown again.
  languageChanged_ =
      Tarn::Localization::LocalizationService::Instance().OnChangeLocalization.ConnectScoped(
          [this] {
            if (isActiveAndEnabled() && !isLockItems) GetCurrentItemInfo();
          });
}

void Shop::OnEnable() { SetShop(); }

// A profile set in Data wins over the shared instance. The result can be null, so callers test it.
PlayerData* Shop::Profile() const {
  if (PlayerData* p = Data.get()) return p;
  return Tarn::Utils::LiveInstance(PlayerData::instance, engine());
}

std::string Shop::Word(const std::string& key, const char* fallback) const {
  if (key.empty()) return fallback;
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

int Shop::itemCount() const { return static_cast<int>(costs.size()); }

void Shop::ShowModel(int id, bool shown) {
  if (id >= 0 && static_cast<std::size_t>(id) < shopObjects.size())
    engine::SetActive(shopObjects[static_cast<std::size_t>(id)], shown);
}

void Shop::SetShop() {
  // Awake fills buyButtonGO too; this covers a SetShop call that comes before it.
  if (buyButtonGO.get() == nullptr && buyButton.get()) buyButtonGO = buyButton->gameObject();
  if (isLockItems || itemCount() == 0) {
    UpdateGoldText();
    SetInteractable(leftButton, false);
    SetInteractable(rightButton, false);
    engine::SetActive(coinInBuyButton, false);
    SetText(costText, Word(closedKey, "Closed"));
    SetInteractable(buyButton, false);
    engine::SetActive(buyButtonGO, false);
    SetText(itemNameText, "");
    SetText(param1Text, "");
  } else {
    curItem = 0;
    UpdateGoldText();
    GetCurrentItemInfo();
    SetInteractable(leftButton, false);
    SetInteractable(rightButton, true);
  }
  CloseItemActive(isLockItems || itemCount() == 0);
}

void Shop::GetCurrentItemInfo() {
  const int n = itemCount();
  if (curItem < 0 || curItem >= n) return;
  const auto at = static_cast<std::size_t>(curItem);
  ShowModel(curItem, true);
  SetChances();
  // The item is first drawn as if for sale, with coin and price. If it is owned, the code below
  // replaces the price with a word and hides the coin.
  engine::SetActive(coinInBuyButton, true);
  SetText(costText, std::to_string(costs[at]));
  SetText(param1Text, engine::Format(Word(levelKey, "Level: {0}"),
                                     at < params1.size() ? params1[at] : std::string()));
  SetText(itemNameText,
          TackleName(itemType, curItem, at < names.size() ? names[at] : std::string()));
  // An item beyond the end of objectsBought counts as not owned.
  const bool owned = at < objectsBought.size() && objectsBought[at];
  if (!owned) {
    BuyButtonCheck();
    return;
  }
  // The equipped item needs no action, so its button is hidden; another owned item keeps the
  // button, which then equips it.
  if (curItem == selectedItemId) {
    engine::SetActive(buyButtonGO, false);
    SetInteractable(buyButton, false);
    SetText(costText, Word(choosedKey, "CHOOSED"));
  } else {
    engine::SetActive(buyButtonGO, true);
    SetInteractable(buyButton, true);
    SetText(costText, Word(chooseKey, "CHOOSE"));
  }
  engine::SetActive(coinInBuyButton, false);
}

void Shop::SetChances() {
  TableStatistic* table = statictic.get();
  if (!table || curItem < 0 || static_cast<std::size_t>(curItem) >= chances.size()) return;
  // The count is capped by the row's length: a row of 14 gives 10 values, a row of 6 gives 6.
  const std::vector<float>& row = chances[static_cast<std::size_t>(curItem)];
  // The table shows the catalog's first ten fish.
  std::vector<float> shown(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(
                                                          std::min<std::size_t>(10, row.size())));
  table->SetChances(shown);
}

void Shop::UpdateGoldText() {
  if (PlayerData* p = Profile()) SetText(goldText, std::to_string(p->gold()));
}

// An item that costs too much keeps its button visible but not pressable. A price equal to the
// player's gold is affordable; without a profile nothing is.
void Shop::BuyButtonCheck() {
  engine::SetActive(buyButtonGO, true);
  PlayerData* p = Profile();
  const bool affordable = p && curItem >= 0 && curItem < itemCount() &&
                          p->gold() >= costs[static_cast<std::size_t>(curItem)];
  SetInteractable(buyButton, affordable);
}

void Shop::OnArrowButtonDown(int i) {
  // Hidden before curItem moves, because ShowModel finds the model by index. GetCurrentItemInfo
  // shows the model for the new index at the end.
  ShowModel(curItem, false);
  // With three items last is 2: a step right from 1 lands on 2, turns the right arrow off and the
  // left one on. The index is clamped as well, since swipes come here without going through the
  // arrow buttons.
  const int last = itemCount() - 1;
  if (i == -1) {
    if (curItem > 0) --curItem;
    if (curItem == 0) SetInteractable(leftButton, false);
    SetInteractable(rightButton, true);
  } else if (i == 1) {
    if (curItem < last) ++curItem;
    if (curItem == last) SetInteractable(rightButton, false);
    SetInteractable(leftButton, true);
  } else {
    engine().log().Info("arrowTurnEror");
  }
  GetCurrentItemInfo();
}

// A swipe to the left steps forward, as if pulling the next item in from the right.
void Shop::MoveToLeft() {
  if (gameObject()->activeInHierarchy() && !isLockItems) OnArrowButtonDown(1);
}

void Shop::MoveToRight() {
  if (gameObject()->activeInHierarchy() && !isLockItems) OnArrowButtonDown(-1);
}

void Shop::OnBuyButtonClick() {
  const int n = itemCount();
  if (isLockItems || curItem < 0 || curItem >= n) return;
  const auto at = static_cast<std::size_t>(curItem);
  if (at < objectsBought.size() && objectsBought[at]) {
    SelectItem();
    return;
  }
  PlayerData* p = Profile();
  if (!p) return;
  // The button is only pressable when the item is affordable, but a press can arrive after
  // the money moved (a script, a reward spent elsewhere): short money buys nothing.
  if (p->gold() < costs[at]) {
    BuyButtonCheck();
    return;
  }
  // With 500 gold and a price of 300, 200 is left. Buying does not equip: the redraw offers the
  // item for choosing, and a second press goes to SelectItem.
  p->AddGold(-costs[at]);
  SaveToData();
  SaveBought();
  p->SaveData();
  // Must follow SaveBought, because the redraw reads objectsBought to decide between a price and
  // the choose label.
  GetCurrentItemInfo();
  UpdateGoldText();
}

// Covers rods and bobbers only. SaveBought runs right after it and marks these again along with
// the other categories; setting a flag twice changes nothing.
void Shop::SaveToData() {
  PlayerData* p = Profile();
  if (!p) return;
  if (Has(productName, "Rods")) MarkBought(p->rods, curItem);
  else if (Has(productName, "Bobbers")) MarkBought(p->bobbers, curItem);
}

// Updates the shop's own list even without a profile, then the catalog that productName selects.
void Shop::SaveBought() {
  if (curItem >= 0 && static_cast<std::size_t>(curItem) < objectsBought.size())
    objectsBought[static_cast<std::size_t>(curItem)] = true;
  PlayerData* p = Profile();
  if (!p) return;
  if (Has(productName, "Rods")) MarkBought(p->rods, curItem);
  else if (Has(productName, "Lines")) MarkBought(p->lines, curItem);
  else if (Has(productName, "Hooks")) MarkBought(p->hooks, curItem);
  else if (Has(productName, "Bobbers")) MarkBought(p->bobbers, curItem);
  else if (Has(productName, "Reels")) MarkBought(p->reels, curItem);
  else if (Has(productName, "Baits")) MarkBought(p->baits, curItem);
}

void Shop::SelectItem() {
  PlayerData* p = Profile();
  if (!p || curItem < 0 || curItem >= itemCount()) return;
  // Only what the player owns can be equipped.
  if (static_cast<std::size_t>(curItem) >= objectsBought.size() ||
      !objectsBought[static_cast<std::size_t>(curItem)])
    return;
  if (Has(productName, "Rods")) p->selectedRodId = curItem;
  else if (Has(productName, "Lines")) p->selectedLineId = curItem;
  else if (Has(productName, "Hooks")) p->selectedHookId = curItem;
  else if (Has(productName, "Bobbers")) p->selectedBobberId = curItem;
  else if (Has(productName, "Reels")) p->selectedReelID = curItem;
  else if (Has(productName, "Baits")) p->selectedBaitID = curItem;
  // Set before the redraw, which compares it with curItem to show the item as chosen.
  selectedItemId = curItem;
  p->SaveData();
  GetCurrentItemInfo();
}

// Call this while curItem still points at the model on show: SetShop puts the index back to 0
// without hiding the old model.
void Shop::OnHomeButtonClick() { ShowModel(curItem, false); }

// The flag is about the lock: true shows LockItem and hides Statistic, false does the reverse.
void Shop::CloseItemActive(bool isActive) {
  engine::SetActive(LockItem, isActive);
  engine::SetActive(Statistic, !isActive);
}
