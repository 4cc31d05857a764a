#pragma once
// A rod of the profile's catalog; all it has is what every tackle item has.

#include "game/profile/IItem.h"

struct Rod : IItem {
  using IItem::IItem;
};
