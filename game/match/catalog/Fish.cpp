#include "game/match/catalog/Fish.h"

#include "engine/storage/PreferenceStore.h"
#include "game/profile/ProfileKeys.h"

Fish::Fish(std::string name_, float minWeight_, float maxWeight_, float minLength_,
           float maxLength_, int cost_, FishModelTemplate model_,
           const engine::PreferenceStore& prefs)
    : name(std::move(name_)),
      minWeight(minWeight_),
      maxWeight(maxWeight_),
      minLength(minLength_),
      maxLength(maxLength_),
      isCathed(prefs.GetInt(ProfileKeys::FishCatched(name), 0) == 1),
      cost(cost_),
      model(std::move(model_)) {}

void Fish::SaveCatched(engine::PreferenceStore& prefs) {
  isCathed = true;
  prefs.SetInt(ProfileKeys::FishCatched(name), 1);
  prefs.Save();
}
