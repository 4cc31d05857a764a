#include "game/menu/ExtendShop.h"

#include "game/menu/ExtendShopItem.h"

void ExtendShop::SetShop(const std::vector<engine::Ref<Tarn::Module::Shop::ShopItem>>& shopItems,
                         ShopType type) {
  items = shopItems;
  shopType = type;
}

void ExtendShop::Init() {
  // Numbered first and told their category, so the base's redraw reads the right keys.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (auto* item = dynamic_cast<ExtendShopItem*>(items[i].get()))
      item->Init(shopType, static_cast<int>(i));
  Shop::Init();
}
