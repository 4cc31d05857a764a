#pragma once
// The tab shop screen for the tackle the browser does not sell: floats, reels and baits, a
// strip of items per tab that are bought and equipped in place, and a coming-soon tab.

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

inline constexpr const char* kGearShopScreen = "GearShopScreen";

// Returns the screen's id; tab i of it is "GearShopScreen/Tabs/<name>".
int BuildGearShopScreen(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
