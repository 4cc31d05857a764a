#pragma once
// One step of a location's tournament pay: wins of levels below endLevel pay reward.

struct LocationReward {
  int endLevel = 0;
  int reward = 0;
};
