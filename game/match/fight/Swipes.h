#pragma once
// The swipe hints of a fight: shows one for a fixed time and judges the player's answer.
// Ids: 0 left, 1 right, 2 up; a down swipe (4) never matches.

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Swipes : public engine::Component {
 public:
  // How a judged answer came out; Landing is a right answer to the final up hint.
  enum class SwipeAnswer { Right, Wrong, Landing };

  void Start() override;

  void ShowSwipe(int id);
  void ShowLeftSwipe();
  void ShowRightSwipe();
  void ShowUpSwipe();
  void CheckSwipe(int id);
  // Hides hint id after t seconds unless a newer hint (a higher count) was shown meanwhile.
  engine::Routine HideSwipe(int id, float t, int countShownSwipes);

  // Whether the match is waiting for an answer right now.
  bool isAwaitingAnswer() const;

  // awaited, expected side and the last answer that counted, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  // Raised for every answer that counted (the match was waiting for one), expiries included,
  // after the HUD has been told.
  engine::Event<SwipeAnswer> Answered;

  // What the hints need of the match; the scene builder points them at the match controller.
  // Unset, nothing is awaited and a judged answer goes nowhere.
  std::function<bool()> isAnswerAwaited;                 // the match's swipeShowNow
  std::function<bool()> isFinalHint;                     // the match's endSwipe
  std::function<void(bool isRightSwipe)> stopShowSwipe;  // the match judges the answer
  std::function<void(bool result)> stopFishing;          // a right final answer lands the fish

  std::vector<engine::Ref<engine::GameObject>> swipes;  // by swipe id
  int swipeTurn = -1;                                   // the direction now expected
  float standardDuration = 2.5f;
  int countShownSwipes = 0;
  std::optional<SwipeAnswer> lastAnswer;  // empty until the first judged answer

 private:
  // The scene's hint list may be shorter than the ids the match uses; a bad id must not
  // reach past it.
  void SetHintActive(int id, bool active);
  // Tells the HUD; the answer counts only when the match was still waiting for it.
  void Report(bool isRightSwipe);
};
