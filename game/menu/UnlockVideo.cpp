#include "game/menu/UnlockVideo.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/storage/PreferenceStore.h"
#include "game/ads/VestaADManager.h"

void UnlockVideo::Start() {
  if (!IsLevelUnlocked()) return;
  engine().log().Info("关卡已解锁，隐藏解锁按钮");
  // The picture the unlock clears may lie outside the button; it goes too.
  if (engine::GameObject* image = UnlockImage.get()) image->SetActive(false);
  gameObject()->SetActive(false);
}

bool UnlockVideo::IsLevelUnlocked() const {
  return engine().prefs().GetInt(LevelUnlockedKey, 0) == 1;
}

void UnlockVideo::SetLevelUnlocked(bool isUnlocked) {
  engine().prefs().SetInt(LevelUnlockedKey, isUnlocked ? 1 : 0);
  engine().log().Info(engine::Format("关卡解锁状态已设置为: {0}", isUnlocked));
}

void UnlockVideo::UnlockLevels() {
  engine::Ref<UnlockVideo> self = this;
  VestaADManager::ShowVideo([self] {
    if (UnlockVideo* me = self.get()) me->Reward();
  });
}

void UnlockVideo::Reward() {
  if (engine::GameObject* image = UnlockImage.get()) image->SetActive(false);
  engine().log().Info("视频广告播放完成，解锁关卡");
  SetLevelUnlocked(true);
  SaveData();
  OnUnlocked();
  gameObject()->SetActive(false);
}

void UnlockVideo::SaveData() {
  engine().prefs().SetInt(LevelUnlockedKey, 1);
  // A failed write stays pending for the store's next save; the unlock itself holds.
  if (engine().prefs().Save()) engine().log().Info("游戏数据保存成功");
  else engine().log().Error("保存数据时出错: the store could not be written");
}
