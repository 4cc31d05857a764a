/*
 * Shows a card for each landed fish and decides its badge. Start notes which species were already
 * caught and subscribes to the match's event; a landing then runs through OnFishLanded to Show,
 * which compares the weight with the stored best, fills the card and starts the closing timer. The
 * card closes by that timer, by Hide, or when Update sees givesWayTo become active.
 */
#include "game/match/hud/FishReveal.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/catalog/FishData.h"
#include "game/foundation/WeightFormat.h"

namespace {

const char* BadgeName(FishReveal::Badge badge) {
  switch (badge) {
    case FishReveal::Badge::NewSpecies: return "newSpecies";
    case FishReveal::Badge::Record: return "record";
    case FishReveal::Badge::None: break;
  }
  return "none";
}

}  // namespace

void FishReveal::Awake() {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->SetClip(engine().System<engine::AudioSystem>().library().Clip("reveal"));
  source->SetVolume(volume);
  sound_ = source;
}

void FishReveal::Start() {
  // What the player had caught before this match: a species landed twice in one match is
  // new only the first time.
  if (const FishData* catalog = FishData::instance.get())
    for (const Fish& f : catalog->Fishes) caughtBefore_.push_back(f.isCathed);
  if (engine::Event<>* caught = fishCaught ? fishCaught() : nullptr)
    caughtConnection_ = caught->Connect(this, &FishReveal::OnFishLanded);
}

void FishReveal::OnDestroy() {
  // The connection is a plain one, not scoped, so it is undone by hand, and the event is asked for
  // again because it may be gone by now.
  if (engine::Event<>* caught = fishCaught ? fishCaught() : nullptr)
    caught->Disconnect(caughtConnection_);
}

void FishReveal::Update() {
  if (shown() && givesWayTo && givesWayTo->activeInHierarchy()) Hide();
}

void FishReveal::OnFishLanded() {
  if (landedFishId && landedWeight) Show(landedFishId(), landedWeight());
}

void FishReveal::Show(int fishId, float weight) {
  FishData* catalog = FishData::instance.get();
  // The sign is tested before the cast, since a negative id would turn into a huge unsigned index.
  if (!catalog || fishId < 0 || static_cast<std::size_t>(fishId) >= catalog->Fishes.size()) {
    engine().log().Warning("FishReveal: no fish " + std::to_string(fishId) + " to show");
    return;
  }
  const Fish& fish = catalog->Fishes[static_cast<std::size_t>(fishId)];
  fishId_ = fishId;

  auto& prefs = engine().prefs();
  const std::string key = RecordKey(fish.name);
  const float best = prefs.GetFloat(key, 0.f);
  const auto id = static_cast<std::size_t>(fishId);
  // A new species takes precedence over a record, and marking it caught sends a second landing in
  // this match to the record test. A record needs an earlier best above 0: with best 3.0, a weight
  // of 3.2 earns the badge, while 3.00005 is within the tolerance and earns none. A species caught
  // before but with no stored weight gets no badge either.
  if (id < caughtBefore_.size() && !caughtBefore_[id]) {
    badge_ = Badge::NewSpecies;
    caughtBefore_[id] = true;
  } else if (weight > best + 1e-4f && best > 0.f) {
    badge_ = Badge::Record;
  } else {
    badge_ = Badge::None;
  }
  // Stored whatever the badge, so a first landing sets the mark for later ones; it has to follow
  // the comparison above, which uses the old best.
  if (weight > best) prefs.SetFloat(key, weight);

  auto& texts = Tarn::Localization::LocalizationService::Instance();
  if (engine::ui::Text* t = nameText.get()) t->SetText(texts.GetTextByKey(fish.name));
  if (engine::ui::Text* t = weightLabel.get())
    t->SetText(weightText ? weightText(weight) : WeightFormat::Text(weight));
  if (paintFish) paintFish(fishId);
  engine::SetActive(newSpeciesBadge, badge_ == Badge::NewSpecies);
  engine::SetActive(recordBadge, badge_ == Badge::Record);
  engine::SetActive(card, true);
  if (engine::AudioSource* s = sound_.get()) s->Play();

  // A timer left from an earlier landing would close the new card too soon: shown at 0 s and again
  // at 1.5 s with duration 2.2, the card stays until 3.7 s.
  StopCoroutine(closing_);
  closing_ = StartCoroutine(CloseAfter(duration));
}

engine::Routine FishReveal::CloseAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::SetActive(card, false);
}

void FishReveal::Hide() {
  StopCoroutine(closing_);
  engine::SetActive(card, false);
}

bool FishReveal::shown() const { return card && card->activeSelf(); }

std::optional<nlohmann::json> FishReveal::DescribeState() const {
  return nlohmann::json{{"shown", shown()},
                        {"fishId", fishId_},
                        {"badge", BadgeName(badge_)},
                        {"weight", weightLabel ? weightLabel->text() : std::string()}};
}
