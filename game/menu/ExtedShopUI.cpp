/*
 * Sizes the strip to the seller's item count after the base has set its data, then shows only that
 * many child elements.
 */
#include "game/menu/ExtedShopUI.h"

#include "engine/ui/RectTransform.h"
#include "game/foundation/LiveInstance.h"
#include "game/menu/module/ShopCounter.h"

void ExtedShopUI::SetData() {
  ShopUI::SetData();
  auto* seller = Tarn::Utils::WiredOrFound(shop, engine());
  engine::ui::RectTransform* strip = containerTransform.get();
  if (!seller || !strip) return;
  const int n = seller->GetItemsCount();
  // Three items take 3 * 350 + 2 * 10 = 1070 with the default sizes; without the check, zero items
  // would give -10.
  const float width =
      n > 0 ? elemWidth * static_cast<float>(n) + spacing * static_cast<float>(n - 1) : 0.f;
  strip->SetSizeWithCurrentAnchors({width, strip->size().y});
  int index = 0;
  for (engine::Transform* child : strip->transform().children())
    child->gameObject().SetActive(index++ < n);
}
