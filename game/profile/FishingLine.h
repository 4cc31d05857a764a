#pragma once
// A line of the profile's catalog; all it has is what every tackle item has.

#include "game/profile/IItem.h"

struct FishingLine : IItem {
  using IItem::IItem;
};
