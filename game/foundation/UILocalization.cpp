#include "game/foundation/UILocalization.h"

#include "engine/core/Color.h"
#include "game/foundation/LocalizationService.h"

namespace Tarn::Localization {

void UILocalization::Key(std::string key) {
  _key = std::move(key);
  Localize();
}

void UILocalization::Initialize() {
  LocalizationService& service = LocalizationService::Instance();
  if (subscribedTo_.get() != &service) {
    // The old service's attachment ends as this one replaces it.
    localizationChanged_ =
        service.OnChangeLocalization.ConnectScoped(this, &UILocalization::OnChangeLocalization);
    subscribedTo_ = &service;
  }
  IsHasOutputHelper();
  Localize();
}

void UILocalization::Localize() {
  SetTextValue(LocalizationService::Instance().GetTextByKey(_key));
}

void UILocalization::OnChangeLocalization() { Localize(); }

void UILocalization::SetTextValue(std::string_view text) {
  const std::string shown = ParceText(text);
  if (UiText) UiText->SetText(shown);
  if (MeshText) MeshText->SetText(shown);
  // Only a marker changes the colour, and nothing puts the scene's colour back: a label that
  // has shown a marker once stays red.
  if (shown == LocalizationService::EmptyKeyText ||
      shown == LocalizationService::ErrorKeyText(_key)) {
    if (UiText) UiText->SetColor(engine::colors::red);
    if (MeshText) MeshText->SetColor(engine::colors::red);
  }
}

std::string UILocalization::ParceText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

bool UILocalization::IsHasOutputHelper() {
  UiText = GetComponent<engine::ui::Text>();
  MeshText = GetComponent<engine::TextMesh>();
  return UiText || MeshText;
}

}  // namespace Tarn::Localization
