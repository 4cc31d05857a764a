#pragma once
// The settings screen of the menu ("MenuCanvas/SettingsScreen"), opened from the side bar; its
// rows are the settings controls (scenes/SettingsControls.h).

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

void BuildSettingsScreen(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
