/*
 * Subscribes to the button's click at start, so selectButton must be set by then.
 */
#include "game/menu/MissionUIButton.h"

#include "engine/ui/Button.h"

void MissionUIButton::Start() {
  engine::ui::Button* button = selectButton.get();
  if (!button) return;
  clicked_ = button->onClick.ConnectScoped([this] {
    if (chosen) chosen(id);
  });
}
