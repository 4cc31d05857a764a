#pragma once
// Starts the ad-mediation service once per run, as the boot scene comes up.

#include <string>

#include "engine/scene/Component.h"

class TarnAds_Init : public engine::Component {
 public:
  void Awake() override;

  bool test_ads = false;                                 // false  open the mediation test suite after start
  std::string appKey = "7e2d91b4f0c83a65d17e4b92c0f5a3d8";  // the publisher's identifier: 32 lowercase hex digits
};
