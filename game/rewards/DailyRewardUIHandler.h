#pragma once
// The daily reward's panel: one star per streak day, the congratulation line and the amount.
// It pays when the player closes it.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Tarn::Plugins::DailyReward {

class DailyRewardRules;

class DailyRewardUIHandler : public engine::Component {
 public:
  // The registered panel, found by search when none has registered.
  static DailyRewardUIHandler* instance();
  static void SetInstance(DailyRewardUIHandler* panel) { instance_ = panel; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Bound to buttons.
  void OnClaimClick();
  void OnCloseClick();
  // Development builds only; they do nothing in a release build.
  void OnClearPrefs();
  void OnResetClick();
  void OnAddDayClick();
  void OnAddHourClick();

  void SetActive(bool active);
  bool isShown() const;
  void UpdateUI() { UpdateUI(countDay); }
  void UpdateUI(int day);
  void SetStars(int count);
  void SetReward(int day);

  std::optional<nlohmann::json> DescribeState() const override;

  // The rules whose day and amount it shows and whose reward its close pays; the scene's
  // script, found in the scene when not wired.
  engine::Ref<DailyRewardRules> rules;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> debugPanel;
  engine::Ref<engine::AudioSource> audioSource;       // played when the panel opens
  std::vector<engine::Ref<engine::ui::Image>> stars;  // one per day; the parent is the day slot
  engine::Ref<engine::ui::Text> SubTitle;
  engine::Ref<engine::ui::Text> DailyCount;
  std::string subTitleValue = "CONGRATULATIONS, TODAY YOU HAVE WON {0}!";  // {0} = amount
  int countDay = 1;                                                        // the streak day shown
  int countDayMax = 7;  // slot-visibility bound of SetStars

 private:
  inline static engine::Ref<DailyRewardUIHandler> instance_;
};

}  // namespace Tarn::Plugins::DailyReward
