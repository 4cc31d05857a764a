#pragma once
// A hook of the profile's catalog; all it has is what every tackle item has.

#include "game/profile/IItem.h"

struct Hook : IItem {
  using IItem::IItem;
};
