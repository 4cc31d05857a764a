/*
 * Runs a series of timed presses against a sweeping handle. Awake collects the zones, SpawnSlides
 * opens the panel and deals them, and SetHandler releases the handle after a delay. Update then
 * moves the handle while isNeedGo is set, and OnCatchButtonClick grades the zone under it. That
 * press either deals again through SetZones or, on the last try, raises EndSlides and closes the
 * panel.
 */
#include "game/match/fight/SliderController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/effects/GradientLeftRight.h"
#include "game/match/fight/GradeText.h"

namespace {

constexpr engine::Color kGood{0.f, 1.f, 0.f, 0.6f};
constexpr engine::Color kBad{1.f, 0.f, 0.f, 0.6f};

}  // namespace

void SliderController::Awake() {
  ended_ = EndSlides.ConnectScoped(this, &SliderController::OnEndSlides);
  // The zone lists and cellsGoodness run in parallel: one index, in child order, names the same
  // zone in each. A child without an Image still gets an entry, a null one, to keep them aligned.
  zoneTransforms.clear();
  zoneImages.clear();
  if (engine::GameObject* zones = zoneContainer.get()) {
    for (engine::Transform* child : zones->transform().children()) {
      zoneTransforms.push_back(&engine::ui::RectTransform::Of(child->gameObject()));
      zoneImages.push_back(child->gameObject().GetComponent<engine::ui::Image>());
    }
  }
  cellsGoodness.assign(zoneTransforms.size(), false);
  if (engine::ui::Slider* s = slider.get()) {
    auto& rect = engine::ui::RectTransform::Of(*s->gameObject());
    // The slider gets the same width that SetZones divides into cells, so handle and zones cover
    // the same stretch.
    rect.SetSizeWithCurrentAnchors({width, rect.size().y});
  }
  SetActive(cathButtonGO, false);
}

void SliderController::Start() { SetActiveSlidesGO(false); }

void SliderController::OnEndSlides() { SetActive(cathButtonGO, false); }

void SliderController::SetActiveSlidesGO(bool isActive) { SetActive(SlidesGO, isActive); }

void SliderController::ZeroTries() {
  goodTries = 0;
  badTries = 0;
}

void SliderController::SpawnSlides() {
  // Only the try counter restarts here. goodTries and badTries keep adding up over several series
  // until ZeroTries is called.
  currentTry = 0;
  SetActiveSlidesGO(true);
  SetZones();
  StartCoroutine(SetHandler());
}

engine::Routine SliderController::SetHandler() {
  // For three seconds the dealt zones are visible while the handle stands still; the button
  // appears together with the movement.
  co_await engine::WaitForSeconds{3.f};
  isNeedGo = true;
  SetActive(cathButtonGO, true);
}

void SliderController::Update() {
  engine::ui::Slider* s = slider.get();
  if (!isNeedGo || !s) return;
  const float step = engine().clock().deltaTime() * speedKoef;
  // The direction flips in the frame that reaches an end, and the way back begins with the next
  // one. At speedKoef 1 a full sweep takes about a second.
  if (isUpMove) {
    s->SetValue(s->value() + step);
    if (s->value() >= 1.f) isUpMove = false;
  } else {
    s->SetValue(s->value() - step);
    if (s->value() <= 0.f) isUpMove = true;
  }
}

void SliderController::SetZones() {
  const int n = static_cast<int>(zoneTransforms.size());
  // Here tempInt counts the good zones dealt so far; OnCatchButtonClick uses the same field for
  // the index of the zone hit.
  tempInt = 0;
  if (n == 0) return;
  cellWidth = width / static_cast<float>(n);
  for (int id = 0; id < n; ++id) {
    const auto i = static_cast<std::size_t>(id);
    if (engine::ui::RectTransform* zone = zoneTransforms[i].get()) {
      // Positions are centred on 0: with width 600 and nine zones a cell is about 66.7 wide, zone
      // 0 sits at about -266.7, zone 4 at 0 and zone 8 at about 266.7.
      zone->transform().localPosition.x =
          cellWidth * 0.5f + cellWidth * static_cast<float>(id) - width * 0.5f;
      zone->SetSizeWithCurrentAnchors({cellWidth, zone->size().y});
    }
    // Every deal has at least one good zone: the last one is good when none before it was.
    const float r = engine().random().Value();
    const bool good = r < goodChance || (id == n - 1 && tempInt == 0);
    tempColor = good ? kGood : kBad;
    cellsGoodness[i] = good;
    if (good) tempInt += 1;
    if (engine::ui::Image* image = zoneImages[i].get()) image->SetColor(tempColor);
    // Must follow SetColor, because SetGradient derives its colours from the image's current
    // colour.
    if (id == 0 || id == n - 1) SetGradient(id);
  }
}

