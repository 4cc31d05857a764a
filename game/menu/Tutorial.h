#pragma once
// The first match's lesson: a few pages over the paused game, one after another, each closed
// by its button. Shown once (the profile records it as seen after the last page), and again
// whenever a help control asks; the game runs on at its own pace after the last page.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PlayerData;

class Tutorial : public engine::Component {
 public:
  void Start() override;

  // isForced shows the pages even when they were seen before (the help button).
  void ShowTutorial(bool isForced);
  void OnCloseButtonClick();
  engine::Routine WaitingForTutor(bool isForced);

  bool isShown() const;

  engine::Ref<engine::GameObject> TutorialPanel;
  std::vector<engine::Ref<engine::GameObject>> tutorials;  // the pages, in order
  engine::Ref<PlayerData> Data;
  int k = 0;

 private:
  void SetTimeScale(float scale);
  void ShowPage(int page, bool shown);
};
