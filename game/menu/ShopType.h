#pragma once
// The tackle category a tab-shop item belongs to; its name is part of the item's store key.

#include <string_view>

enum class ShopType {
  None = 0,
  Rods = 1,
  FishingLines = 2,
  Hooks = 3,
  Bobbers = 4,
  Reels = 5,
  Baits = 6
};

constexpr std::string_view ShopTypeName(ShopType type) {
  switch (type) {
    case ShopType::Rods: return "Rods";
    case ShopType::FishingLines: return "FishingLines";
    case ShopType::Hooks: return "Hooks";
    case ShopType::Bobbers: return "Bobbers";
    case ShopType::Reels: return "Reels";
    case ShopType::Baits: return "Baits";
    case ShopType::None: break;
  }
  return "None";
}
