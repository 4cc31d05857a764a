#pragma once
// The category browser of the tackle shop: one item of one category at a time, as its 3D
// model on the pedestal, with its price, required level, name and the catch chances it gives.
// The arrows step through the items; one button buys the item on show or, once owned, equips
// it. The menu controller loads it with a category (MenuController::SetShop); rods, lines and
// hooks can be browsed, the other categories show a closed shop.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/menu/ShopType.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class PlayerData;
class TableStatistic;

class Shop : public engine::Component {
 public:
  // Redraws for the data it holds, from the first item.
  void SetShop();
  void OnArrowButtonDown(int i);  // -1 previous, 1 next
  // Swipe handlers: only while the shop is on screen.
  void MoveToLeft();
  void MoveToRight();
  void GetCurrentItemInfo();
  void SetChances();
  void UpdateGoldText();
  void BuyButtonCheck();
  void OnBuyButtonClick();
  void SaveToData();
  void SaveBought();
  void SelectItem();
  void OnHomeButtonClick();
  void CloseItemActive(bool isActive);

  void Awake() override;
  void OnEnable() override;

  // Filled by the menu for the chosen category.
  std::vector<engine::Ref<engine::GameObject>> shopObjects;
  std::vector<bool> objectsBought;
  std::vector<int> costs;
  std::vector<std::string> params1;         // required level, as text
  std::vector<std::string> names;           // the catalog's; shown only where the tables lack one
  ShopType itemType = ShopType::None;       // whose names the string tables give
  std::vector<std::vector<float>> chances;  // row = item, column = fish
  std::string productName;
  bool isLockItems = false;
  int selectedItemId = -1;
  engine::Ref<PlayerData> Data;

  int curItem = 0;
  engine::Ref<engine::ui::Button> buyButton, leftButton, rightButton;
  engine::Ref<engine::GameObject> buyButtonGO;
  engine::Ref<engine::GameObject> coinInBuyButton;
  engine::Ref<engine::ui::Text> costText, goldText, param1Text, itemNameText;
  engine::Ref<engine::GameObject> LockItem;
  engine::Ref<engine::GameObject> Statistic;
  engine::Ref<TableStatistic> statictic;

  // Localization keys of the price label's words and of the level line ({0}: the level);
  // an empty key keeps the built-in English word.
  std::string chooseKey, choosedKey, closedKey, levelKey;

 private:
  int itemCount() const;
  std::string Word(const std::string& key, const char* fallback) const;
  PlayerData* Profile() const;
  void ShowModel(int id, bool shown);
  engine::ScopedConnection languageChanged_;
};
