#pragma once
// One button of the tournament-level panel. The menu numbers it, sets its lock state and
// what a click does; a click starts the level the button holds at the time of the click.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class MissionUIButton : public engine::Component {
 public:
  void Start() override;

  int id = 0;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Image> topPanelImage;  // tinted by lock state
  engine::Ref<engine::ui::Image> lockImage;      // the padlock
  engine::Ref<engine::ui::Button> selectButton;
  engine::Ref<engine::ui::Image> missionImage;  // the location's picture
  // The menu's answer to a click, with the button's id; unset, a click does nothing.
  std::function<void(int id)> chosen;

 private:
  engine::ScopedConnection clicked_;
};
