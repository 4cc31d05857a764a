#include "scenes/MiniGameHud.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/effects/ButtonMove.h"
#include "game/effects/ChangeVision.h"
#include "game/effects/Gradient.h"
#include "game/effects/GradientLeftRight.h"
#include "game/effects/GradientUpd.h"
#include "game/effects/TextModif.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/fight/SliderController.h"
#include "game/match/fight/MiniGameInput.h"
#include "game/match/fight/MiniGameLauncher.h"
#include "scenes/GameHud.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

using engine::ui::TextAnchor;
namespace a = anchors;

constexpr engine::Color kStripBack{0.03f, 0.08f, 0.14f, 0.8f};
constexpr engine::Color kArrowTile{0.2f, 0.3f, 0.42f, 1.f};
constexpr int kZones = 9;  // the catch slider's zone rule is written for nine
constexpr float kBarWidth = 600.f;

engine::GameObject* StretchAcross(UiBuilder& ui, const char* name, engine::GameObject* parent,
                                  float y, float height) {
  engine::GameObject* o = ui.Rect(name, parent, a::kCenter, {0.f, y}, {0.f, height});
  auto& rect = engine::ui::RectTransform::Of(*o);
  rect.anchorMin = {0.f, 0.5f};
  rect.anchorMax = {1.f, 0.5f};
  rect.sizeDelta = {0.f, height};
  rect.SetAnchoredPosition({0.f, y});
  return o;
}

// A caption set in capitals: its text is filled here, before the upper-case effect wakes.
engine::ui::Text* CapitalTitle(UiBuilder& ui, const char* name, engine::GameObject* parent,
                               std::string_view key, glm::vec2 anchor, glm::vec2 offset,
                               glm::vec2 size, int fontSize) {
  engine::ui::Text* text = ui.Text(name, parent, anchor, offset, size, fontSize,
                                   TextAnchor::MiddleCenter, palette::kTextGold);
  text->fontStyle = engine::ui::FontStyle::Bold;
  auto& texts = Tarn::Localization::LocalizationService::Instance();
  // A run that starts in this scene makes the service here, and it would only wake after the
  // build: read its table now.
  if (texts.GetTextByKey(key) == texts.ErrorKeyText(key)) texts.Initialize();
  text->SetText(texts.GetTextByKey(key));
  text->gameObject()->AddComponent<TextModif>()->modif = TextModifType::Upper;
  return text;
}

// A tile with a white chevron pointing `angle` degrees (0 right, 90 up).
engine::GameObject* ArrowTile(UiBuilder& ui, engine::GameObject* parent, float angle) {
  engine::ui::Image* tile =
      ui.Image("Arrow", parent, a::kCenter, {0.f, 0.f}, {96.f, 96.f}, kArrowTile);
  tile->sprite = "panel";
  engine::GameObject* chevron =
      ui.Rect("Chevron", tile->gameObject(), a::kCenter, {0.f, 0.f}, {64.f, 64.f});
  engine::ui::RectTransform::Of(*chevron).SetRotation(angle);
  for (int side : {1, -1}) {
    auto* bar = ui.Image(side > 0 ? "Upper" : "Lower", chevron, a::kCenter, {2.f, side * 14.f},
                         {46.f, 12.f}, engine::colors::white);
    bar->rectTransform().SetRotation(side > 0 ? -45.f : 45.f);
  }
  return tile->gameObject();
}

UiTemplate GradeTextTemplate(engine::Engine& e, engine::Color color) {
  return [&e, color](engine::GameObject* parent) {
    UiBuilder ui(e);
    engine::ui::Text* text = ui.Text("GradeText", parent, a::kCenter, {0.f, 0.f}, {420.f, 70.f}, 54,
                                     TextAnchor::MiddleCenter, color);
    text->fontStyle = engine::ui::FontStyle::Bold;
    return text->gameObject();
  };
}

// ---- The rhythm strip. --------------------------------------------------------------------

