#pragma once
// Lets a panel made for a wide screen use the room an upright screen leaves it: while its
// parent is taller than wide (a phone held upright shows the landscape layout small, with
// empty space above and below), it grows evenly until it fills a share of the parent's width
// or height, whichever comes first. On a wide screen it keeps its own size.
//
// The rect that must fit may be a child (a modal's box, when the modal is a full-screen layer
// with its buttons beside the box): the whole layer then grows about its centre.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {

class RectTransform;

class GrowToFit : public Component {
 public:
  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }

  void Apply();

  float widthShare = 0.94f;   // 0.94  of the parent's width it may fill
  float heightShare = 0.9f;   // 0.9   ... and of its height
  float maxScale = 2.f;       // 2
  Ref<RectTransform> fitted;  // empty  the rect that must fit; empty means this one
};

}  // namespace engine::ui
