#pragma once
// The reward panels' texts that are formats or are written by code (the day slots' "Day 3",
// the congratulation line, the wheel's win titles): the language table is only there once the
// scene runs, and the player may change language later, so they are filled at start and again
// on every change of language.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class RewardPanelTexts : public engine::Component {
 public:
  // Each fill runs with the current language's table loaded.
  std::vector<std::function<void()>> fills;

  void Start() override;

 private:
  void Fill();
  engine::ScopedConnection languageChanged_;
};
