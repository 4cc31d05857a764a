#pragma once
// The settings screen of the menu ("MenuCanvas/SettingsScreen"), opened from the side bar:
// sound volume, the music's switch and volume, the language, a left-handed match layout and
// rumble.

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

void BuildSettingsScreen(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
