#pragma once
// The health reminder and the pause panel of the publisher kit. The tip panel shows the
// reminder (on a timer when 定时提示 is set: first after TipDelay × 1.5 seconds, then every
// TipDelay) or a text some object asked to confirm; its button opens the pause panel with a
// promotional picture and asks for the publisher's two interstitials; the pause panel's
// button closes it, gives the game its time back and, when an object asked for a confirm tip,
// calls that object's method back.
//
// While a confirm tip is open its requester carries the suffix "_XMVesta" on its name, which
// is how the call-back finds it again.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Vesta_PausePanelManager : public engine::Component {
 public:
  inline static engine::Ref<Vesta_PausePanelManager> instance;
  static constexpr const char* Vesta_TYPE = "_XMVesta";

  // The pending confirm request; empty when none.
  inline static engine::Ref<engine::GameObject> CallBackObject;
  inline static std::string preObjectName;
  inline static std::string MethodName;
  inline static std::string CallBackValue;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The reminder (the text keyed by 健康提示), and again TipDelay seconds later.
  void ShowTip();
  // A tip with a localization key of its own.
  void ShowTip(const std::string& info);
  // The same, its button held back for Delay real seconds with a countdown on it.
  void ShowTip(const std::string& info, int Delay);
  // A confirm tip: once the player has gone through the pause panel, object's method runs
  // with value (a named message to all its components).
  void ShowTip(engine::GameObject& object, const std::string& method, const std::string& value,
               const std::string& info);
  void CallBack();
  void ShowOV();
  static void ShowAD(const std::string& ADName);
  // A promotional picture's sprite, chosen at random; none when there are none.
  std::optional<std::string> RandomImage();

  bool pending() const { return static_cast<bool>(CallBackObject); }
  std::optional<nlohmann::json> DescribeState() const override;

  std::string 健康提示 = "healthReminder";  // localization key of the reminder
  std::vector<std::string> 宣传图;          // sprites of the promotional pictures
  bool 定时提示 = false;                    // the reminder repeats on a timer
  int TipDelay = 30;                        // 30  seconds between reminders
  bool 跨场景展示 = true;                   // true  keep the manager across scene loads
  engine::Ref<engine::GameObject> TipPanel;
  engine::Ref<engine::ui::Text> TipPanelText;
  engine::Ref<engine::ui::Button> TipButton;
  engine::Ref<engine::GameObject> PausePanel;
  engine::Ref<engine::ui::Image> PauseImage;
  engine::Ref<engine::ui::Button> PauseButton;
  float m_TimeScale = 1.f;

 private:
  void ShowTipText(const std::string& key);
  void OnTipButton();
  void OnPauseButton();
  engine::Routine ButtonCountdown(int Delay);
  engine::Routine CallBackSoon();
  engine::ScopedConnection tipClicked_, pauseClicked_;
};
