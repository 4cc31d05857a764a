#include "game/menu/module/ShopUIElement.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/LiveInstance.h"
#include "game/menu/module/ShopCounter.h"
#include "game/menu/module/ShopItem.h"

namespace Tarn::Module::Shop {

void ShopUIElement::Init(ShopItem* shopItem) { item = shopItem; }

void ShopUIElement::SetText(engine::ui::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShopUIElement::Start() {
  if (engine::ui::Button* b = buyButton.get()) {
    buyClicked_ = b->onClick.ConnectScoped([this] { OnBuyButtonClick(); });
  }
}

void ShopUIElement::UpdateData() {
  ShopItem* shown = item.get();
  if (!shown) return;
  SetText(costText.get(), std::to_string(shown->cost));
  SetText(nameText.get(), shown->name);
  if (engine::ui::Button* b = buyButton.get()) {
    ShopCounter* seller = Tarn::Utils::WiredOrFound(shop, engine());
    const int balance = seller ? seller->money() : engine().prefs().GetInt("money", 0);
    b->interactable = shown->isBought() || balance >= shown->cost;
  }
  OnUpdateData();
}

void ShopUIElement::OnBuyButtonClick() {
  if (ShopItem* shown = item.get()) shown->Buy();
  if (ShopCounter* seller = Tarn::Utils::WiredOrFound(shop, engine())) seller->Init();
}

}  // namespace Tarn::Module::Shop