void BuildArrows(UiBuilder& ui, engine::Engine& e, engine::GameObject* root,
                 ArrowController& arrows, MiniGameLauncher& launcher) {
  constexpr float kY = 30.f;
  engine::GameObject* strip = StretchAcross(ui, "ArrowStrip", root, kY, 130.f);
  auto* back = strip->AddComponent<engine::ui::Image>();
  back->SetColor(kStripBack);
  back->raycastTarget = false;
  auto* shade = strip->AddComponent<Gradient>();
  shade->topColor = {20, 44, 70, 215};
  shade->bottomColor = {6, 14, 26, 235};
  // The grade zones about the centre, widest first, so that the player sees where to answer.
  struct Zone {
    const char* name;
    float halfWidth;
    engine::Color color;
  };
  for (const Zone& z : {Zone{"BadZone", arrows.badRange, {1.f, 0.8f, 0.3f, 0.12f}},
                        Zone{"GoodZone", arrows.goodRange, {0.5f, 1.f, 0.5f, 0.16f}},
                        Zone{"PerfectZone", arrows.perfectRange, {0.6f, 1.f, 0.6f, 0.3f}}})
    ui.Image(z.name, strip, a::kCenter, {0.f, 0.f}, {z.halfWidth * 2.f, 130.f}, z.color);
  ui.Image("CentreLine", strip, a::kCenter, {0.f, 0.f}, {4.f, 130.f}, {1.f, 1.f, 1.f, 0.8f});

  // The strip is the arrows' container: its centre is the target, and it shows only while a
  // series has arrows out.
  arrows.arrowsContainer = strip;
  arrows.arrows.clear();
  for (float angle : {180.f, 0.f, 90.f, 270.f})  // codes 1 left, 2 right, 3 up, 4 down
    arrows.arrows.push_back([&e, angle](engine::GameObject* parent) {
      UiBuilder builder(e);
      return ArrowTile(builder, parent, angle);
    });

  // Title and hint, shown from the start of a series (the strip itself waits for the first
  // arrow).
  // On a backdrop of its own: the hint must read over a bright sky or snow.
  engine::ui::Image* introBack =
      ui.Image("ArrowsIntro", root, a::kCenter, {0.f, kY + 132.f}, {940.f, 118.f}, palette::kPanel);
  introBack->sprite = "panel";
  engine::GameObject* intro = introBack->gameObject();
  CapitalTitle(ui, "Title", intro, "miniGameArrowsTitle", a::kTop, {0.f, -4.f}, {900.f, 56.f}, 44);
  ui.Label("Hint", intro, "miniGameArrowsHint", a::kBottom, {0.f, 8.f}, {900.f, 44.f}, 26);
  intro->SetActive(false);
  launcher.arrowsIntroGO = intro;

  // Grade texts rise up to the strip from below, clear of the arrows, and outside the strip
  // so that the last one outlives it.
  engine::GameObject* anchor =
      ui.Rect("ArrowGradeAnchor", root, a::kCenter, {0.f, kY - 175.f}, {10.f, 10.f});
  arrows.arrowInfoTextTransform = anchor;
  arrows.arrowInfoTextGO = GradeTextTemplate(e, {1.f, 0.95f, 0.55f, 1.f});
}

// ---- The catch bar. -----------------------------------------------------------------------

engine::ui::Button* BuildSlides(UiBuilder& ui, engine::Engine& e, engine::GameObject* root,
                                SliderController& slides) {
  engine::ui::Image* panel =
      ui.Image("CatchBar", root, a::kCenter, {0.f, 40.f}, {700.f, 300.f}, palette::kPanel);
  panel->sprite = "panel";
  auto* shade = panel->gameObject()->AddComponent<Gradient>();
  shade->topColor = {22, 50, 78, 220};
  shade->bottomColor = {8, 20, 36, 235};
  engine::GameObject* box = panel->gameObject();
  CapitalTitle(ui, "Title", box, "miniGameSlidesTitle", a::kTop, {0.f, -12.f}, {660.f, 56.f}, 42);

  // A frame glowing from the cold left to the warm right behind the zones.
  engine::ui::Image* frame = ui.Image("Frame", box, a::kCenter, {0.f, 10.f},
                                      {kBarWidth + 24.f, 96.f}, engine::colors::white);
  frame->gameObject()->AddComponent<GradientUpd>()->Colors = {
      {40, 120, 200, 255}, {230, 230, 230, 255}, {240, 170, 40, 255}};
  ui.Image("Back", box, a::kCenter, {0.f, 10.f}, {kBarWidth, 80.f}, {0.02f, 0.05f, 0.1f, 1.f});
  engine::GameObject* zones = ui.Rect("Zones", box, a::kCenter, {0.f, 10.f}, {kBarWidth, 80.f});
  for (int i = 0; i < kZones; ++i) {
    engine::ui::Image* zone = ui.Image("Zone" + std::to_string(i), zones, a::kCenter, {0.f, 0.f},
                                       {kBarWidth / kZones, 80.f}, engine::colors::white);
    // Only the bar's two ends fade; the zones between show their own colour.
    if (i == 0 || i == kZones - 1) zone->gameObject()->AddComponent<GradientLeftRight>();
  }

  engine::GameObject* track = ui.Rect("Handle", box, a::kCenter, {0.f, 10.f}, {kBarWidth, 110.f});
  auto* handle =
      ui.Image("Knob", track, a::kCenter, {0.f, 0.f}, {12.f, 110.f}, engine::colors::white);
  auto* slider = track->AddComponent<engine::ui::Slider>();
  slider->interactable = false;  // the handle runs by itself; the player only stops it
  slider->handleRect = &handle->rectTransform();

  engine::ui::Button* catchButton = ui.Button("CatchButton", box, a::kBottom, {0.f, 16.f},
                                              {280.f, 74.f}, palette::kButtonGo, "catchButton", 36);
  catchButton->onClick.Connect(&slides, &SliderController::OnCatchButtonClick);

  engine::GameObject* anchor =
      ui.Rect("SlideGradeAnchor", root, a::kCenter, {0.f, 200.f}, {10.f, 10.f});
  slides.SlidesGO = box;
  slides.zoneContainer = zones;
  slides.width = kBarWidth;
  slides.slider = slider;
  slides.cathButtonGO = catchButton->gameObject();
  slides.slidesInfoTextTransform = anchor;
  slides.slidesInfoTextGO = GradeTextTemplate(e, {1.f, 0.95f, 0.55f, 1.f});
  // Half a sweep a second: a zone passes in a fifth of a second, quick but readable.
  slides.speedKoef = 0.5f;
  return catchButton;
}

