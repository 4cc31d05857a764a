#include "game/ads/OV_ClickAD.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"

void OV_ClickAD::ShowAD(std::string_view ADName) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return;
  if (!engine::PublisherActivity::Of(*e).Call(ADName))
    e->log().Warning("接口：" + std::string(ADName) + "没有实现。");
}
