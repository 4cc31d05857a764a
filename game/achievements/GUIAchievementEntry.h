#pragma once
// One row of the achievement list: title, progress, reward, tinted by the achievement's state;
// its claim button, there while the reward waits, pays it.

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Achievement;

class GUIAchievementEntry : public engine::Component {
 public:
  // `afterClaim` runs once the reward is paid: the list that owns the row rebuilds itself there,
  // so the row never needs to know which list that is.
  void SetAchievementState(Achievement& achievement, std::function<void()> afterClaim);

  void SetAchievementText(const std::string& text);
  void SetAchievementCountText(const std::string& text);
  void SetGoldText(const std::string& text);

  engine::Ref<engine::ui::Text> achievementText;
  engine::Ref<engine::ui::Text> achievementCountText;
  engine::Ref<engine::ui::Text> goldText;
  engine::Ref<engine::ui::Image> goldImage;
  engine::Ref<engine::ui::Image> backImage;
  engine::Ref<engine::ui::Button> achievementButton;
  engine::Color colorTextCompletedAchievement{1.f, 0.84f, 0.3f, 1.f};  // title of a waiting reward
  engine::Color colorOpenedAchievement{0.16f, 0.5f, 0.26f, 0.95f};     // reward waiting
  engine::Color colorCompletedAchievement{0.12f, 0.2f, 0.28f, 0.9f};   // claimed
  engine::Color colorClosedAchievement{0.07f, 0.16f, 0.26f, 0.96f};    // in progress

 private:
  engine::ScopedConnection claim_;  // the row's claim handler
};
