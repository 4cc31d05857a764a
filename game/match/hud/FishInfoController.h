#pragma once
// The caught-fish card: name and weight, closing itself after a while.

#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class FishInfoController : public engine::Component {
 public:
  void SetFishInfo(std::string name, float weight);
  void ShowInfo(float duration);
  engine::Routine WaitToClose(float dur);

  engine::Ref<engine::ui::Text> fishNameText;
  engine::Ref<engine::ui::Text> fishWeightText;
};
