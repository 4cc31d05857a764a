#pragma once
// The tab shop's strip: one element per item, side by side; the strip is as wide as the items
// need and the elements past the item count are hidden.

#include "engine/scene/Ref.h"
#include "game/menu/module/ShopUI.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

class ExtedShopUI : public Tarn::Module::Shop::ShopUI {
 public:
  void SetData() override;

  engine::Ref<engine::ui::RectTransform> containerTransform;
  float elemWidth = 350.f;
  float spacing = 10.f;
};
