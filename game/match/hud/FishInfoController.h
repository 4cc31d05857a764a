#pragma once
// The caught-fish card: name and weight, closing itself after a while.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class FishInfoController : public engine::Component {
 public:
  void Awake() override;

  void SetFishInfo(std::string name, float weight);
  void ShowInfo(float duration);
  engine::Routine WaitToClose(float dur);

  engine::Ref<engine::ui::Text> fishNameText;
  engine::Ref<engine::ui::Text> fishWeightText;

 private:
  // The weight's unit is a word of the player's language: written again when it changes.
  void ShowWeight();
  float weight_ = 0.f;
  bool shown_ = false;
  engine::ScopedConnection languageChanged_;
};
