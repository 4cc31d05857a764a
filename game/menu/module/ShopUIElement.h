#pragma once
// One item on show in the generic shop: its price, name and buy button. OnUpdateData is
// raised after every redraw, for decorations that follow the item (ObjectActivator).

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Tarn::Module::Shop {

class ShopCounter;
class ShopItem;

class ShopUIElement : public engine::Component {
 public:
  void Init(ShopItem* shopItem);
  virtual void UpdateData();
  virtual void OnBuyButtonClick();
  static void SetText(engine::ui::Text* label, const std::string& text);
  ShopItem* GetShopItem() const { return item.get(); }

  void Start() override;

  engine::Ref<ShopItem> item;
  engine::Ref<engine::ui::Text> costText, nameText;
  engine::Ref<engine::ui::Button> buyButton;
  engine::Event<> OnUpdateData;
  engine::Ref<ShopCounter> shop;  // whose item it shows, set by its view

 protected:
  bool started_ = false;

 private:
  engine::ScopedConnection buyClicked_;
};

}  // namespace Tarn::Module::Shop
