#pragma once
// A one-shot tip: a minute after it starts, its panel (the first child) shows with a confirm
// button that counts down 3, 2, 1 before it can be pressed; confirming opens the publisher's
// pause panel.

#include "engine/core/Routine.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class TipTimer : public engine::Component {
 public:
  void Start() override;

  void ShowTip();
  void Confirm();

  engine::Ref<engine::GameObject> TipPanel;
  engine::Ref<engine::ui::Button> Confirm_btn;
  engine::Ref<engine::ui::Text> Confirm_Text;
  float delay = 60.f;  // 60  seconds before the tip shows

 private:
  engine::Routine Countdown();
  engine::ScopedConnection confirmClicked_;
};
