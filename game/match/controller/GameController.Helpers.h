#pragma once
// Small helpers shared by the match controller's phase files; no other component includes it.

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"

namespace match_controller {

inline std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

inline void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (auto* t = label.get()) t->SetText(std::move(text));
}

}  // namespace match_controller
