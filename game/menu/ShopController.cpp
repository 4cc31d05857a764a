/*
 * Uses curShopId as an index into infos: a valid one loads that category into the ExtendShop and
 * shows the shop panel, any other shows the coming-soon object instead.
 */
#include "game/menu/ShopController.h"

#include "engine/ui/Toggle.h"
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

// The toggle is set without notifying, so a listener on it that calls this method is not triggered
// again.
void ShopController::OnShopItemButtonClick(int idButton) {
  curShopId = idButton;
  SetShop();
  // The tab shows as chosen; its group turns the others off.
  if (idButton >= 0 && static_cast<std::size_t>(idButton) < shopItemButtons.size())
    if (engine::ui::Toggle* tab = shopItemButtons[static_cast<std::size_t>(idButton)].get())
      tab->SetIsOnWithoutNotify(true);
}
