#include "scenes/menu/SettingsScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/feedback/UiClickSounds.h"
#include "game/menu/MenuPanels.h"
#include "game/settings/GameSettings.h"
#include "scenes/SettingsControls.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/MenuSceneParts.h"

namespace scenes {

void BuildSettingsScreen(UiBuilder& ui, MenuSceneParts& menu) {
  int screenId = 0;
  engine::GameObject* screen =
      AddMenuScreen(ui, menu, "SettingsScreen", "settingsTitle", &screenId);
  // On the canvas, which is active from the start: the stored volume applies at once.
  auto* settings = menu.canvas->AddComponent<GameSettings>();
  menu.canvas->AddComponent<UiClickSounds>();
  auto markChoices = BuildSettingsControls(ui, screen, *settings);
  GrowTitleAndBackWithTheRows(*screen);

  MenuPanels* panels = menu.panels;
  // The language is known once the scene has woken, so the marks are set as the screen opens.
  AddSideBarButton(ui, menu, "SettingsButton", "settingsButton")
      ->onClick.Connect([panels, screenId, markChoices] {
        markChoices();
        panels->Show(screenId);
      });
}

}  // namespace scenes
