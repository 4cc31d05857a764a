#pragma once
// A button that arrives: it slides up to a height of 100 and fades in over two seconds when
// it starts. The fade needs a canvas group on the same object (without one it only slides).

#include "engine/scene/Component.h"

class ButtonMove : public engine::Component {
 public:
  void Start() override;
};
