#include "game/ads/VestaRewardManager.h"

#include <string>
#include <utility>

#include "engine/platform/PublisherActivity.h"
#include "engine/platform/SceneMessages.h"
#include "game/ads/Vesta_KuoZhan.h"

VestaRewardManager& VestaRewardManager::Ensure(engine::Engine& engine) {
  if (VestaRewardManager* live = Instance(); live && &live->engine() == &engine) return *live;
  engine::GameObject* object =
      engine.CreateGameObject(std::string(engine::PublisherActivity::kRewardReceiver));
  auto* made = object->AddComponent<VestaRewardManager>();
  made->Reset();
  return *made;
}

void VestaRewardManager::Awake() {
  SingletonPersistant::Awake();
  if (Instance() != this) return;
  engine::SceneMessages::Of(engine()).Listen(*this,
                                             std::string(engine::PublisherActivity::kRewardMessage),
                                             [this](const std::string&) { RewardCallBack(); });
}

void VestaRewardManager::Reset() {
  // The activity finds the receiver by this name alone.
  if (gameObject()->name() != engine::PublisherActivity::kRewardReceiver)
    gameObject()->SetName(std::string(engine::PublisherActivity::kRewardReceiver));
  Vesta_KuoZhan::Zero(transform());
  engine().log().Info("激励管理器已就绪");
}

void VestaRewardManager::RewardCallBack() {
  // Taken before it runs: a reward that asks for the next video leaves that one's action
  // pending instead of having it wiped here.
  std::function<void()> action = std::exchange(rewardAction, nullptr);
  if (action) action();
}

void VestaRewardManager::GameDestroy() { rewardAction = nullptr; }
