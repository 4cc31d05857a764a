#pragma once
// An ad on pressing this object, every (弹出广告的点击次数 + 1)-th press: the activity's method
// named exactly like _adtype. A failed call is ignored without a word.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ads/ADType.h"

class ClickAD : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  void OnPointerDown(const engine::ui::PointerEventData& data) override;

  ADClass _adtype = ADClass::ShowADOnAnyWhere;  // ShowADOnAnyWhere  what a press asks for
  int 弹出广告的点击次数 = 0;                   // 0  presses let through before an ad
  int ClickTime = 0;                            //    presses counted so far
};
