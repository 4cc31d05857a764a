/*
 * Mirrors the source label's text onto the HUD text after the frame's updates, and hides it when
 * the source is empty or gone, or shownWith is inactive.
 */
#include "game/match/hud/DistanceLabel.h"

#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

void DistanceLabel::LateUpdate() {
  engine::ui::Text* text = label.get();
  if (!text) return;
  const engine::TextMesh* from = source.get();
  const bool show = from && !from->text().empty() && shownWith && shownWith->activeInHierarchy();
  engine::GameObject& object = *text->gameObject();
  if (object.activeSelf() != show) object.SetActive(show);
  if (show && text->text() != from->text()) text->SetText(from->text());
}
