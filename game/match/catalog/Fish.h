#pragma once
// One fish species of the catalog. The name is also the localization key of its display
// name and the prefix of its caught-flag key in the preference store.

#include <functional>
#include <string>

namespace engine {
class GameObject;
class PreferenceStore;
}  // namespace engine

// Makes an instance of a species' model under parent and returns it; empty when the scene
// has no model for the species.
using FishModelTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

class Fish {
 public:
  // Reads the species' caught flag from prefs.
  Fish(std::string name_, float minWeight_, float maxWeight_, float minLength_, float maxLength_,
       int cost_, FishModelTemplate model_, const engine::PreferenceStore& prefs);

  // The first landing of the species: the flag is set and saved at once, so the first-catch
  // message never shows twice even if the run ends badly right after.
  void SaveCatched(engine::PreferenceStore& prefs);

  std::string name;
  float minWeight;  // a landed fish weighs this times the tackle factor
  float maxWeight;  // upper weight, for the rivals and the shop table
  float minLength;
  float maxLength;
  bool isCathed = false;  // landed by the player at least once
  int cost;               // paid when the fish is sold
  FishModelTemplate model;
};
