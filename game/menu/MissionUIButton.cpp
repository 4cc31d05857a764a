#include "game/menu/MissionUIButton.h"

#include "engine/ui/Button.h"

void MissionUIButton::Start() {
  engine::ui::Button* button = selectButton.get();
  if (!button) return;
  engine::Ref<MissionUIButton> self = this;
  button->onClick.Connect([self] {
    MissionUIButton* me = self.get();
    if (me && me->chosen) me->chosen(me->id);
  });
}
