#include "scenes/FightShowHud.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/controller/GameController.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/FishController.h"
#include "game/match/hud/DistanceLabel.h"
#include "game/match/hud/FishReveal.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/FishingButtonLabel.h"
#include "game/match/hud/LostFightChart.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/hud/TensionChart.h"
#include "game/match/rig/PlayerController.h"
#include "scenes/GameHud.h"
#include "scenes/UiBuilder.h"
#include "scenes/world/FishModels.h"

namespace scenes {

namespace {

using engine::ui::TextAnchor;
namespace a = anchors;
using MatchRef = engine::Ref<GameController>;

constexpr engine::Color kChartBack{0.02f, 0.05f, 0.09f, 0.9f};

FishingButtonLabel::Phase PhaseOf(const GameController* match) {
  using Phase = FishingButtonLabel::Phase;
  if (!match) return Phase::Ready;
  const StartFishingSliderController* slider = match->startFishingSlider.get();
  if (slider && slider->isShown()) return Phase::Aiming;
  if (match->isFishPeck) return Phase::Fighting;
  const PlayerController* rig = match->player.get();
  if (!rig) return Phase::Ready;
  if (rig->isFishing) return Phase::Waiting;
  if (!rig->isBobberInRod) return rig->curFishTransform ? Phase::Landing : Phase::ReelingIn;
  return Phase::Ready;
}

// A chart with its title and the band's legend, in a dark plate.
TensionChart* ChartPlate(UiBuilder& ui, engine::GameObject* parent, const char* name,
                         const char* titleKey, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  engine::ui::Image* plate = ui.Image(name, parent, anchor, offset, size, kChartBack);
  plate->sprite = "panel";
  engine::GameObject* p = plate->gameObject();
  ui.Label("Title", p, titleKey, a::kTopLeft, {14.f, -4.f}, {size.x * 0.66f, 30.f}, 22,
           TextAnchor::MiddleLeft, palette::kTextGold);
  ui.Label("Band", p, "timelineBand", a::kTopRight, {-14.f, -4.f}, {size.x * 0.3f, 30.f}, 20,
           TextAnchor::MiddleRight, {0.45f, 0.95f, 0.55f, 1.f});
  engine::GameObject* area =
      ui.Rect("Chart", p, a::kBottom, {0.f, 10.f}, {size.x - 28.f, size.y - 48.f});
  auto* chart = area->AddComponent<TensionChart>();
  chart->raycastTarget = false;
  return chart;
}

// The landed fish drawn flat from a few shapes, side on and facing right: tail and fins
// behind, the body as a dark back over a lighter flank and belly, and an eye.
struct FishPicture {
  engine::ui::Image* tail;
  engine::ui::Image* dorsal;
  engine::ui::Image* back;
  engine::ui::Image* side;
  engine::ui::Image* belly;
  engine::ui::Image* fin;
};

FishPicture DrawFish(UiBuilder& ui, engine::GameObject* parent, glm::vec2 offset) {
  engine::GameObject* fish = ui.Rect("Fish", parent, a::kCenter, offset, {400.f, 160.f});
  FishPicture p{};
  p.tail = ui.Image("Tail", fish, a::kCenter, {-146.f, 0.f}, {76.f, 76.f}, engine::colors::white);
  p.tail->rectTransform().SetRotation(45.f);
  p.dorsal =
      ui.Image("Dorsal", fish, a::kCenter, {-10.f, 40.f}, {56.f, 56.f}, engine::colors::white);
  p.dorsal->rectTransform().SetRotation(45.f);
  p.back = ui.Image("Back", fish, a::kCenter, {0.f, 6.f}, {300.f, 110.f}, engine::colors::white);
  p.side = ui.Image("Side", fish, a::kCenter, {4.f, -4.f}, {290.f, 96.f}, engine::colors::white);
  p.belly =
      ui.Image("Belly", fish, a::kCenter, {10.f, -26.f}, {220.f, 44.f}, engine::colors::white);
  p.fin = ui.Image("Fin", fish, a::kCenter, {40.f, -16.f}, {54.f, 26.f}, engine::colors::white);
  p.fin->rectTransform().SetRotation(-25.f);
  for (engine::ui::Image* part : {p.back, p.side, p.belly, p.fin}) part->sprite = "circle";
  ui.Image("Eye", fish, a::kCenter, {112.f, 10.f}, {22.f, 22.f}, engine::colors::white)->sprite =
      "dot";
  ui.Image("Pupil", fish, a::kCenter, {115.f, 10.f}, {11.f, 11.f}, {0.05f, 0.05f, 0.08f, 1.f})
      ->sprite = "dot";
  return p;
}

void Paint(const FishPicture& p, int species) {
  const FishModels::Colours c = FishModels::ColoursOf(species);
  // Deep-bodied species stand taller, as far as the card has room between the badge and the
  // name; the outline keeps its length.
  const float body = std::clamp(375.f * c.depth, 60.f, 130.f);
  p.back->rectTransform().sizeDelta = {300.f, body};
  p.side->rectTransform().sizeDelta = {290.f, body * 0.86f};
  p.belly->rectTransform().sizeDelta = {220.f, body * 0.4f};
  p.belly->rectTransform().SetAnchoredPosition({10.f, -body * 0.24f});
  p.dorsal->rectTransform().SetAnchoredPosition({-10.f, body * 0.3f});
  p.back->SetColor(c.back);
  p.side->SetColor(c.side);
  p.belly->SetColor(c.belly);
  for (engine::ui::Image* fin : {p.tail, p.dorsal, p.fin}) fin->SetColor(c.fin);
}

engine::GameObject* Badge(UiBuilder& ui, engine::GameObject* parent, const char* name,
                          const char* key, engine::Color color) {
  // A sticker on the card's top right corner, a little askew.
  engine::ui::Image* badge =
      ui.Image(name, parent, a::kTopRight, {-10.f, -10.f}, {220.f, 44.f}, color);
  badge->sprite = "panel";
  badge->rectTransform().SetRotation(-6.f);
  auto* text = ui.Label("Text", badge->gameObject(), key, a::kCenter, {0.f, 0.f}, {214.f, 44.f}, 28,
                        TextAnchor::MiddleCenter, {0.1f, 0.08f, 0.02f, 1.f});
  text->fontStyle = engine::ui::FontStyle::Bold;
  badge->gameObject()->SetActive(false);
  return badge->gameObject();
}

void BuildReveal(UiBuilder& ui, const GameHud& hud, GameController& match,
                 engine::GameObject* sale) {
  engine::GameObject* root = hud.canvas;
  // Between the achievement banner above the middle and the reel and buttons below it.
  engine::ui::Image* back =
      ui.Image("FishReveal", root, a::kCenter, {0.f, -22.f}, {540.f, 310.f}, palette::kPanelSolid);
  back->sprite = "panel";
  back->raycastTarget = true;
  engine::GameObject* card = back->gameObject();
  // Under the sale offer and the message box: either may open while it shows, and they take
  // the player's answer.
  if (sale) card->transform().SetSiblingIndex(sale->transform().GetSiblingIndex());

  const FishPicture picture = DrawFish(ui, card, {-10.f, 42.f});
  auto* name = ui.Text("Name", card, a::kBottom, {0.f, 75.f}, {510.f, 50.f}, 44,
                       TextAnchor::MiddleCenter, palette::kText);
  name->fontStyle = engine::ui::FontStyle::Bold;
  auto* weight = ui.Text("Weight", card, a::kBottom, {0.f, 22.f}, {510.f, 48.f}, 40,
                         TextAnchor::MiddleCenter, palette::kTextGold);

  auto* reveal = root->AddComponent<FishReveal>();
  reveal->card = card;
  reveal->nameText = name;
  reveal->weightLabel = weight;
  reveal->newSpeciesBadge = Badge(ui, card, "NewSpecies", "revealNewSpecies", palette::kTextGold);
  reveal->recordBadge = Badge(ui, card, "Record", "revealRecord", palette::kButtonWarm);
  reveal->givesWayTo = sale;
  reveal->paintFish = [picture](int species) { Paint(picture, species); };
  reveal->fishCaught = [m = MatchRef(&match)]() -> engine::Event<>* {
    return m ? &m->OnFishCatched : nullptr;
  };
  reveal->landedFishId = [m = MatchRef(&match)] { return m ? m->fishId : -1; };
  reveal->landedWeight = [m = MatchRef(&match)] { return m ? m->curFishWeight : 0.f; };
  // A tap on the card closes it at once.
  engine::Ref<FishReveal> revealRef = reveal;
  card->AddComponent<engine::ui::Button>()->onClick.Connect([revealRef] {
    if (FishReveal* r = revealRef.get()) r->Hide();
  });
  card->SetActive(false);
}

}  // namespace

void BuildFightShow(engine::Engine& e, const GameHud& hud, GameController& match) {
  UiBuilder ui(e);
  engine::GameObject* root = hud.canvas;

  // ---- The distance to the fish, above its health bar instead of under it. -------------
  FishController* fish = match.fishController.get();
  const PlayerController* rig = match.player.get();
  BobbersController* bobber = rig ? rig->bobberController.get() : nullptr;
  if (fish && bobber && bobber->textMesh && hud.fishHealth) {
    // The health bar sits on the bobber; the fish controller puts this 20 px above it.
    auto* distance = ui.Text("DistanceLabel", root, a::kBottomLeft, {0.f, 0.f}, {160.f, 34.f}, 28,
                             TextAnchor::MiddleCenter, {1.f, 1.f, 0.85f, 1.f});
    distance->rectTransform().pivot = {0.5f, 0.f};
    distance->fontStyle = engine::ui::FontStyle::Bold;
    distance->gameObject()->SetActive(false);
    fish->distanceText = distance->gameObject();
    // The bobber's own label stays the rig's; drawn in the world it lay under the bar.
    bobber->textMesh->gameObject()->SetActive(false);
    auto* mirror = root->AddComponent<DistanceLabel>();
    mirror->source = bobber->textMesh;
    mirror->label = distance;
    mirror->shownWith = hud.fishHealth->gameObject();
  }

  // ---- While aiming: where the heavier fish are. ----------------------------------------
  if (hud.castingSlider)
    if (engine::Transform* track = hud.castingSlider->transform().Find("Track")) {
      // Two lines at most, clear of the fish card on the left and the reel on the right.
      engine::ui::Text* hint =
          ui.Label("FartherHint", &track->gameObject(), "hintFartherWater", a::kTop, {0.f, 76.f},
                   {560.f, 64.f}, 24, TextAnchor::MiddleCenter, palette::kTextGold);
      hint->bestFit = true;
      hint->resizeTextMinSize = 16;
      hint->resizeTextMaxSize = 24;
    }

  // ---- The fishing button's label, every phase. ---------------------------------------
  if (hud.fishingButton)
    if (auto* caption = hud.fishingButton->GetComponentInChildren<engine::ui::Text>(true)) {
      auto* label = hud.fishingButton->AddComponent<FishingButtonLabel>();
      label->label = caption;
      label->phase = [m = MatchRef(&match)] { return PhaseOf(m.get()); };
    }

  // ---- The last landed fish's fight, on the sale offer. -------------------------------
  engine::GameObject* sale = hud.saleOffer ? hud.saleOffer->sellFishGO.get() : nullptr;
  TensionChart* landedChart = nullptr;
  if (engine::Transform* box = sale ? sale->transform().Find("Box") : nullptr) {
    // Taller, to hold the chart between the offer's text and its button.
    engine::ui::RectTransform::Of(box->gameObject()).sizeDelta = {600.f, 470.f};
    landedChart = ChartPlate(ui, &box->gameObject(), "FightChart", "timelineLandedTitle",
                             a::kCenter, {0.f, -30.f}, {540.f, 150.f});
  }

  // ---- The reveal, at the landing. -----------------------------------------------------
  BuildReveal(ui, hud, match, sale);

  // ---- The lost fish's fight, under the loss message (over its dimmed back). ------------
  TensionChart* lostChart = ChartPlate(ui, root, "LostFightChart", "timelineLostTitle", a::kCenter,
                                       {0.f, -262.f}, {640.f, 170.f});
  engine::GameObject* lostPlate = &lostChart->transform().parent()->gameObject();
  lostPlate->SetActive(false);
  auto* lost = root->AddComponent<LostFightChart>();
  lost->box = hud.poppupController ? hud.poppupController->poppup : nullptr;
  lost->plate = lostPlate;
  lost->chart = lostChart;

  engine::Ref<LostFightChart> lostRef = lost;
  engine::Ref<TensionChart> landedRef = landedChart;
  match.OnFightRecorded.Connect([lostRef, landedRef](const TensionTimeline& fight) {
    if (fight.lost()) {
      if (LostFightChart* l = lostRef.get()) l->Show(fight);
    } else if (TensionChart* c = landedRef.get()) {
      c->SetTimeline(fight);
    }
  });
}

}  // namespace scenes
