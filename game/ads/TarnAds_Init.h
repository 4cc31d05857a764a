#pragma once
// Starts the ad-mediation service once per run, as the boot scene comes up.

#include <string>

#include "engine/scene/Component.h"

class TarnAds_Init : public engine::Component {
 public:
  void Awake() override;

  bool test_ads = false;  // false  open the mediation test suite after start
  // The publisher's identifier, 32 lowercase hex digits; empty takes "adAppKey" of the
  // "publisher" asset, so the key is configuration and not code.
  std::string appKey;
};
