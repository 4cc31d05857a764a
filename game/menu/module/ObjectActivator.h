#pragma once
// Shows decorations only while the item of one shop element is bought.

#include <vector>

#include "engine/core/Event.h"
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
  engine::ScopedConnection updated_;  // the element's, once
};

}  // namespace Tarn::Module::Shop
