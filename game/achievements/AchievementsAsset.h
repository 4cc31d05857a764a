#pragma once
// The achievements data asset read into an AchievementsData. Apart from the list itself, so that
// the profile, which holds the list, does not reach the kinds and the emitters they count.

#include <memory>
#include <string_view>

#include "game/achievements/AchievementsData.h"

namespace engine {
class Engine;
}

// The achievements of the asset (resource "achievements"), in asset order, each of the kind its
// record names. A missing or unreadable asset is logged and gives an empty list; a record of an
// unknown kind keeps its place as an achievement that never counts.
std::shared_ptr<AchievementsData> LoadAchievementsData(engine::Engine& engine,
                                                       std::string_view resource = "achievements");
