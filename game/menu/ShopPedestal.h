#pragma once
// Keeps the shop's pedestal under its place in the shop's layout on any screen: it stands
// where the camera looks through the middle of `spot` (a rect of the shop screen), and keeps
// the size the layout gives it (the spot's own scale included), however the screen is shaped.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

class ShopPedestal : public engine::Component {
 public:
  void LateUpdate() override;

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::ui::RectTransform> spot;
  float standZ = 0.f;                 // the depth the pedestal stands at
  float referenceScreenHeight = 720;  // the screen height its own size is made for
};
