#include "game/menu/ShopController.h"

#include "engine/ui/Button.h"
#include "game/menu/ExtendShop.h"

void ShopController::SetShop() {
  const bool known = curShopId >= 0 && static_cast<std::size_t>(curShopId) < infos.size();
  curShopState = known ? ShopState::Normal : ShopState::ComingSoon;
  if (known)
    if (ExtendShop* s = shop.get()) {
      const ShopInfo& info = infos[static_cast<std::size_t>(curShopId)];
      s->SetShop(info.items, info.shopType);
      s->Init();
    }
  if (engine::GameObject* soon = commingSoonGO.get()) soon->SetActive(!known);
  if (engine::GameObject* panel = shopPanelGO.get()) panel->SetActive(known);
}

void ShopController::OnShopItemButtonClick(int idButton) {
  curShopId = idButton;
  SetShop();
  for (auto& tab : shopItemButtons)
    if (engine::ui::Button* b = tab.get()) b->interactable = true;
  if (idButton >= 0 && static_cast<std::size_t>(idButton) < shopItemButtons.size())
    if (engine::ui::Button* b = shopItemButtons[static_cast<std::size_t>(idButton)].get())
      b->interactable = false;
}
