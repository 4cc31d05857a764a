#pragma once
// The tackle shop screen: the category tabs, the item on show turning on a pedestal in the
// menu's 3D view, its price, level and name, the buy/equip button, and the catch-chance table
// of the item (or a lock for the categories not on sale).

class MenuPanels;

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

inline constexpr const char* kShopScreen = "ShopScreen";

// Returns the shop screen's id.
int BuildShopScreen(UiBuilder& ui, MenuSceneParts& menu);

// Opens the shop on its rods, at the first rod, whichever tab was chosen last.
void ShowShopOnItsFirstTab(MenuPanels& panels);

}  // namespace scenes
