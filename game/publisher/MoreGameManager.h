#pragma once
// The button that opens the publisher's other games ("MoreGame"), asking "SetMoreGame" whenever it
// is shown.

#include <string>

#include "game/publisher/ServiceLinkButton.h"

class MoreGameManager : public ServiceLinkButton {
 public:
  MoreGameManager() : ServiceLinkButton("SetMoreGame", "setMoreGame", "MoreGame") {}

  // The activity's answer.
  void setMoreGame(const std::string& value) { Answer(value); }
};
