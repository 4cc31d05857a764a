/*
 * Builds a floating grade label next to an anchor, gives it the anchor's position and a localized
 * text, then lets its rise and its delayed destruction run over the same lifetime.
 */
#include "game/match/fight/GradeText.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"

engine::GameObject* GradeText::Spawn(engine::Engine& engine, const UiTemplate& make,
                                     engine::GameObject* anchor, const std::string& grade,
                                     float lifetime) {
  // Callers must expect null: a missing anchor or template, or a failed build, gives no label.
  if (!anchor || !make) return nullptr;
  engine::Transform* parent = anchor->transform().parent();
  engine::GameObject* copy = make(parent ? &parent->gameObject() : nullptr);
  if (!copy) return nullptr;
  copy->transform().SetPosition(anchor->transform().position());
  copy->SetActive(true);
  // The key is the prefix plus the grade, so "Perfect" looks up "gradePerfect".
  if (auto* text = copy->GetComponentInChildren<engine::ui::Text>(true))
    text->SetText(
        Tarn::Localization::LocalizationService::Instance().GetTextByKey("grade" + grade));
  // A hundred units up from where it appeared, whatever the canvas's own placement.
  engine::LocalMoveY(copy->transform(), copy->transform().localPosition.y + 100.f, lifetime);
  engine.Destroy(copy, lifetime);
  return copy;
}
