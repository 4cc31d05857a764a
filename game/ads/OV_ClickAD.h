#pragma once
// A press probe of the publisher kit that asks for nothing itself; its ShowAD is the plain
// bridge call with the kit's own not-implemented line.

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class OV_ClickAD : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  void OnPointerDown(const engine::ui::PointerEventData&) override {}

  static void ShowAD(std::string_view ADName);
};
