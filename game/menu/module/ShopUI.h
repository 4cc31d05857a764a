#pragma once
// The generic shop's view: a fixed set of elements, each showing one item.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Tarn::Module::Shop {

class ShopCounter;
class ShopUIElement;

class ShopUI : public engine::Component {
 public:
  void Init() { SetData(); }
  // Gives each element its item (elements past the item count keep theirs) and this view's
  // shop, and redraws.
  virtual void SetData();
  void UpdateData();

  std::vector<engine::Ref<ShopUIElement>> elements;
  engine::Ref<ShopCounter> shop;  // whose items it shows, set by the shop's Init
};

}  // namespace Tarn::Module::Shop