void SliderController::SetGradient(int id) {
  const int n = static_cast<int>(zoneImages.size());
  if (id < 0 || id >= n) return;
  engine::ui::Image* image = zoneImages[static_cast<std::size_t>(id)].get();
  grad = image ? image->GetComponent<GradientLeftRight>() : nullptr;
  GradientLeftRight* g = grad.get();
  if (!g) return;
  const Color32 solid = Color32::From(image->color());
  Color32 faded = solid;
  // Only alpha drops to 0; red, green and blue stay, so the zone fades without changing hue.
  faded.a = 0;
  // The bar's ends fade outwards: the first zone towards its left edge, the last towards its
  // right. (Faded on its left, the last zone would show a dark seam inside the bar.)
  const bool lastZone = id == n - 1 && n > 1;
  g->leftColor = lastZone ? solid : faded;
  g->rightColor = lastZone ? faded : solid;
}

void SliderController::OnCatchButtonClick() {
  const int n = static_cast<int>(cellsGoodness.size());
  if (n == 0) return;
  engine::ui::Slider* s = slider.get();
  // With nine zones a value of 0.5 gives 4.5, which is zone 4; a value of 1.0 gives 9 and is
  // brought back to zone 8.
  float p = (s ? s->value() : 0.f) * static_cast<float>(n);
  // The top of the handle's travel (1.0) belongs to the last zone.
  if (p >= static_cast<float>(n)) p = static_cast<float>(n - 1);
  tempFloat = p;
  tempInt = std::clamp(static_cast<int>(std::floor(p)), 0, n - 1);
  const bool good = cellsGoodness[static_cast<std::size_t>(tempInt)];
  if (good) goodTries += 1;
  else badTries += 1;
  SpawnSlidesInfoText(good ? "Good" : "Bad");

  currentTry += 1;
  if (currentTry < tryCounts) {
    SetZones();
    return;
  }
  // Raised while the panel is still up and the handle still where it was stopped. The lines below
  // then close the panel, so a listener that opened a new series at once would have it hidden
  // again.
  EndSlides.Raise();
  // If isUpMove is still false from a falling handle, the first step of the next series finds the
  // value at 0 and turns it upward.
  if (s) s->SetValue(0.f);
  isNeedGo = false;
  SetActiveSlidesGO(false);
}

void SliderController::SpawnSlidesInfoText(const std::string& s) {
  engine::GameObject* copy = GradeText::Spawn(
      engine(), slidesInfoTextGO, slidesInfoTextTransform.get(), s, slidesTextInfoLifeTime);
  spawnedSlidesInfoTextTransform = copy;
  spawnedSlidesInfoText = copy ? copy->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

std::optional<nlohmann::json> SliderController::DescribeState() const {
  const engine::ui::Slider* s = slider.get();
  nlohmann::json zones = nlohmann::json::array();
  for (bool good : cellsGoodness) zones.push_back(good ? "good" : "bad");
  const engine::GameObject* panel = SlidesGO.get();
  return nlohmann::json{{"shown", panel && panel->activeInHierarchy()},
                        {"moving", isNeedGo},
                        {"rising", isUpMove},
                        {"value", s ? s->value() : 0.f},
                        {"zones", zones},
                        {"try", currentTry},
                        {"good", goodTries},
                        {"bad", badTries}};
}
