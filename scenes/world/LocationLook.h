#pragma once
// How each fishing location looks, in one table: the sky, the light and fog, the water, the
// ground's colours and what grows on it. The locations get harder in order (lake, winter,
// forest, boat), and the look follows: a bright open summer lake to start, a cold white one,
// a dim closed-in forest, and the open sea at golden hour for the end game.

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace scenes {

struct TerrainPalette {
  engine::Color grass;        // open ground
  engine::Color sand;         // the strip along the water
  engine::Color snow;         // high ground, or everything in winter
  engine::Color rock;         // steep slopes and boulders
  engine::Color forestFloor;  // under the trees
  engine::Color lakeBed;      // under the water, darkening with depth
};

enum class TreeKind { Deciduous, Pine, SnowyPine, Mixed };
enum class WeatherKind { None, Rain, Snow };

struct LocationLook {
  static constexpr int kLake = 0;
  static constexpr int kWinter = 1;
  static constexpr int kForest = 2;
  static constexpr int kBoat = 3;
  static constexpr int kCount = 4;

  // The look of a location id; ids out of range give the lake's look (callers warn).
  static LocationLook ForLocation(int locationId);
  static bool IsKnown(int locationId) { return locationId >= 0 && locationId < kCount; }

  int id = kLake;
  const char* name = "lake";

  // Sky and air.
  engine::Color skyTop;
  engine::Color skyHorizon;
  engine::Color ambient;
  engine::Color fogColor;
  float fogDensity = 0.3f;  // 0 clear .. 1 thick; sets how near the fog starts and ends
  // The sun: its colour, how strongly it shines, and the way its light travels.
  engine::Color lightColor;
  float lightIntensity = 1;
  glm::vec3 lightDirection{0.3f, -0.8f, 0.5f};

  // Water.
  engine::Color waterColor;  // the body of the water; alpha is how much shows through
  engine::Color waterCrest;  // wave tops
  bool isIce = false;        // frozen: a still, almost opaque sheet with cracks
  float waveHeight = 0.05f;  // metres, crest above rest
  float waveLength = 9.f;    // metres
  float waveSpeed = 0.6f;    // metres per second

  // Ground.
  TerrainPalette palette;
  float lakeRadius = 60;  // metres; the angler stands on the near shore
  float hillHeight = 25;  // metres, the tallest hills around
  bool hasShore = true;   // false: open sea all around, islands in the distance

  // What grows and lies about.
  TreeKind trees = TreeKind::Deciduous;
  float treeDensity = 0.5f;  // 0 bare .. 1 dense
  int rockCount = 25;
  bool hasReeds = true;
  int islandCount = 0;   // distant islands (sea) or small ones in the lake
  bool hasBoat = false;  // the angler fishes from a boat

  // Which precipitation the location gets (the weather component chooses when).
  WeatherKind weather = WeatherKind::Rain;

  // Linear fog distances from the density: thick fog starts near and hides the hills.
  float fogStart() const;
  float fogEnd() const;
};

}  // namespace scenes
