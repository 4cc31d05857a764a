/*
 * Ties the chart to the message it was opened under. Show hands over the timeline and copies the
 * box's words, and LateUpdate hides the plate once the box closes or its words differ from that
 * copy.
 */
#include "game/match/hud/LostFightChart.h"

#include "engine/ui/Text.h"
#include "game/match/controller/Poppup.h"
#include "game/match/hud/TensionChart.h"

namespace {

std::string MessageOf(const Poppup& box) {
  const engine::ui::Text* text = box.messageText.get();
  return text ? text->text() : std::string();
}

}  // namespace

void LostFightChart::Show(const TensionTimeline& timeline) {
  Poppup* b = box.get();
  engine::GameObject* p = plate.get();
  // With no message on screen there is nothing to tie the plate to.
  if (!b || !p || !b->isShown()) return;
  if (TensionChart* c = chart.get()) c->SetTimeline(timeline);
  message_ = MessageOf(*b);
  p->SetActive(true);
}

void LostFightChart::LateUpdate() {
  engine::GameObject* p = plate.get();
  if (!p || !p->activeSelf()) return;
  const Poppup* b = box.get();
  if (!b || !b->isShown() || MessageOf(*b) != message_) p->SetActive(false);
}

bool LostFightChart::shown() const { return plate && plate->activeSelf(); }
