#pragma once
// A bobber of the profile's catalog; all it has is what every tackle item has.

#include "game/profile/IItem.h"

struct Bobber : IItem {
  using IItem::IItem;
};
