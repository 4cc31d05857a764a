#include "scenes/world/LocationLook.h"

#include <algorithm>

namespace scenes {

namespace {

LocationLook Lake() {
  LocationLook l;
  l.id = LocationLook::kLake;
  l.name = "lake";
  l.skyTop = {0.22f, 0.45f, 0.86f, 1};
  l.skyHorizon = {0.72f, 0.85f, 0.96f, 1};
  l.ambient = {0.42f, 0.47f, 0.55f, 1};
  l.fogColor = l.skyHorizon;
  l.fogDensity = 0.15f;
  l.lightColor = {1.f, 0.96f, 0.86f, 1};
  l.lightIntensity = 1.05f;
  // High summer sun from behind the angler's left shoulder: the far shore is in full light.
  l.lightDirection = {0.35f, -0.8f, 0.45f};
  l.waterColor = {0.16f, 0.42f, 0.55f, 0.82f};
  l.waterCrest = {0.45f, 0.68f, 0.78f, 0.88f};
  l.waveHeight = 0.04f;
  l.waveLength = 7.f;
  l.waveSpeed = 0.7f;
  l.palette = {
      {0.36f, 0.6f, 0.22f, 1},   // grass
      {0.8f, 0.72f, 0.5f, 1},    // sand
      {0.92f, 0.94f, 0.97f, 1},  // snow
      {0.5f, 0.48f, 0.45f, 1},   // rock
      {0.3f, 0.42f, 0.18f, 1},   // forest floor
      {0.45f, 0.4f, 0.28f, 1},   // lake bed
  };
  l.lakeRadius = 62;
  l.hillHeight = 28;
  l.trees = TreeKind::Deciduous;
  l.treeDensity = 0.45f;
  l.rockCount = 24;
  l.islandCount = 1;
  l.weather = WeatherKind::Rain;
  return l;
}

LocationLook Winter() {
  LocationLook l;
  l.id = LocationLook::kWinter;
  l.name = "winter";
  l.skyTop = {0.45f, 0.58f, 0.78f, 1};
  l.skyHorizon = {0.86f, 0.9f, 0.95f, 1};
  l.ambient = {0.64f, 0.68f, 0.78f, 1};
  l.fogColor = {0.84f, 0.88f, 0.94f, 1};
  l.fogDensity = 0.4f;
  l.lightColor = {0.95f, 0.96f, 1.f, 1};
  l.lightIntensity = 0.8f;
  // A low winter sun off to the right.
  l.lightDirection = {-0.6f, -0.45f, 0.55f};
  l.waterColor = {0.8f, 0.88f, 0.94f, 1.f};
  l.waterCrest = {0.93f, 0.96f, 1.f, 1.f};
  l.isIce = true;
  l.waveHeight = 0;
  l.palette = {
      {0.88f, 0.9f, 0.94f, 1},   // grass: snow-covered
      {0.82f, 0.85f, 0.9f, 1},   // sand: trodden snow at the edge
      {0.96f, 0.97f, 1.f, 1},    // snow
      {0.42f, 0.43f, 0.46f, 1},  // rock
      {0.78f, 0.8f, 0.84f, 1},   // forest floor: snow in the shade
      {0.3f, 0.32f, 0.34f, 1},   // lake bed
  };
  l.lakeRadius = 58;
  l.hillHeight = 38;
  l.trees = TreeKind::SnowyPine;
  l.treeDensity = 0.5f;
  l.rockCount = 20;
  l.hasReeds = true;  // dry stalks through the ice
  l.islandCount = 0;
  l.weather = WeatherKind::Snow;
  return l;
}

LocationLook Forest() {
  LocationLook l;
  l.id = LocationLook::kForest;
  l.name = "forest";
  l.skyTop = {0.34f, 0.45f, 0.44f, 1};
  l.skyHorizon = {0.58f, 0.66f, 0.58f, 1};
  l.ambient = {0.3f, 0.38f, 0.3f, 1};
  l.fogColor = {0.48f, 0.57f, 0.48f, 1};
  l.fogDensity = 0.65f;
  l.lightColor = {0.85f, 0.92f, 0.72f, 1};
  l.lightIntensity = 0.7f;
  l.lightDirection = {0.2f, -0.9f, 0.3f};
  l.waterColor = {0.09f, 0.2f, 0.14f, 0.88f};
  l.waterCrest = {0.24f, 0.36f, 0.26f, 0.9f};
  l.waveHeight = 0.025f;
  l.waveLength = 5.f;
  l.waveSpeed = 0.4f;
  l.palette = {
      {0.24f, 0.4f, 0.16f, 1},   // grass: moss
      {0.36f, 0.3f, 0.2f, 1},    // sand: mud
      {0.9f, 0.92f, 0.95f, 1},   // snow
      {0.36f, 0.37f, 0.33f, 1},  // rock: mossy
      {0.2f, 0.26f, 0.12f, 1},   // forest floor: needles and moss
      {0.2f, 0.18f, 0.12f, 1},   // lake bed: peat
  };
  l.lakeRadius = 50;
  l.hillHeight = 22;
  l.trees = TreeKind::Mixed;
  l.treeDensity = 0.95f;
  l.rockCount = 30;
  l.islandCount = 1;
  l.weather = WeatherKind::Rain;
  return l;
}

LocationLook Boat() {
  LocationLook l;
  l.id = LocationLook::kBoat;
  l.name = "boat";
  l.skyTop = {0.3f, 0.38f, 0.66f, 1};
  l.skyHorizon = {0.98f, 0.7f, 0.45f, 1};
  l.ambient = {0.5f, 0.42f, 0.42f, 1};
  l.fogColor = {0.92f, 0.68f, 0.5f, 1};
  l.fogDensity = 0.2f;
  l.lightColor = {1.f, 0.75f, 0.48f, 1};
  l.lightIntensity = 1.1f;
  // Golden hour: the sun low ahead and to the right, shining back across the sea.
  l.lightDirection = {-0.45f, -0.3f, -0.85f};
  l.waterColor = {0.1f, 0.28f, 0.42f, 0.9f};
  l.waterCrest = {0.62f, 0.55f, 0.52f, 0.94f};
  l.waveHeight = 0.22f;
  l.waveLength = 16.f;
  l.waveSpeed = 2.f;
  l.palette = {
      {0.34f, 0.52f, 0.24f, 1},  // grass on the islands
      {0.86f, 0.76f, 0.56f, 1},  // sand
      {0.92f, 0.94f, 0.97f, 1},  // snow
      {0.52f, 0.46f, 0.4f, 1},   // rock
      {0.28f, 0.4f, 0.2f, 1},    // forest floor
      {0.3f, 0.34f, 0.3f, 1},    // sea bed
  };
  l.hasShore = false;
  l.hillHeight = 0;
  l.trees = TreeKind::Pine;
  l.treeDensity = 0.3f;
  l.rockCount = 0;
  l.hasReeds = false;
  l.islandCount = 4;
  l.hasBoat = true;
  l.weather = WeatherKind::None;
  return l;
}

}  // namespace

LocationLook LocationLook::ForLocation(int locationId) {
  switch (locationId) {
    case kWinter: return Winter();
    case kForest: return Forest();
    case kBoat: return Boat();
    default: return Lake();
  }
}

float LocationLook::fogStart() const { return 140.f - 120.f * std::clamp(fogDensity, 0.f, 1.f); }

float LocationLook::fogEnd() const { return 600.f - 420.f * std::clamp(fogDensity, 0.f, 1.f); }

}  // namespace scenes
