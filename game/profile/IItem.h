#pragma once
// What every piece of tackle has in common. The shop shows level and cost, the profile keeps
// the owned flag, and the selected item of each kind adds its modificator to the catch weight.

#include <string>
#include <utility>

struct IItem {
  IItem(int level_, int cost_, float modificator_, bool bought_, std::string name_)
      : level(level_),
        cost(cost_),
        bought(bought_),
        name(std::move(name_)),
        modificator(modificator_) {}

  int level;          // player level shown beside the item in the shop; it does not gate buying
  int cost;           // price in money
  bool bought;        // owned by the player
  std::string name;   // the catalog's own; screens show TackleName (game/menu)
  float modificator;  // added to the weight factor while the item is selected
};
