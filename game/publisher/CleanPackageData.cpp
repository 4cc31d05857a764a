#include "game/publisher/CleanPackageData.h"

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/platform/SceneMessages.h"
#include "engine/ui/Button.h"

void CleanPackageData::Start() {
  if (auto* button = GetComponent<engine::ui::Button>())
    clicked_ = button->onClick.ConnectScoped(this, &CleanPackageData::OnClick);
  engine::SceneMessages::Of(engine()).Listen(
      *this, std::string(engine::PublisherActivity::kCleanPackageMessage),
      [this](const std::string&) { CleanPackageCallBack(); });
}

void CleanPackageData::OnClick() {
  engine::PublisherActivity::Of(engine()).CallOrLog(engine().log(), "CleanPackageData");
  engine().log().Info(
      "CleanPackageData\n如果游戏内有需要因此清理的游戏数据，请回调(\"Vesta_LogOutButton\","
      "\"CleanPackageCallBack\",\"\")");
}
