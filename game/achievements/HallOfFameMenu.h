#pragma once
// The hall of fame page of the menu: the player's level and experience over the achievement
// list. It fills itself each time it is shown.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class GUIAchievementsMenu;

class HallOfFameMenu : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> expText;
  engine::Ref<engine::ui::Slider> expSlider;
  engine::Ref<GUIAchievementsMenu> achievementMenu;
  bool isInit = false;
};