// ---- The launcher. ------------------------------------------------------------------------

void BuildLauncher(UiBuilder& ui, engine::GameObject* games, MiniGameLauncher& launcher) {
  engine::GameObject* root = ui.Rect("Launcher", games, a::kLeft, {16.f, 20.f}, {300.f, 260.f});
  launcher.launcherGO = root;

  // The tab slides up into place and fades in the first time it shows.
  engine::ui::Button* tab = ui.Button("Tab", root, a::kLeft, {0.f, 0.f}, {230.f, 64.f},
                                      palette::kButtonWarm, "miniGamesTab", 28);
  tab->gameObject()->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.f);
  tab->gameObject()->AddComponent<ButtonMove>();

  engine::ui::Image* panel =
      ui.Image("Panel", root, a::kLeft, {0.f, 0.f}, {300.f, 260.f}, palette::kPanelSolid);
  panel->sprite = "panel";
  CapitalTitle(ui, "Title", panel->gameObject(), "miniGamesTab", a::kTop, {0.f, -8.f},
               {280.f, 44.f}, 30);
  engine::ui::Button* playArrows =
      ui.Button("ArrowsButton", panel->gameObject(), a::kTop, {0.f, -62.f}, {260.f, 56.f},
                palette::kButton, "miniGameArrowsButton", 26);
  engine::ui::Button* playSlides =
      ui.Button("SlidesButton", panel->gameObject(), a::kTop, {0.f, -126.f}, {260.f, 56.f},
                palette::kButton, "miniGameSlidesButton", 26);
  engine::ui::Button* close = ui.Button("CloseButton", panel->gameObject(), a::kBottom, {0.f, 12.f},
                                        {200.f, 50.f}, palette::kPanel, "closeButton", 24);
  playArrows->onClick.Connect(&launcher, &MiniGameLauncher::PlayArrows);
  playSlides->onClick.Connect(&launcher, &MiniGameLauncher::PlaySlides);

  // The tab and the open panel take turns.
  auto* vision = root->AddComponent<ChangeVision>();
  vision->NormalObjs.push_back(panel->gameObject());
  vision->OldObjs.push_back(tab->gameObject());
  tab->onClick.Connect(vision, &ChangeVision::Change);
  close->onClick.Connect(vision, &ChangeVision::Change);
  panel->gameObject()->SetActive(false);
  root->SetActive(false);
}

}  // namespace

void MiniGameHud::Build(engine::Engine& e, const GameHud& hud, ArrowController& arrows,
                        SliderController& slides, engine::Component* look) {
  UiBuilder ui(e);
  engine::GameObject* root = hud.canvas;
  // Under the HUD's panels: pause, the end of the match and the message box stay on top.
  engine::Transform* firstPanel = root->transform().Find("PausePanel");
  const int before = root->transform().childCount();
  engine::GameObject* games = ui.Stretch("MiniGames", root);
  auto* launcher = games->AddComponent<MiniGameLauncher>();
  launcher->arrows = &arrows;
  launcher->slides = &slides;

  BuildArrows(ui, e, root, arrows, *launcher);
  engine::ui::Button* catchButton = BuildSlides(ui, e, root, slides);
  BuildLauncher(ui, games, *launcher);
  // Casting stays out of reach while a mini-game runs.
  if (hud.fishingButton) launcher->hiddenWhilePlaying.push_back(hud.fishingButton);

  auto* input = games->AddComponent<MiniGameInput>();
  input->arrows = &arrows;
  input->catchButton = catchButton;
  input->lookControl = look;

  if (firstPanel) {
    std::vector<engine::Transform*> mine;
    for (int i = before; i < root->transform().childCount(); ++i)
      mine.push_back(root->transform().GetChild(i));
    int at = firstPanel->GetSiblingIndex();
    for (engine::Transform* t : mine) t->SetSiblingIndex(at++);
  }
}

}  // namespace scenes
