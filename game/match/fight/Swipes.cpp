/*
 * Shows one swipe hint at a time, judges the player's swipe against it and lets it expire.
 * ShowSwipe records the expected id and starts HideSwipe; an answer through CheckSwipe or an
 * expiry ends in Report, which tells the match through stopShowSwipe and raises Answered if the
 * match was waiting.
 */
#include "game/match/fight/Swipes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace {

const char* SideName(int id) {
  switch (id) {
    case 0: return "left";
    case 1: return "right";
    case 2: return "up";
    default: return "none";
  }
}

const char* AnswerName(Swipes::SwipeAnswer answer) {
  switch (answer) {
    case Swipes::SwipeAnswer::Right: return "right";
    case Swipes::SwipeAnswer::Wrong: return "wrong";
    case Swipes::SwipeAnswer::Landing: return "landing";
  }
  return "";
}

}  // namespace

void Swipes::Start() {
  for (auto& hint : swipes)
    if (hint) hint->SetActive(false);
}

void Swipes::ShowSwipe(int id) {
  swipeTurn = id;
  SetHintActive(id, true);
  countShownSwipes += 1;
  // Even without a graphic for the id the expiry still runs, so the match is never left
  // waiting for an answer nobody can see.
  StartCoroutine(HideSwipe(id, standardDuration, countShownSwipes));
}

void Swipes::ShowLeftSwipe() { ShowSwipe(0); }
void Swipes::ShowRightSwipe() { ShowSwipe(1); }
void Swipes::ShowUpSwipe() { ShowSwipe(2); }

void Swipes::CheckSwipe(int id) {
  if (!isAwaitingAnswer()) return;
  // Hides the hint that was shown, whichever way the player swiped.
  SetHintActive(swipeTurn, false);
  if (id != swipeTurn) {
    Report(false);
    return;
  }
  // Read before the judging clears anything: this answer ends the final hint.
  const bool landing = isFinalHint && isFinalHint();
  Report(true);
  // Comes after Report, so Answered listeners have heard of the landing before the fishing is
  // stopped.
  if (landing && stopFishing) stopFishing(true);
}

engine::Routine Swipes::HideSwipe(int id, float t, int count) {
  co_await engine::WaitForSeconds{t};
  // A hint shown at 0 s wakes at 2.5 s; if another came at 2 s, its count 1 no longer matches 2
  // and the newer hint stays, even with the same id.
  if (countShownSwipes != count) co_return;
  SetHintActive(id, false);
  // An expiry is reported as a wrong answer. It also gets here after the hint was answered, and
  // then Report raises nothing unless the match is waiting.
  if (swipeTurn == id) Report(false);
}

bool Swipes::isAwaitingAnswer() const { return isAnswerAwaited && isAnswerAwaited(); }

std::optional<nlohmann::json> Swipes::DescribeState() const {
  return nlohmann::json{{"awaited", isAwaitingAnswer()},
                        {"side", SideName(swipeTurn)},
                        {"lastAnswer", lastAnswer ? AnswerName(*lastAnswer) : ""}};
}

void Swipes::SetHintActive(int id, bool active) {
  if (id < 0 || static_cast<std::size_t>(id) >= swipes.size()) {
    engine().log().Warning("Swipes: no hint for swipe id " + std::to_string(id));
    return;
  }
  if (engine::GameObject* hint = swipes[static_cast<std::size_t>(id)].get())
    hint->SetActive(active);
}

void Swipes::Report(bool isRightSwipe) {
  // Both states are read before stopShowSwipe, since judging the answer may clear them.
  const bool counted = isAwaitingAnswer();
  const bool landing = isRightSwipe && isFinalHint && isFinalHint();
  if (stopShowSwipe) stopShowSwipe(isRightSwipe);
  if (!counted) return;
  lastAnswer =
      !isRightSwipe ? SwipeAnswer::Wrong : (landing ? SwipeAnswer::Landing : SwipeAnswer::Right);
  Answered.Raise(*lastAnswer);
}
