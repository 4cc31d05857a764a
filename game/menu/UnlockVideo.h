#pragma once
// A button that opens a location for good after one rewarded video watched to the end. The
// unlock is one flag for the whole game in the store ("LevelUnlocked"); once it is set the
// button hides itself, also on later starts. The location list reads the flag (see
// LocationMenu::videoUnlock) and hears of a fresh unlock through OnUnlocked.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UnlockVideo : public engine::Component {
 public:
  static constexpr const char* LevelUnlockedKey = "LevelUnlocked";

  void Start() override;

  bool IsLevelUnlocked() const;
  void SetLevelUnlocked(bool isUnlocked);
  // The button: asks the publisher for the video.
  void UnlockLevels();
  void SaveData();

  engine::Event<> OnUnlocked;
  engine::Ref<engine::GameObject> UnlockImage;  // hidden once unlocked

 private:
  void Reward();
};
