#include "game/menu/MissionUIButton.h"

#include "engine/ui/Button.h"
#include "game/foundation/LiveInstance.h"
#include "game/menu/MenuController.h"

void MissionUIButton::Start() {
  engine::ui::Button* button = selectButton.get();
  if (!button) return;
  engine::Ref<MissionUIButton> self = this;
  button->onClick.Connect([self] {
    MissionUIButton* me = self.get();
    if (!me) return;
    if (MenuController* menu = Tarn::Utils::LiveInstance(MenuController::instance, me->engine()))
      menu->OnMissionButtonClick(me->id);
  });
}
