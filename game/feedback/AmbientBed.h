#pragma once
// The sound of the place under the match: water and birds at the lake, wind and ice in
// winter, leaves and birds in the forest, swell and gulls from the boat. One quiet loop for
// the whole match, picked by the location the profile has chosen.

#include <string_view>

#include "engine/scene/Component.h"

class AmbientBed : public engine::Component {
 public:
  void Start() override;

  float volume = 0.35f;  // 0.35  under the match's own sounds and the music

  // The loop of a location by its index (lake, winter, forest, boat); the lake's for others.
  static std::string_view ClipFor(int locationId);
};
