#pragma once
// A stretch of water that holds certain species. When the thrown bobber (the object tagged
// "Player") enters the zone's trigger volume, the zone's species join the angler's possible
// fish for this cast; overlapping zones give the union of their species.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/match/catalog/FishData.h"
#include "game/match/rig/PlayerController.h"

class FishZone : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The species ids of the flags set in f, in the zone's fixed order of flags (not by value).
  std::vector<int> GetFish(FishData::FishFlag f);
  void AddFishes(const std::vector<int>& fishMas);
  // -1 for i <= 1, else floor(log2 i) - 1.
  static int GetDegreeOfTwo(int i);
  // "Chekhon, Gar" for a set of named flags, "None" for none, the number for unknown bits.
  static std::string FlagText(FishData::FishFlag f);

  FishData::FishFlag fish = FishData::FishFlag::None;  // scene data
  engine::Ref<PlayerController> player;                // found in the scene on Awake
};
