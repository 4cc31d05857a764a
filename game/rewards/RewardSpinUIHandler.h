#pragma once
// The spin wheel's panel: the button in the menu that opens it, the spin button that asks for a
// rewarded video, the result pop-ups and the close button (locked while the wheel turns). The
// wheel turns only after a video watched to the end; a video closed early leaves the panel open
// waiting for the next one.

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/rewards/SpinOutcomeView.h"

namespace engine {
class AudioSource;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Tarn::Plugins::RewardSpin {

class SpinPrizes;

class RewardSpinUIHandler : public SpinOutcomeView {
 public:
  // The registered panel, found by search when none has registered.
  static RewardSpinUIHandler* Instance();
  static void SetInstance(RewardSpinUIHandler* panel) { instance_ = panel; }

  void OnEnable() override;
  void OnDestroy() override;

  void Init();
  void InitSpin();
  void OnClickSpin();
  void ActivateSpin();
  void SpinCompleted() override;
  void SetReward(int idItem, int count);
  void AddMoney(int count) override;
  void OnCloseClick();
  void SetActive(bool active);

  std::optional<nlohmann::json> DescribeState() const override;

  // The spin script whose prizes it shows and pays; found in the scene when not wired.
  engine::Ref<SpinPrizes> prizes;
  engine::Ref<engine::ui::Button> spinWheelBtn;  // opens the panel
  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<engine::ui::Button> spinBtn;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> popupWin;
  engine::Ref<engine::ui::Text> textTitle;
  engine::Ref<engine::ui::Text> textCount;
  std::array<std::string, 2> formatTitle{"{0}", "{0}"};  // [0]: sector 0's prize, [1]: the others
  engine::Ref<engine::GameObject> popupLose;
  engine::Ref<engine::AudioSource> soundCoins;
  engine::Ref<engine::ui::Button> closeButton;

 private:
  // The video's answer is awaited once per press.
  void Unsubscribe();
  void ShowMoney();

  engine::ScopedConnection wheelClicked_, spinClicked_, videoWatched_, videoCut_;

  inline static engine::Ref<RewardSpinUIHandler> instance_;
};

}  // namespace Tarn::Plugins::RewardSpin
