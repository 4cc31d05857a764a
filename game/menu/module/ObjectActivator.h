#pragma once
// Shows decorations only while the item of one shop element is bought.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarn::Module::Shop {

class ShopUIElement;

class ObjectActivator : public engine::Component {
 public:
  void Awake() override { Init(); }
  // The scene may give the element after creation.
  void Start() override { Init(); }
  void Init();
  void SetActiveObjects(bool value);

  engine::Ref<ShopUIElement> shopUIElement;
  std::vector<engine::Ref<engine::GameObject>> activatedIsBoughtGOs;

 private:
  bool subscribed_ = false;
};

}  // namespace Tarn::Module::Shop
