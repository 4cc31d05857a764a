#include "game/ads/VestaADManager.h"

#include <utility>

#include "game/ads/VestaRewardManager.h"

void VestaADManager::ShowADOnPlay() { ShowAD("ShowADOnPlay"); }

void VestaADManager::ShowADOnAnyWhere() { ShowAD("ShowADOnAnyWhere"); }

void VestaADManager::ShowADOnFinish() { ShowAD("ShowADOnFinish"); }

void VestaADManager::ShowVideoAD(const std::string& ObjectName, const std::string& Method,
                                 const std::string& Value) {
  ShowAD("ShowVideo", ObjectName, Method, Value);
}

void VestaADManager::ShowVideo(std::function<void()> action) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return;
  VestaRewardManager::rewardAction = std::move(action);
  VestaRewardManager& receiver = VestaRewardManager::Ensure(*e);
  ShowVideoAD(receiver.gameObject()->name(), std::string(engine::PublisherActivity::kRewardMessage),
              "");
}
