#include "game/menu/Tutorial.h"

#include "engine/core/Engine.h"
#include "game/foundation/LiveInstance.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/profile/PlayerData.h"

void Tutorial::Start() {
  StartCoroutine(WaitingForTutor(false));
  // Whether or not the pages will show: the match's own start (its message box) sets the
  // game going again, and only then does the short wait before the pages run out.
  SetTimeScale(0.f);
}

void Tutorial::ShowTutorial(bool isForced) { StartCoroutine(WaitingForTutor(isForced)); }

bool Tutorial::isShown() const {
  const engine::GameObject* panel = TutorialPanel.get();
  return panel && panel->activeInHierarchy();
}

engine::Routine Tutorial::WaitingForTutor(bool isForced) {
  co_await engine::WaitForSeconds{0.5f};
  k = 0;
  Data = Tarn::Utils::LiveInstance(PlayerData::instance, engine());
  const bool seen = Data && Data->tutorialShow;
  if ((seen && !isForced) || tutorials.empty()) co_return;
  // A page left over from an earlier showing (a help press mid-way) goes first.
  for (std::size_t i = 0; i < tutorials.size(); ++i) ShowPage(static_cast<int>(i), false);
  if (engine::GameObject* panel = TutorialPanel.get()) panel->SetActive(true);
  ShowPage(0, true);
  SetTimeScale(0.f);
}

void Tutorial::OnCloseButtonClick() {
  ShowPage(k, false);
  ++k;
  if (k < static_cast<int>(tutorials.size())) {
    ShowPage(k, true);
    return;
  }
  if (PlayerData* p = Tarn::Utils::LiveInstance(PlayerData::instance, engine())) {
    p->SetTutorialShownAndSave();
    // Seen is seen, also when the game is closed before its next save point.
    engine().prefs().Save();
  }
  if (engine::GameObject* panel = TutorialPanel.get()) panel->SetActive(false);
  TimeScaleController* clock = Tarn::Utils::LiveInstance(TimeScaleController::instance, engine());
  SetTimeScale(clock ? clock->tempTimeScale : 1.f);
}

void Tutorial::SetTimeScale(float scale) {
  engine().clock().SetTimeScale(scale);
  if (TimeScaleController* clock =
          Tarn::Utils::LiveInstance(TimeScaleController::instance, engine()))
    clock->curtentTimeScale = scale;
}

void Tutorial::ShowPage(int page, bool shown) {
  if (page >= 0 && static_cast<std::size_t>(page) < tutorials.size())
    if (engine::GameObject* o = tutorials[static_cast<std::size_t>(page)].get())
      o->SetActive(shown);
}
