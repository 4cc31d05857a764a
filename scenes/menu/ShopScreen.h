#pragma once
// The tackle shop screen: the category tabs, the item on show turning on a pedestal in the
// menu's 3D view, its price, level and name, the buy/equip button, and the catch-chance table
// of the item (or a lock for the categories not on sale).

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

inline constexpr const char* kShopScreen = "ShopScreen";

// Returns the shop screen's id.
int BuildShopScreen(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
