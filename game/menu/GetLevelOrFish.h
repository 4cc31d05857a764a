#pragma once
// A label that prints one of the two unlock requirements with its number.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

enum class RareOrFish { getFish = 0, getLevel = 1 };

class GetLevelOrFish : public engine::Component {
 public:
  void Start() override;

  int count = 0;
  engine::Ref<engine::ui::Text> text;
  RareOrFish rareOrFish = RareOrFish::getLevel;
};
