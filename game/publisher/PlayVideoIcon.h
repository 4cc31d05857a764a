#pragma once
// A play-video mark on a rewarded button (its first child). All marks show or hide together
// through ShowVideoIcon, so the game can take them away while no video is to be had.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/EngineLocalEvent.h"

class PlayVideoIcon : public engine::Component {
 public:
  inline static EngineLocalEventOf<bool> ShowPlayerVideoIcon;

  static void ShowVideoIcon(bool show);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::GameObject> _chi;

 private:
  void Show(bool show);
  engine::ScopedConnection shown_;  // while enabled
};
