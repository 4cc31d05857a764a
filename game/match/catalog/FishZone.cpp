#include "game/match/catalog/FishZone.h"

#include <iterator>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace {

using Flag = FishData::FishFlag;

struct FlagSpecies {
  Flag flag;
  int species;  // -1: the flag adds nothing
};

// The order species are added in. It is not the order of the values, and a zone's list
// order (which a landing draws from evenly) follows it, so keep it as it is.
constexpr FlagSpecies kZoneOrder[] = {
    {Flag::Ersh, -1},        {Flag::Chekhon, 0},          {Flag::Forel, 5},
    {Flag::Gar, 6},          {Flag::Gruper, 8},           {Flag::Lesch, 1},
    {Flag::Osetr, 7},        {Flag::Schuka, 2},           {Flag::Som, 4},
    {Flag::Ugor, 3},         {Flag::DONTSELECT, 19},      {Flag::Ling, 9},
    {Flag::Triggerfish, 10}, {Flag::BlackfinIceFish, 11}, {Flag::Footballfish, 12},
    {Flag::TrippodFish, 13}, {Flag::ReefShark, 14},       {Flag::CarpenterShark, 15},
    {Flag::Roosterfish, 16}, {Flag::GulperEel, 17},       {Flag::HailbutAtlantic, 18},
};

// In value order, for the log text.
constexpr const char* kFlagNames[] = {
    "Ersh",
    "Chekhon",
    "Lesch",
    "Schuka",
    "Ugor",
    "Som",
    "Forel",
    "Gar",
    "Osetr",
    "Gruper",
    "Ling",
    "Triggerfish",
    "BlackfinIceFish",
    "Footballfish",
    "TrippodFish",
    "ReefShark",
    "CarpenterShark",
    "Roosterfish",
    "GulperEel",
    "HailbutAtlantic",
    "DONTSELECT",
};

}  // namespace

void FishZone::Awake() {
  if (!player) player = engine().FindObjectOfType<PlayerController>();
}

void FishZone::OnTriggerEnter(engine::Collider& other) {
  engine().log().Info(gameObject()->name());
  if (!other.gameObject() || !other.gameObject()->CompareTag("Player")) return;
  AddFishes(GetFish(fish));
}

std::vector<int> FishZone::GetFish(FishData::FishFlag f) {
  auto& log = engine().log();
  log.Info(FlagText(f));
  if (HasFlag(f, Flag::HailbutAtlantic)) log.Info("find hailbut zone");
  std::vector<int> tempI;
  for (const auto& entry : kZoneOrder)
    if (HasFlag(f, entry.flag) && entry.species >= 0) tempI.push_back(entry.species);
  log.Info("tempI.Count " + std::to_string(tempI.size()));
  return tempI;
}

void FishZone::AddFishes(const std::vector<int>& fishMas) {
  engine().log().Info("fishMas.Length " + std::to_string(fishMas.size()));
  // A zone placed in a scene without an angler (or woken before it) looks again rather
  // than dropping the bobber's catch.
  if (!player) player = engine().FindObjectOfType<PlayerController>();
  if (!player) {
    engine().log().Warning("FishZone '" + gameObject()->name() +
                           "' has no angler to offer its fish to");
    return;
  }
  for (int id : fishMas) player->AddPosibleFish(id);
}

int FishZone::GetDegreeOfTwo(int i) {
  int degree = -1;
  while (i > 1) {
    ++degree;
    i /= 2;
  }
  return degree;
}

std::string FishZone::FlagText(FishData::FishFlag f) {
  const unsigned bits = static_cast<unsigned>(f);
  if (bits == 0) return "None";
  if (bits >> std::size(kFlagNames)) return std::to_string(static_cast<int>(f));
  std::string text;
  for (std::size_t bit = 0; bit < std::size(kFlagNames); ++bit) {
    if (!(bits & (1u << bit))) continue;
    if (!text.empty()) text += ", ";
    text += kFlagNames[bit];
  }
  return text;
}
