#include "game/match/fight/FightAssists.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/feedback/TensionBandMarks.h"
#include "game/match/controller/GameController.h"
#include "game/match/fight/Swipes.h"
#include "game/settings/GameSettings.h"

namespace {

constexpr float kBandStep = 0.05f;   // each edge moves out this much of the bar per step
constexpr float kBandLimit = 0.05f;  // and stops this far from the ends: the line can still snap
constexpr float kDriftStep = 0.15f;  // the tension moves 15 % slower per step
constexpr float kSwipeStep = 0.2f;   // the window is 20 % longer per step
constexpr float kSwipeRest = 1.f;    // seconds between one hint's end and the next hint

}  // namespace

FightAssists::Tuning FightAssists::Assisted(const Tuning& base, const Levels& levels) {
  Tuning t = base;
  const float widen = kBandStep * static_cast<float>(levels.band);
  t.bandLow = std::min(base.bandLow, std::max(kBandLimit, base.bandLow - widen));
  t.bandHigh = std::max(base.bandHigh, std::min(1.f - kBandLimit, base.bandHigh + widen));

  // The line's speed is line-per-tension times the pull, so it is divided by what the pull is
  // multiplied by: the tension drifts slower and the line comes in exactly as fast as before.
  const float slower = 1.f - kDriftStep * static_cast<float>(levels.drift);
  t.playerPull = base.playerPull * slower;
  t.fishPull = base.fishPull * slower;
  t.linePerTension = base.linePerTension / slower;

  const float longer = base.swipeWindow * (1.f + kSwipeStep * static_cast<float>(levels.swipe));
  t.swipeWindow = std::max(base.swipeWindow, std::min(longer, base.swipeEvery - kSwipeRest));
  return t;
}

void FightAssists::Start() {
  if (GameController* m = match.get()) {
    base_.bandLow = m->minGoodTendion;
    base_.bandHigh = m->maxGoodTension;
    base_.playerPull = m->tensionModifPlayer;
    base_.fishPull = m->tensionModifFish;
    base_.linePerTension = m->changeDistanceModif;
    base_.swipeEvery = m->swypeTime;
  }
  if (Swipes* s = swipes.get()) base_.swipeWindow = s->standardDuration;
  Apply(Read());
}

void FightAssists::Update() {
  const Levels now = Read();
  if (applied_ != now) Apply(now);
}

FightAssists::Levels FightAssists::Read() const {
  const engine::PreferenceStore& prefs = engine().prefs();
  using A = GameSettings::Assist;
  return {GameSettings::AssistLevel(prefs, A::WiderBand),
          GameSettings::AssistLevel(prefs, A::SlowerDrift),
          GameSettings::AssistLevel(prefs, A::LongerSwipe)};
}

void FightAssists::Apply(const Levels& levels) {
  applied_ = levels;
  const Tuning t = Assisted(base_, levels);
  if (GameController* m = match.get()) {
    m->minGoodTendion = t.bandLow;
    m->maxGoodTension = t.bandHigh;
    m->tensionModifPlayer = t.playerPull;
    m->tensionModifFish = t.fishPull;
    m->changeDistanceModif = t.linePerTension;
  }
  if (Swipes* s = swipes.get()) s->standardDuration = t.swipeWindow;
  if (TensionBandMarks* b = marks.get()) b->SetBand(t.bandLow, t.bandHigh);
}
