/*
 * Turns one location's entry in a JSON asset into fish zones, and those into trigger boxes in the
 * scene. Load checks the document from the outside in, logging and returning early while there is
 * nothing usable, then reads zone by zone, dropping a bad zone or species without giving up on the
 * rest. Build makes one object per zone, placed relative to the angler. A species passes from name
 * to id to flag bit, so the order of the name table ties the asset to the bits a FishZone
 * receives.
 */
#include "scenes/FishZones.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/storage/DataFields.h"
#include "engine/physics/BoxCollider.h"
#include "game/match/catalog/FishZone.h"

namespace scenes {

namespace {

// Reads [a, b] into lo and hi; false when the field is not a pair of numbers.
bool ReadRange(const nlohmann::json& zone, const char* field, float& lo, float& hi) {
  const auto it = zone.find(field);
  // The size is checked before the elements are indexed, because indexing a const array past its
  // end is undefined. On failure lo and hi keep their old values.
  if (it == zone.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
      !(*it)[1].is_number())
    return false;
  const double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
  // A box larger than the world is a typo; beyond a float it would not even be a number.
  constexpr double kReach = 1e6;
  // Written as a negated <= so that NaN, which fails the comparison, is refused too. The test runs
  // on the doubles, before they are narrowed.
  if (!(std::fabs(a) <= kReach) || !(std::fabs(b) <= kReach)) return false;
  lo = static_cast<float>(a);
  hi = static_cast<float>(b);
  // A pair written backwards is accepted: [6, 2] gives lo 2 and hi 6, so the width taken in Build
  // cannot come out negative for a loaded zone. Equal ends pass and give a width of zero.
  if (lo > hi) std::swap(lo, hi);
  return true;
}

}  // namespace

// A name's position is its id: Ruffe is 0, Northern_pike 3, Halibut_atlantic 19. Inserting or
// reordering names shifts the ids and, through FlagOf, the flag bits.
const std::vector<std::string>& FishZones::SpeciesNames() {
  static const std::vector<std::string> kNames{"Ruffe",
                                               "Sabrefish",
                                               "Bream",
                                               "Northern_pike",
                                               "Eel",
                                               "Catfish",
                                               "Trout",
                                               "Garfish",
                                               "Sturgeon",
                                               "Gruper",
                                               "Ling",
                                               "Triggerfish",
                                               "Blackfin_icefish",
                                               "Footbalfish",
                                               "Trippod_fish",
                                               "Reef_shark",
                                               "Carpenter_shark",
                                               "Roosterfish",
                                               "Gulper_eel",
                                               "Halibut_atlantic"};
  return kNames;
}

// An exact, case-sensitive search: "Trout" gives 6, "trout" gives -1.
int FishZones::SpeciesId(std::string_view name) {
  const auto& names = SpeciesNames();
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Shifts by id + 1, so no species takes bit 0: id 0 gives 2 and id 3 gives 16. The range is
// checked first, since shifting by a negative count is undefined; an id outside the catalog yields
// None, which adds nothing to a zone.
FishData::FishFlag FishZones::FlagOf(int speciesId) {
  if (speciesId < 0 || speciesId >= FishData::kFishCount) return FishData::FishFlag::None;
  return static_cast<FishData::FishFlag>(1 << (speciesId + 1));
}

std::vector<FishZones::Zone> FishZones::Load(engine::Engine& e, int locationId,
                                             std::string_view resource) {
  std::vector<Zone> zones;
  const std::string where = "Fish zones (" + std::string(resource) + ")";
  const auto text = e.resources().LoadText(resource);
  if (!text) {
    e.log().Error(where + ": the asset is missing; the water holds no fish");
    return zones;
  }
  // With exceptions turned off, broken JSON comes back as a discarded value, which the check below
  // turns into a log line.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  const auto locations = doc.is_object() ? doc.find("locations") : doc.end();
  if (doc.is_discarded() || !doc.is_object() || locations == doc.end() || !locations->is_array()) {
    e.log().Error(where + ": not a list of locations; the water holds no fish");
    return zones;
  }
  // The id is a plain index into the array, so the order of the locations in the asset decides
  // which one is read.
  if (locationId < 0 || locationId >= static_cast<int>(locations->size())) {
    e.log().Error(where + ": no zones for location " + std::to_string(locationId));
    return zones;
  }
  const nlohmann::json& location = (*locations)[static_cast<std::size_t>(locationId)];
  const auto list = location.is_object() ? location.find("zones") : location.end();
  if (!location.is_object() || list == location.end() || !list->is_array()) {
    e.log().Error(where + ": location " + std::to_string(locationId) + " has no zone list");
    return zones;
  }
  for (const nlohmann::json& item : *list) {
    Zone zone;
    // Set ahead of the range check because the messages below quote the name.
    zone.name = "Zone";
    engine::DataFields(item, e.log(), where + " zone " + std::to_string(zones.size()))
        .Read("name", zone.name);
    if (!item.is_object() || !ReadRange(item, "x", zone.xMin, zone.xMax) ||
        !ReadRange(item, "z", zone.zMin, zone.zMax)) {
      e.log().Error(where + ": zone '" + zone.name + "' needs x and z ranges; left out");
      continue;
    }
    // A zone without the field is accepted silently, one with the wrong type draws a warning.
    // Either way the zone is kept, with no species and flags None.
    const auto species = item.find("species");
    if (species != item.end() && !species->is_array())
      e.log().Warning(where + ": zone '" + zone.name +
                      "': field 'species' is not a list; the zone holds no fish");
    if (species != item.end() && species->is_array()) {
      for (const nlohmann::json& s : *species) {
        // An entry that is not a string is treated like an unknown name: it is logged and the rest
        // of the list is still read.
        const int id = s.is_string() ? SpeciesId(s.get<std::string>()) : -1;
        if (id < 0) {
          e.log().Error(where + ": zone '" + zone.name + "' names an unknown species " + s.dump());
          continue;
        }
        // A repeated name would leave the flags unchanged but put the id in the list twice.
        if (std::find(zone.species.begin(), zone.species.end(), id) != zone.species.end()) continue;
        zone.species.push_back(id);
        zone.flags = zone.flags | FlagOf(id);
      }
    }
    zones.push_back(std::move(zone));
  }
  return zones;
}

// Gives one component per zone, in the order of the zones. The vector holds plain pointers to
// components that live on the created objects.
std::vector<FishZone*> FishZones::Build(engine::Engine& e, const std::vector<Zone>& zones,
                                        engine::GameObject* parent, glm::vec3 angler) {
  std::vector<FishZone*> made;
  for (const Zone& zone : zones) {
    engine::GameObject* object = e.CreateGameObject(zone.name, parent);
    // The box is placed by its centre, hence the middle of each range: x from 2 to 6 with the
    // angler at x = 1 gives centre 5 and width 4, covering 3 to 7. Vertically the centre is -1.35
    // and the height 3.3, which spans -3 to 0.3.
    object->transform().localPosition = {angler.x + (zone.xMin + zone.xMax) * 0.5f,
                                         (kTop + kBottom) * 0.5f,
                                         angler.z + (zone.zMin + zone.zMax) * 0.5f};
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {zone.xMax - zone.xMin, kTop - kBottom, zone.zMax - zone.zMin};
    auto* fishZone = object->AddComponent<FishZone>();
    fishZone->fish = zone.flags;
    made.push_back(fishZone);
  }
  return made;
}

}  // namespace scenes
