#pragma once
// A bait of the profile's catalog; all it has is what every tackle item has.

#include "game/profile/IItem.h"

struct Bait : IItem {
  using IItem::IItem;
};
