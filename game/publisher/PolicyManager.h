#pragma once
// The button that opens the privacy policy ("Policy"), asking "SetPolicy" whenever it is shown.

#include <string>

#include "game/publisher/ServiceLinkButton.h"

class PolicyManager : public ServiceLinkButton {
 public:
  PolicyManager() : ServiceLinkButton("SetPolicy", "setPolicy", "Policy") {}

  // The activity's answer.
  void setPolicy(const std::string& value) { Answer(value); }
};
