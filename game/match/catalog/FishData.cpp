#include "game/match/catalog/FishData.h"

#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"

engine::Ref<FishData> FishData::instance;

namespace {

struct Species {
  const char* name;
  float minWeight, maxWeight, minLength, maxLength;
  int cost;
};

constexpr Species kSpecies[FishData::kFishCount] = {
    {"Ruffe", 1.3f, 1.7f, 8, 12, 30},
    {"Sabrefish", 2.1f, 2.4f, 10, 15, 35},
    {"Bream", 3.2f, 3.7f, 15, 25, 40},
    {"Northern_pike", 4, 4.5f, 60, 80, 45},
    {"Eel", 4.5f, 5.5f, 70, 100, 50},
    {"Catfish", 6, 6.5f, 60, 90, 55},
    {"Trout", 7.2f, 7.6f, 60, 90, 60},
    {"Garfish", 9.7f, 10.3f, 85, 110, 65},
    {"Sturgeon", 12.2f, 12.6f, 90, 120, 70},
    {"Gruper", 14.5f, 15.5f, 90, 120, 75},
    {"Ling", 11.7f, 12.9f, 8, 12, 85},
    {"Triggerfish", 13.5f, 14.5f, 10, 15, 95},
    {"Blackfin_icefish", 15.5f, 16.7f, 15, 25, 100},
    {"Footbalfish", 17.5f, 18.5f, 60, 80, 115},
    {"Trippod_fish", 19.5f, 20.5f, 70, 100, 120},
    {"Reef_shark", 22, 23.5f, 60, 90, 125},
    {"Carpenter_shark", 24.2f, 25.6f, 60, 90, 130},
    {"Roosterfish", 26.7f, 27.3f, 85, 110, 135},
    {"Gulper_eel", 28.2f, 29.6f, 90, 120, 140},
    {"Halibut_atlantic", 31.5f, 32.5f, 90, 120, 145},
};

}  // namespace

void FishData::Awake() {
  if (created_) return;
  created_ = true;
  if (Tarn::Utils::ClaimInstanceOnce(instance, *this, true) == Tarn::Utils::Claim::Taken)
    Initialize();
}

void FishData::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void FishData::Initialize() {
  const auto& prefs = engine().prefs();
  Fishes.clear();
  Fishes.reserve(kFishCount);
  for (std::size_t i = 0; i < kFishCount; ++i) {
    const Species& s = kSpecies[i];
    // A scene with fewer models than species gets no model for the rest rather than a
    // read past the list.
    FishModelTemplate model = i < fishModels.size() ? fishModels[i] : FishModelTemplate{};
    Fishes.emplace_back(s.name, s.minWeight, s.maxWeight, s.minLength, s.maxLength, s.cost,
                        std::move(model), prefs);
  }

  chanceToFish = {{
      {0.5f, 0.35f, 0.15f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0.2f, 0.5f, 0.15f, 0.15f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0.1f, 0.2f, 0.3f, 0.4f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0.1f, 0.2f, 0.3f, 0.4f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0.1f, 0.15f, 0.3f, 0.45f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0.1f, 0.15f, 0.2f, 0.35f, 0.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0.1f, 0.15f, 0.2f, 0.3f, 0.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.1f, 0.1f, 0.1f},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.7f, 0.7f},
  }};
  chanceToFishLines = {{
      {1, 1, 1, 1, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1,    1,    1,    1,    1,    1,    0.6f, 0.6f, 0.6f, 0.6f,
       0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.6f, 0.6f, 0.6f, 0.6f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.8f, 0.8f, 0.8f, 0.8f},
  }};
  chanceToFishHooks = {{
      {1,    1,    1,    1,    0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f,
       0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.4f, 0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.7f, 0.7f, 0.7f},
  }};
}
