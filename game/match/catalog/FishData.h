#pragma once
// The fish catalog: the twenty species and the catch-chance tables by rod, line and hook.
// Built once per run by the first catalog that wakes; it survives scene loads, and a copy
// that a later scene brings along removes itself. The species ids (catalog positions) are
// used everywhere in the game and in the saved caught flags, so rows are only ever appended.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/match/catalog/Fish.h"

class FishData : public engine::Component {
 public:
  static constexpr int kFishCount = 20;
  static constexpr int kRodRows = 12;
  static constexpr int kLineRows = 4;
  static constexpr int kHookRows = 4;

  // A zone's species. Each flag adds the species one below its bit number, so the names run
  // one species ahead of what they add ("Chekhon" adds Ruffe, "DONTSELECT" adds the halibut);
  // the values are stored in scenes and must not move.
  enum class FishFlag : int {
    None = 0,
    Ersh = 1 << 0,
    Chekhon = 1 << 1,
    Lesch = 1 << 2,
    Schuka = 1 << 3,
    Ugor = 1 << 4,
    Som = 1 << 5,
    Forel = 1 << 6,
    Gar = 1 << 7,
    Osetr = 1 << 8,
    Gruper = 1 << 9,
    Ling = 1 << 10,
    Triggerfish = 1 << 11,
    BlackfinIceFish = 1 << 12,
    Footballfish = 1 << 13,
    TrippodFish = 1 << 14,
    ReefShark = 1 << 15,
    CarpenterShark = 1 << 16,
    Roosterfish = 1 << 17,
    GulperEel = 1 << 18,
    HailbutAtlantic = 1 << 19,
    DONTSELECT = 1 << 20,
  };

  // The live catalog; empty until the first catalog wakes.
  static engine::Ref<FishData> instance;

  // Builds Fishes (reading each species' caught flag) and the chance tables afresh.
  void Initialize();

  void Awake() override;
  void OnDestroy() override;

  std::vector<FishModelTemplate> fishModels;  // scene data, by species id
  std::vector<Fish> Fishes;                   // by species id
  // Row = rod id (and rival difficulty), column = species id. Rows need not sum to 1.
  std::array<std::array<float, kFishCount>, kRodRows> chanceToFish{};
  std::array<std::array<float, kFishCount>, kLineRows> chanceToFishLines{};  // row = line id
  std::array<std::array<float, kFishCount>, kHookRows> chanceToFishHooks{};  // row = hook id

 private:
  bool created_ = false;
};

constexpr FishData::FishFlag operator|(FishData::FishFlag a, FishData::FishFlag b) {
  return static_cast<FishData::FishFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FishData::FishFlag operator&(FishData::FishFlag a, FishData::FishFlag b) {
  return static_cast<FishData::FishFlag>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(FishData::FishFlag set, FishData::FishFlag flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}
