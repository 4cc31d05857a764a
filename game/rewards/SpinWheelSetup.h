#pragma once
// The spin wheel's data asset: the sectors in wheel order (index = sector number) with their
// prizes and weights, and how long and how fast the wheel turns.

#include <memory>
#include <string_view>
#include <vector>

#include "game/rewards/RewardItem.h"

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace Tarn::Plugins::RewardSpin {

class SpinWheelSetup {
 public:
  // The asset (resource "spinwheel"). A missing or unreadable one is logged and gives a wheel
  // without sectors.
  static std::shared_ptr<SpinWheelSetup> Load(engine::Engine& engine,
                                              std::string_view resource = "spinwheel");

  // The prize of a sector; an id outside the wheel is held to its ends. 0 without sectors.
  int GetReward(int id) const;
  // A sector drawn by weight (or uniformly when useChances is off); 0 when nothing can be drawn.
  int GetRandItem(engine::Random& random) const;
  int GetTotalChanceSum() const;

  std::vector<RewardItem> rewardsList;
  bool useChances = true;
  int speed = 0;            // full turns per duration unit
  int spinDurationMin = 0;  // duration units, inclusive
  int spinDurationMax = 0;  // exclusive
};

}  // namespace Tarn::Plugins::RewardSpin
