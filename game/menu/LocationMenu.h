#pragma once
// The location list. Every time it is shown it works out which locations are open on the two
// tracks (tournaments: every level of the previous location won and the player's level
// reached; free fishing: enough trophy fish caught at the previous location), then shows each
// location open or locked with what it still needs, for the mode the player chose.
//
// OnAllLocationsOpen is raised on every showing once the last location has opened on the
// tournament track; the achievements listen to it.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class LocationUIElement;
class PlayerData;
class UnlockVideo;

class LocationMenu : public engine::Component {
 public:
  void OnEnable() override;

  // The three steps of a showing; each may also be run alone.
  void CalculateIsOpenLocation();
  void CalculateIsOpenFreeLocation();
  void ActivateButtons();
  // All three, for a change while the list is on screen (a video unlock).
  void Refresh();
  void ShowNeedGreatFishPoppup();

  engine::Event<> OnAllLocationsOpen;

  std::vector<engine::Ref<LocationUIElement>> elements;  // location order
  engine::Color deactivateColor{0.35f, 0.35f, 0.4f, 1.f};
  engine::Ref<engine::GameObject> NeedGreatFishPoppupGO;
  // The video unlock and the location it opens on both tracks for good; none by default.
  engine::Ref<UnlockVideo> videoUnlock;
  int videoUnlockLocation = 1;

 private:
  PlayerData* Profile() const;
  std::vector<engine::ScopedConnection> overlayClicks_;  // by element, while it is locked
};
