#pragma once
// A reel of the profile's catalog; all it has is what every tackle item has.

#include "game/profile/IItem.h"

struct Reel : IItem {
  using IItem::IItem;
};
