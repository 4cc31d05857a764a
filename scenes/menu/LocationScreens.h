#pragma once
// The two screens on the way to a match: the location list (one card per location, locked
// ones with what they still need, the winter card with its video unlock) and the tournament
// levels of the chosen location.

namespace scenes {

class UiBuilder;
struct MenuSceneParts;

inline constexpr const char* kLocationScreen = "LocationScreen";
inline constexpr const char* kLevelScreen = "LevelScreen";

struct LocationScreens {
  int locationsId = -1;
  int levelsId = -1;
};

LocationScreens BuildLocationScreens(UiBuilder& ui, MenuSceneParts& menu);

}  // namespace scenes
