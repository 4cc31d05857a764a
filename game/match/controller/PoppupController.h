#pragma once
// Holds the scene's message box so that callers find it in one place.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Poppup;

class PoppupController : public engine::Component {
 public:
  engine::Ref<Poppup> poppup;
};
