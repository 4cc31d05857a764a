/*
 * Draws one tackle item and handles presses on its button. UpdateData lets the base draw first,
 * then adds the picture, the description, the equip word or the price, and the button tint.
 * OnBuyButtonClick equips an owned item or tries to buy one that is not, and then runs the shop's
 * Init, which in ExtendShop renumbers the items before the base's Init. Both methods leave early
 * when the item is not an ExtendShopItem.
 */
#include "game/menu/ExtendShopUIElement.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/menu/ExtendShop.h"
#include "game/menu/ExtendShopItem.h"
#include "game/menu/MenuController.h"
#include "game/profile/PlayerData.h"

namespace {

std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// Upper case for the Latin letters; other scripts are left as they are.
std::string Upper(std::string s) {
  // Bytes of a multi-byte UTF-8 letter are outside a to z, so they pass through unbroken.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void ShowMessage(engine::Engine& e, const std::string& text) {
  if (MenuController* menu = Tarn::Utils::LiveInstance(MenuController::instance, e))
    if (PoppupController* holder = menu->poppupController.get())
      if (Poppup* box = holder->poppup.get()) box->Show(text);
}

}  // namespace

void ExtendShopUIElement::UpdateData() {
  ShopUIElement::UpdateData();
  exItem = dynamic_cast<ExtendShopItem*>(item.get());
  ExtendShopItem* shown = exItem.get();
  if (!shown) return;
  if (engine::ui::Image* picture = itemImage.get(); picture && !shown->itemSprite.empty())
    picture->sprite = shown->itemSprite;
  SetText(description.get(), Localized(shown->description));
  const bool bought = shown->isBought();
  // The equip word and the price depend on the same flag in opposite ways, so they are not shown
  // together.
  if (engine::ui::Text* t = chooseText.get()) {
    t->gameObject()->SetActive(bought);
    t->SetText(Localized(shown->GetIsChoosed() ? "shopChosen" : "shopChoose"));
  }
  if (engine::ui::Text* t = costText.get()) t->gameObject()->SetActive(!bought);
  // An item not yet bought gets the same tint as the equipped one; only an owned, unequipped item
  // gets canChooseColor.
  if (auto* seller = dynamic_cast<ExtendShop*>(Tarn::Utils::WiredOrFound(shop, engine())))
    if (engine::ui::Button* b = buyButton.get())
      if (auto* face = b->GetComponent<engine::ui::Image>())
        face->SetColor(shown->GetIsChoosed() || !bought ? seller->choosedColor
                                                        : seller->canChooseColor);
  // Upper-cases whatever text the label holds by now; repeating it changes nothing.
  if (engine::ui::Text* t = nameText.get()) t->SetText(Upper(t->text()));
}

void ExtendShopUIElement::OnBuyButtonClick() {
  ExtendShopItem* shown = dynamic_cast<ExtendShopItem*>(item.get());
  if (!shown) return;
  if (shown->isBought()) {
    // Saved at once, as the tackle browser does: a choice should not wait for the next save.
    if (shown->Choose())
      if (PlayerData* p = Tarn::Utils::LiveInstance(PlayerData::instance, engine())) p->SaveData();
  } else if (shown->TryBuy()) {
    ShowMessage(engine(), Localized("shopBargain"));
  } else {
    // Short of money: nothing paid, nothing owned, and the player is told so.
    ShowMessage(engine(), Localized("shopNotEnoughMoney"));
  }
  // Runs whether the item was equipped, bought or refused.
  if (auto* seller = Tarn::Utils::WiredOrFound(shop, engine())) seller->Init();
}
