#include "scenes/StandInMenu.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"

namespace scenes {

namespace {

constexpr std::array<const char*, 4> kLocationKeys{"locationLake", "locationWinter", "locationForest",
                                                   "locationBoat"};

std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

}  // namespace

void StandInMenu::Start() {
  if (PlayerData* profile = Profile()) {
    location_ = std::clamp(profile->selectLocationId, 0, std::max(0, locationCount() - 1));
    level_ = std::clamp(profile->selectedLevelId, 0, maxLevel());
  }
  Refresh();
}

void StandInMenu::Update() {
  // The store holds the money (rewards and the shop change it behind the menu's back).
  if (auto* label = moneyText.get())
    if (PlayerData* profile = Profile()) label->SetText(std::to_string(profile->gold()));
}

int StandInMenu::maxLevel() const {
  const PlayerData* profile = Profile();
  if (!profile || location_ >= static_cast<int>(profile->locationInfos.size())) return 0;
  const int opened = profile->locationInfos[static_cast<std::size_t>(location_)].maxLevel;
  return std::clamp(opened, 0, std::max(0, profile->countLevels - 1));
}

void StandInMenu::PreviousLocation() {
  const int count = locationCount();
  if (count <= 0) return;
  location_ = (location_ + count - 1) % count;
  level_ = std::min(level_, maxLevel());
  Refresh();
}

void StandInMenu::NextLocation() {
  const int count = locationCount();
  if (count <= 0) return;
  location_ = (location_ + 1) % count;
  level_ = std::min(level_, maxLevel());
  Refresh();
}

void StandInMenu::PreviousLevel() {
  level_ = std::max(0, level_ - 1);
  Refresh();
}

void StandInMenu::NextLevel() {
  level_ = std::min(maxLevel(), level_ + 1);
  Refresh();
}

void StandInMenu::StartTournament() { Play(level_); }

void StandInMenu::StartFreeFishing() { Play(-1); }

void StandInMenu::Play(int levelId) {
  PlayerData* profile = Profile();
  if (!profile) {
    engine().log().Error("Menu: no profile to start a match with");
    return;
  }
  profile->selectLocationId = location_;
  profile->selectedLevelId = levelId;
  profile->loadSceneName = "game";
  engine().scenes().LoadScene("loading");
}

PlayerData* StandInMenu::Profile() const { return PlayerData::instance.get(); }

int StandInMenu::locationCount() const {
  const PlayerData* profile = Profile();
  if (!profile) return 0;
  return std::min(profile->countLocations, static_cast<int>(profile->locationInfos.size()));
}

void StandInMenu::Refresh() {
  if (auto* label = locationText.get())
    label->SetText(location_ < static_cast<int>(kLocationKeys.size())
                       ? Localized(kLocationKeys[static_cast<std::size_t>(location_)])
                       : std::to_string(location_ + 1));
  // "Tournament #" and the level's number, as the level buttons of the real menu read.
  if (auto* label = levelText.get()) label->SetText(Localized("tournament") + std::to_string(level_ + 1));
}

}  // namespace scenes
