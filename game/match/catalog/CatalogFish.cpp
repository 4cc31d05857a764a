#include "game/match/catalog/CatalogFish.h"

#include <cstddef>

#include "game/match/catalog/FishData.h"

Fish* CatalogFish::get() const {
  FishData* catalog = FishData::instance.get();
  if (!catalog || id_ < 0 || id_ >= static_cast<int>(catalog->Fishes.size())) return nullptr;
  return &catalog->Fishes[static_cast<std::size_t>(id_)];
}
