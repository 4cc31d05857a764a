#include "game/ads/ClickAD.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"

void ClickAD::OnPointerDown(const engine::ui::PointerEventData&) {
  ++ClickTime;
  if (弹出广告的点击次数 < ClickTime) {
    ClickTime = 0;
    engine::PublisherActivity::Of(engine()).Call(NameOf(_adtype));
  }
}
