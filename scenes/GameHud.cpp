/*
 * Builds the match's whole HUD in code: one canvas, its widgets, and the wiring between them and
 * the game. Input goes from the fishing button straight to the GameController, while the pause,
 * end and skip buttons go to the GameMenuController. That component is added first, because later
 * blocks connect to it, and is handed its widgets once they exist. The returned GameHud keeps
 * pointers to the parts its holder works with. Order matters at both ends: the slow-motion tint is
 * created first, and mirroring for left-handed players runs when the tree is complete.
 */
#include "scenes/GameHud.h"

#include <optional>
#include <utility>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyButton.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UprightPlacement.h"
#include "game/feedback/AmbientBed.h"
#include "game/feedback/TensionBandMarks.h"
#include "game/feedback/TensionWarningSounds.h"
#include "game/feedback/UiClickSounds.h"
#include "game/settings/GameSettings.h"
#include "scenes/LeftHandedLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/match/hud/FishInfoController.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/Swipes.h"
#include "scenes/MessageBox.h"
#include "scenes/TutorialPages.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

using engine::ui::TextAnchor;
namespace a = anchors;

constexpr engine::Color kRowTint{1.f, 1.f, 1.f, 0.08f};
// Shared by the tension bar, the health bar and the arms of the casting track.
constexpr engine::Color kBarBack{0.05f, 0.08f, 0.12f, 0.85f};
// Mostly transparent, so that the bar stays readable through the band laid on it.
constexpr engine::Color kBandMark{1.f, 1.f, 1.f, 0.28f};
constexpr engine::Color kHintArrow{1.f, 0.92f, 0.35f, 1.f};

// The casting track: the handle and the target sink towards the ends of a shallow V, as the
// casting slider's target placement expects (its deltaY over the half width of the track).
constexpr float kTrackWidth = 300.f;  // StartFishingSliderController::sliderWidth
// Used for drawing and also copied into the casting controller in Build, as are the other track
// constants, so the picture and the controller's numbers change together.
constexpr float kTargetWidth = 60.f;  // StartFishingSliderController::targetWidth
constexpr float kTrackSink = 28.f;    // StartFishingSliderController::deltaY
// In degrees. The handle has this tilt at x = 120 either side of the centre, which is as far as a
// target 60 wide can go inside a track 300 wide. The handle itself runs on to 150 and tilts to
// 31.25 there.
constexpr float kTrackTilt = 25.f;    // StartFishingSliderController::deltaZRot

// Height of the track at x, measured from its centre: zero in the middle and falling evenly to
// both sides. At x = 75 it gives about -12.7 and at the track's end, x = 150, about -25.5; the
// full sink of 28 would be reached at 165, a quarter of the target's width beyond the end.
float TrackY(float x) {
  return -kTrackSink * 2.f * std::abs(x) / (kTrackWidth + kTargetWidth * 0.5f);
}

void Hide(engine::GameObject* object) { object->SetActive(false); }

// Where a block goes on an upright phone, whose narrow screen the wide layout does not fit.
void Upright(engine::GameObject* object, glm::vec2 anchor, glm::vec2 offset,
             std::optional<glm::vec2> size = std::nullopt) {
  // The wide layout's own anchor and position stay as the caller set them; the upright values are
  // stored beside them in the component.
  auto* place = object->AddComponent<engine::ui::UprightPlacement>();
  place->upright = {anchor, offset, size};
}

// A rect spanning a part of its parent given as fractions (a band of a bar).
engine::GameObject* Span(engine::Engine& e, const char* name, engine::GameObject* parent,
                         glm::vec2 from, glm::vec2 to) {
  engine::GameObject* object = e.CreateGameObject(name, parent);
  auto& rect = engine::ui::RectTransform::Of(*object);
  // With the anchors at the fractions and no extra size, the rect is exactly the part between
  // them: 0.4 to 0.7 of a bar 300 high covers 120 to 210. A caller may set sizeDelta afterwards to
  // thicken a span whose two ends coincide, as the band's edge marks do.
  rect.anchorMin = from;
  rect.anchorMax = to;
  rect.sizeDelta = {0.f, 0.f};
  rect.SetAnchoredPosition({0.f, 0.f});
  return object;
}

// One ">" made of two bars; angle turns it (0 points right, 90 up, 180 left).
engine::GameObject* Chevron(UiBuilder& ui, const char* name, engine::GameObject* parent,
                            glm::vec2 at, float angle, float size) {
  engine::GameObject* chevron = ui.Rect(name, parent, a::kCenter, at, {size, size});
  // The turn is applied to the parent, so the two bars below can be laid out for a ">" pointing
  // right whatever the angle.
  engine::ui::RectTransform::Of(*chevron).SetRotation(angle);
  const float arm = size * 0.75f;
  // 0.354 is half of cos 45°, so each bar's centre lies half its length back along the diagonal
  // from the tip, and the bars meet there. For size 70 the arm is 52.5 and the offset about 18.6,
  // which puts the centres at x = -4.6 and the tip at x = 14.
  const float off = arm * 0.354f;
  for (int side : {1, -1}) {
    auto* bar = ui.Image(side > 0 ? "Upper" : "Lower", chevron, a::kCenter,
                         {-off + size * 0.2f, side * off}, {arm, size * 0.16f}, kHintArrow);
    bar->rectTransform().SetRotation(side > 0 ? -45.f : 45.f);
  }
  return chevron;
}

// Fills a panel with rows of name and weight and returns the component that holds them. The list
// starts 50 below the panel's top to clear the title, so a panel needs 60 more than its rows to
// leave 10 free at the bottom. The panel must already have its final size, because the widths are
// taken from it here.
PlayerTableController* Table(UiBuilder& ui, engine::GameObject* panel, int rows, float rowHeight) {
  const glm::vec2 panelSize = engine::ui::RectTransform::Of(*panel).size();
  engine::GameObject* list =
      ui.Rect("Table", panel, a::kTopLeft, {10.f, -50.f},
              {panelSize.x - 20.f, static_cast<float>(rows) * (rowHeight + 4.f)});
  auto* layout = list->AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = 4.f;
  // Without forced expansion the rows keep the height and width given to them below.
  layout->childForceExpandHeight = false;
  layout->childForceExpandWidth = false;
  auto* table = list->AddComponent<PlayerTableController>();
  table->firstPlayerColor = palette::kTextGold;
  for (int i = 0; i < rows; ++i) {
    engine::GameObject* row = ui.Image("Row" + std::to_string(i), list, a::kTopLeft, {0.f, 0.f},
                                       {panelSize.x - 20.f, rowHeight}, kRowTint)
                                  ->gameObject();
    // The name first and the weight second: the table takes a row's texts in that order.
    // The weight takes its unit in every language: "12.34 фнт" needs the wider column.
    ui.Text("Name", row, a::kLeft, {10.f, 0.f}, {panelSize.x - 160.f, rowHeight}, 24,
            TextAnchor::MiddleLeft);
    ui.Text("Weight", row, a::kRight, {-10.f, 0.f}, {140.f, rowHeight}, 24,
            TextAnchor::MiddleRight);
    // Rows are handed over from top to bottom, so an index in playerRows is also the place on
    // screen.
    table->playerRows.push_back(row);
  }
  return table;
}

}  // namespace

// Creates everything under one root and returns the handles. The band's low and high are fractions
// of the tension bar's height and serve both the drawing and the warning marks. The fishing button
// is connected to match by its address, so match has to be the controller that runs this HUD's
// game.
GameHud GameHud::Build(engine::Engine& e, GameController& match, Band goodBand) {
  UiBuilder ui(e);
  GameHud hud;
  hud.canvas = ui.Canvas("HUD");
  engine::GameObject* root = hud.canvas;

  auto* menu = root->AddComponent<GameMenuController>();
  hud.menu = menu;
  // The click handlers below capture this reference and test it before use, so a click that comes
  // when the menu is gone does nothing.
  engine::Ref<GameMenuController> menuRef = menu;

  // Under everything: the tint of slow motion while a landed fish comes in.
  hud.slowMotionEffect = ui.Image("SlowMotion", root, a::kCenter, {0.f, 0.f}, {1280.f, 720.f},
                                  {0.35f, 0.55f, 0.95f, 0.14f})
                             ->gameObject();
  {
    // Anchoring to the parent's corners with no extra size makes the tint fill the canvas at any
    // resolution; the 1280 by 720 given above no longer counts.
    auto& rect = engine::ui::RectTransform::Of(*hud.slowMotionEffect);
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 1.f};
    rect.sizeDelta = {0.f, 0.f};
  }
  Hide(hud.slowMotionEffect);

  // ---- Score tables, top left. ----------------------------------------------------------
  constexpr float kRow = 36.f;
  // Each row takes 40 with its spacing, and 60 goes to the title and the bottom edge: three rows,
  // for example, would make a panel 180 high.
  engine::GameObject* leaderboard =
      ui.Image("Leaderboard", root, a::kTopLeft, {16.f, -16.f},
               {340.f, 60.f + kTournamentRows * (kRow + 4.f)}, palette::kPanel)
          ->gameObject();
  leaderboard->GetComponent<engine::ui::Image>()->sprite = "panel";
  ui.Label("Title", leaderboard, "scoreTableTitle", a::kTop, {0.f, -6.f}, {320.f, 38.f}, 28,
           TextAnchor::MiddleCenter, palette::kTextGold);
  hud.tournamentTable = Table(ui, leaderboard, kTournamentRows, kRow);

  // Lies in the same corner as the leaderboard and would cover it, so it starts hidden. One row
  // makes it 100 high.
  engine::GameObject* freeBoard = ui.Image("FreeTable", root, a::kTopLeft, {16.f, -16.f},
                                           {340.f, 60.f + (kRow + 4.f)}, palette::kPanel)
                                      ->gameObject();
  freeBoard->GetComponent<engine::ui::Image>()->sprite = "panel";
  ui.Label("Title", freeBoard, "freeTableTitle", a::kTop, {0.f, -6.f}, {320.f, 38.f}, 28,
           TextAnchor::MiddleCenter, palette::kTextGold);
  hud.freeTable = Table(ui, freeBoard, 1, kRow);
  Hide(freeBoard);

  // ---- Clock, top centre. ----------------------------------------------------------------
  engine::GameObject* clock =
      ui.Image("Clock", root, a::kTop, {0.f, -14.f}, {220.f, 96.f}, palette::kPanel)->gameObject();
  clock->GetComponent<engine::ui::Image>()->sprite = "panel";
  ui.Label("Label", clock, "timerLabel", a::kTop, {0.f, -4.f}, {210.f, 30.f}, 22);
  hud.clockText = ui.Text("Time", clock, a::kBottom, {0.f, 6.f}, {210.f, 58.f}, 48,
                          TextAnchor::MiddleCenter, palette::kTextGold);
  // A first text, shown until the running clock replaces it.
  hud.clockText->SetText("3:00");
  // Across a narrow top the score table leaves no room beside it: under help and pause.
  Upright(clock, a::kTopRight, {-16.f, -112.f});

  // ---- Tension bar and its warnings, right edge. -----------------------------------------
  // Between the fishing button below and the pause button above, with room over its top for
  // the caution sign.
  const UiBuilder::Bar tension = ui.ValueBar("TensionBar", root, a::kRight, {-40.f, 65.f},
                                             {46.f, 300.f}, true, kBarBack, engine::colors::green);
  // A child of the bar with the band's fractions as anchors, so it keeps its place if the bar is
  // moved or resized.
  engine::GameObject* band =
      Span(e, "GoodBand", tension.slider->gameObject(), {0.f, goodBand.low}, {1.f, goodBand.high});
  auto* bandImage = band->AddComponent<engine::ui::Image>();
  bandImage->SetColor(kBandMark);
  // The band lies over the bar and is decoration, so it must not catch pointer hits. The same
  // holds for the edge marks below.
  bandImage->raycastTarget = false;
  // Starts the tension at half without telling listeners, as nothing has happened in the game yet.
  tension.slider->SetValueWithoutNotify(0.5f);
  // The band's edges as marks reaching past the bar, and a caution sign over the bar that
  // shows, with a pulse of the bar, while the tension is outside the band.
  engine::GameObject* edges[2] = {};
  // The low edge has to come first: the slot in edges is chosen by order of creation, and the two
  // slots are later handed over as lowEdge and highEdge.
  for (const auto& [name, at] :
       {std::pair{"LowEdge", goodBand.low}, std::pair{"HighEdge", goodBand.high}}) {
    engine::GameObject* edge =
        Span(e, name, tension.slider->gameObject(), {-0.35f, at}, {1.35f, at});
    // On the first pass slot 0 is still null and takes the low edge; on the second it is filled,
    // so the high edge goes to slot 1.
    edges[edges[0] ? 1 : 0] = edge;
    // Both anchors sit at one height, so the span has no height of its own and the 5 is the mark's
    // whole thickness. Across, it runs from -0.35 to 1.35 of a bar 46 wide, about 16 beyond each
    // side.
    engine::ui::RectTransform::Of(*edge).sizeDelta = {0.f, 5.f};
    auto* mark = edge->AddComponent<engine::ui::Image>();
    mark->SetColor(engine::colors::white);
    mark->raycastTarget = false;
  }
  engine::ui::Image* caution = ui.Image("Caution", tension.slider->gameObject(), a::kTop,
                                        {0.f, 40.f}, {52.f, 52.f}, palette::kTextWarning);
  caution->sprite = "circle";
  ui.Text("Sign", caution->gameObject(), a::kCenter, {0.f, 0.f}, {52.f, 52.f}, 38,
          TextAnchor::MiddleCenter, engine::colors::white)
      ->SetText("!");
  Hide(caution->gameObject());
  // Sits on the root rather than on the caution sign it switches, since the sign begins hidden. It
  // gets the same low and high that placed the band, so the warning and the drawing agree.
  auto* marks = root->AddComponent<TensionBandMarks>();
  marks->bar = tension.slider;
  marks->caution = caution->gameObject();
  marks->low = goodBand.low;
  marks->high = goodBand.high;
  marks->bandArea = &engine::ui::RectTransform::Of(*band);
  marks->lowEdge = &engine::ui::RectTransform::Of(*edges[0]);
  marks->highEdge = &engine::ui::RectTransform::Of(*edges[1]);
  hud.bandMarks = marks;

  // Beside the bar's ends: too tight by the top, too slack by the bottom.
  auto* warnHigh = ui.Label("WarningHigh", root, "warningHighTension", a::kRight, {-100.f, 220.f},
                            {460.f, 56.f}, 34, TextAnchor::MiddleRight, palette::kTextWarning);
  // The bar is centred at 65 and is 300 high, so it runs from -85 to 215 about the middle of the
  // screen. That is why the two labels sit at 220 and -50.
  auto* warnLow = ui.Label("WarningLow", root, "warningLowTension", a::kRight, {-100.f, -50.f},
                           {460.f, 56.f}, 34, TextAnchor::MiddleRight, palette::kTextWarning);
  Hide(warnHigh->gameObject());
  // Over the middle, where the player looks: what to do with a fish that fights no more.
  auto* reelPrompt = ui.Label("ReelPrompt", root, "reelPrompt", a::kCenter, {0.f, -120.f},
                              {760.f, 64.f}, 36, TextAnchor::MiddleCenter, palette::kTextGold);
  Hide(reelPrompt->gameObject());
  // Narrower but taller than in the wide layout, which leaves room for the text to wrap.
  Upright(reelPrompt->gameObject(), a::kCenter, {0.f, -120.f}, glm::vec2{680.f, 96.f});
  menu->reelPrompt = reelPrompt->gameObject();
  Hide(warnLow->gameObject());

  // ---- Reel graphic and the fishing button, bottom right. ---------------------------------
  engine::ui::Image* reel = ui.Image("Reel", root, a::kBottomRight, {-280.f, 50.f}, {130.f, 130.f},
                                     {0.75f, 0.78f, 0.82f, 0.95f});
  reel->sprite = "circle";
  // It spins about its own centre.
  reel->rectTransform().pivot = {0.5f, 0.5f};
  // The builder placed the reel by its bottom right corner. With the pivot now in the middle, the
  // position has to move by half the size to keep the graphic where it was: -280 - 65 = -345 and
  // 50 + 65 = 115.
  reel->rectTransform().SetAnchoredPosition({-345.f, 115.f});
  // Hub, spoke and handle are children of the reel and turn with it. The handle sits 46 off the
  // centre, which makes the turning visible on a round disc, and stays inside the disc's radius of
  // 65.
  ui.Image("Hub", reel->gameObject(), a::kCenter, {0.f, 0.f}, {34.f, 34.f},
           {0.3f, 0.32f, 0.36f, 1.f})
      ->sprite = "circle";
  ui.Image("Spoke", reel->gameObject(), a::kCenter, {0.f, 0.f}, {120.f, 12.f},
           {0.4f, 0.42f, 0.46f, 1.f});
  ui.Image("Handle", reel->gameObject(), a::kCenter, {0.f, 46.f}, {26.f, 26.f},
           {0.85f, 0.25f, 0.15f, 1.f})
      ->sprite = "knob";

  engine::ui::Button* fishing =
      ui.Button("FishingButton", root, a::kBottomRight, {-30.f, 30.f}, {220.f, 220.f},
                palette::kButtonGo, "startFishingButton", 34);
  hud.fishingButton = fishing->gameObject();
  // The big round button under the thumb.
  hud.fishingButton->GetComponent<engine::ui::Image>()->sprite = "round";
  // One press reaches the controller by separate calls: this one for the click, and the two
  // connected below for finger down and finger up. Casting by a tap and reeling by a hold both
  // depend on these connections.
  fishing->onClick.Connect(&match, &GameController::OnFishingButtonClick);
  // Space (a gamepad's A) works the button as a finger does: tap to cast, hold to reel.
  hud.fishingButton->AddComponent<engine::ui::KeyButton>()->key = "Space";
  auto* hold = hud.fishingButton->AddComponent<engine::ui::PointerTrigger>();
  hold->onPointerDown.Connect(&match, &GameController::OnFishingButtonDown);
  hold->onPointerUp.Connect(&match, &GameController::OnFishingButtonUp);

  // ---- Look stick, bottom left. ----------------------------------------------------------
  engine::ui::Image* stickBase = ui.Image("Joystick", root, a::kBottomLeft, {40.f, 40.f},
                                          {220.f, 220.f}, {1.f, 1.f, 1.f, 0.18f});
  // The base has to receive pointer hits, because the stick component sits on this object and is
  // worked by touching it.
  stickBase->raycastTarget = true;
  stickBase->sprite = "circle";
  hud.joystick = stickBase->gameObject();
  engine::ui::Image* knob =
      ui.Image("Knob", hud.joystick, a::kCenter, {0.f, 0.f}, {90.f, 90.f}, {1.f, 1.f, 1.f, 0.55f});
  knob->sprite = "knob";
  auto* stick = hud.joystick->AddComponent<engine::ui::Joystick>();
  stick->handle = &knob->rectTransform();
  // Small movements around the centre count as no input, so a resting thumb does not turn the
  // view.
  stick->deadZone = 0.08f;

  // ---- Casting slider, bottom centre. ----------------------------------------------------
  engine::GameObject* casting =
      ui.Rect("CastingSlider", root, a::kBottom, {0.f, 150.f}, {360.f, 110.f});
  engine::GameObject* track =
      ui.Rect("Track", casting, a::kCenter, {0.f, 10.f}, {kTrackWidth, 60.f});
  // Each arm of the track runs from the centre to one end, 150 across and about 25.5 down, which
  // makes it about 152.1 long with a tilt of about 9.6 degrees. The factor 57.29578 turns radians
  // into degrees.
  const float armLength = std::hypot(kTrackWidth * 0.5f, TrackY(kTrackWidth * 0.5f));
  const float armTilt = std::atan2(-TrackY(kTrackWidth * 0.5f), kTrackWidth * 0.5f) * 57.29578f;
  for (int side : {-1, 1}) {
    // An image is placed by its middle, so an arm that covers half the track is centred a quarter
    // of the width out, at x = 75 or -75. Opposite tilts then let the two arms meet at the top in
    // the centre.
    const float x = side * kTrackWidth * 0.25f;
    auto* arm = ui.Image(side < 0 ? "LeftArm" : "RightArm", track, a::kCenter, {x, TrackY(x)},
                         {armLength, 16.f}, kBarBack);
    arm->rectTransform().SetRotation(side < 0 ? armTilt : -armTilt);
  }
  auto* target = ui.Image("Target", track, a::kCenter, {0.f, 0.f}, {kTargetWidth, 26.f},
                          {0.2f, 0.85f, 0.35f, 0.9f});
  target->sprite = "panel";
  // Starts at the left end, where the clip below puts it at t = 0. TrackY is the same on both
  // sides, so the positive half width serves here.
  auto* handle =
      ui.Image("Handle", track, a::kCenter, {-kTrackWidth * 0.5f, TrackY(kTrackWidth * 0.5f)},
               {14.f, 44.f}, engine::colors::white);
  // Not interactable, because the handle is moved by the clip and not dragged by the player.
  auto* trackSlider = track->AddComponent<engine::ui::Slider>();
  trackSlider->interactable = false;
  auto* slideAnim = casting->AddComponent<engine::LegacyAnimation>();
  // The handle must wait until a cast starts, not run as soon as the object is active.
  slideAnim->playAutomatically = false;
  // The clip lives in the animation and may outlast the image, so it holds a reference it can test
  // instead of a bare pointer.
  engine::Ref<engine::ui::Image> handleRef = handle;
  // Carries the handle from the left end to the right as t goes from 0 to 1, keeping it on the
  // track and leaning with it. At t = 0.5 it is in the centre, level; at t = 0.75 it is at x = 75,
  // about 12.7 down and turned by -15.6 degrees.
  slideAnim->AddClip("SliderMove", 1.f, [handleRef](float t) {
    engine::ui::Image* h = handleRef.get();
    if (!h) return;
    const float x = t * kTrackWidth - kTrackWidth * 0.5f;
    h->rectTransform().SetAnchoredPosition({x, TrackY(x)});
    h->rectTransform().SetRotation(-kTrackTilt * 2.f * x / (kTrackWidth - kTargetWidth));
  });
  // Sits on the outer object, not on the track, so that it stays active while the track is hidden.
  auto* castingController = casting->AddComponent<StartFishingSliderController>();
  castingController->slider = trackSlider;
  castingController->anim = slideAnim;
  castingController->targetImage = target;
  // These four have to match what the track above was drawn with; otherwise the controller would
  // place the target off the visible track.
  castingController->sliderWidth = kTrackWidth;
  castingController->targetWidth = kTargetWidth;
  castingController->deltaY = kTrackSink;
  castingController->deltaZRot = kTrackTilt;
  castingController->sliderSpeed = 0.9f;
  hud.castingSlider = castingController;
  // Above the reel and the fishing button, which fill the bottom of a narrow screen.
  Upright(casting, a::kBottom, {0.f, 300.f});
  // Hides the arms, target and handle together, while the animation and the controller on the
  // parent remain active.
  Hide(track);

  // ---- The hooked fish's health bar and marker, following the bobber. ---------------------
  const UiBuilder::Bar health =
      ui.ValueBar("FishHealth", root, a::kBottomLeft, {0.f, 0.f}, {170.f, 18.f}, false, kBarBack,
                  {0.95f, 0.3f, 0.25f, 1.f});
  // The maximum is raised before the value is set, so that 100 is already inside the range when it
  // arrives.
  health.slider->SetMaxValue(100.f);
  health.slider->SetValueWithoutNotify(100.f);
  // The pivot at the bar's centre, so that the bar sits over the bobber rather than beside it.
  engine::ui::RectTransform::Of(*health.slider->gameObject()).pivot = {0.5f, 0.f};
  hud.fishHealth = health.slider;
  // Its left edge is 30 outside the bar and it is 24 wide, which leaves a gap of 6 before the bar
  // begins.
  hud.fishState = ui.Image("StateIcon", health.slider->gameObject(), a::kLeft, {-30.f, 0.f},
                           {24.f, 24.f}, engine::colors::red);
  hud.fishState->sprite = "dot";
  hud.fishMarker = ui.Image("Marker", health.slider->gameObject(), a::kBottom, {0.f, -14.f},
                            {18.f, 18.f}, {1.f, 1.f, 1.f, 0.8f})
                       ->gameObject();
  // An eighth of a turn makes the square read as a diamond under the bar.
  engine::ui::RectTransform::Of(*hud.fishMarker).SetRotation(45.f);
  // The state icon and the marker are children of the bar and disappear with it.
  Hide(health.slider->gameObject());

  // ---- Swipe hints, centre. --------------------------------------------------------------
  engine::GameObject* hints = ui.Rect("SwipeHints", root, a::kCenter, {0.f, 40.f}, {600.f, 260.f});
  auto* swipes = hints->AddComponent<Swipes>();
  // The angle is in degrees, as Chevron takes it, and also gives the direction in which the arrows
  // are lined up. Left and right share one text.
  struct HintLook {
    const char* name;
    float angle;
    const char* key;
  };
  // This order fixes the positions in swipes->swipes: left is 0, right 1, up 2. Reordering the
  // list would change which hint stands at which index.
  for (const HintLook& look :
       {HintLook{"Left", 180.f, "swipeHintSide"}, HintLook{"Right", 0.f, "swipeHintSide"},
        HintLook{"Up", 90.f, "swipeHintUp"}}) {
    engine::GameObject* hint = ui.Stretch(look.name, hints);
    // A step of 60 in the direction of the swipe; for "Up" this is (0, 60) to within rounding.
    const glm::vec2 step =
        glm::vec2(std::cos(look.angle / 57.29578f), std::sin(look.angle / 57.29578f)) * 60.f;
    // With i - 1 running from -1 to 1 the arrows lie evenly around (0, 30). For "Up" they are at
    // heights -30, 30 and 90, and the lowest still clears the text at the bottom of the area.
    for (int i = 0; i < 3; ++i)
      Chevron(ui, ("Arrow" + std::to_string(i)).c_str(), hint,
              glm::vec2(0.f, 30.f) + step * static_cast<float>(i - 1), look.angle, 70.f);
    ui.Label("Text", hint, look.key, a::kBottom, {0.f, 0.f}, {600.f, 48.f}, 32);
    swipes->swipes.push_back(hint);
  }
  swipes->standardDuration = 2.5f;
  hud.swipes = swipes;

  // ---- Short pop-up texts by id, above the centre. ---------------------------------------
  engine::GameObject* popups = ui.Rect("Popups", root, a::kCenter, {0.f, 170.f}, {900.f, 90.f});
  struct PopupLook {
    int id;
    const char* key;
    engine::Color color;
  };
  // The table is sized before the loop because texts are stored by index. Ids 2, 3 and 4 have no
  // text and stay null, so a reader must test an entry before using it. The highest id is 8; a
  // larger one needs a longer table.
  menu->poppupTextGOs.assign(9, nullptr);
  for (const PopupLook& look : {PopupLook{0, "popupNoFish", palette::kText},
                                PopupLook{1, "popupFishCaught", palette::kTextGold},
                                PopupLook{5, "popupStrike", palette::kButtonWarm},
                                PopupLook{6, "popupPerfectThrow", palette::kTextGold},
                                PopupLook{7, "popupExcellentSwipe", {0.4f, 1.f, 0.45f, 1.f}},
                                PopupLook{8, "popupWrongSwipe", palette::kTextWarning}}) {
    // The texts share one spot, so two shown together would overlap.
    auto* text = ui.Label("Popup" + std::to_string(look.id), popups, look.key, a::kCenter,
                          {0.f, 0.f}, {900.f, 90.f}, 56, TextAnchor::MiddleCenter, look.color);
    text->fontStyle = engine::ui::FontStyle::Bold;
    // Less wide and taller for an upright screen, so a long message can take two lines at this
    // size.
    Upright(text->gameObject(), a::kCenter, {0.f, 0.f}, glm::vec2{680.f, 140.f});
    Hide(text->gameObject());
    menu->poppupTextGOs[static_cast<std::size_t>(look.id)] = text->gameObject();
  }

  // ---- The caught fish's card, left. -----------------------------------------------------
  // Between the score table above and the look stick below, clear of both.
  engine::GameObject* card =
      ui.Image("FishCard", root, a::kLeft, {16.f, -8.f}, {340.f, 160.f}, palette::kPanel)
          ->gameObject();
  card->GetComponent<engine::ui::Image>()->sprite = "panel";
  // The controller sits on the card itself, so a caller that has hud.fishCard can reach both the
  // texts and the object to show.
  auto* cardInfo = card->AddComponent<FishInfoController>();
  cardInfo->fishNameText = ui.Text("Name", card, a::kTop, {0.f, -8.f}, {320.f, 50.f}, 36,
                                   TextAnchor::MiddleCenter, palette::kTextGold);
  // The weight carries its unit ("12.3 фнт"): the label gives it the room.
  ui.Label("WeightLabel", card, "fishCardWeight", a::kBottomLeft, {14.f, 20.f}, {110.f, 60.f}, 24,
           TextAnchor::MiddleLeft);
  // The label takes 110 and the weight 200; with a margin of 14 on each side that is 338 of the
  // card's 340, so neither can grow without the other giving way.
  cardInfo->fishWeightText = ui.Text("Weight", card, a::kBottomRight, {-14.f, 20.f}, {200.f, 60.f},
                                     40, TextAnchor::MiddleRight);
  hud.fishCard = cardInfo;
  Hide(card);

  // ---- Pause, top right. -----------------------------------------------------------------
  engine::ui::Button* pause = ui.Button("PauseButton", root, a::kTopRight, {-16.f, -16.f},
                                        {84.f, 84.f}, palette::kPanel, "", 36);
  // Two capital letters stand for the pause sign, so this caption is set directly and not looked
  // up as a translated text.
  UiBuilder::CaptionOf(*pause)->SetText("II");
  pause->onClick.Connect(menu, &GameMenuController::OnPauseButtonClick);

  // Room between Resume and Menu for the settings' button.
  const UiBuilder::Modal pausePanel = ui.MakeModal("PausePanel", root, {520.f, 430.f});
  // Handed out so that further controls can be added to the box from outside.
  hud.pauseBox = pausePanel.box;
  ui.Label("Title", pausePanel.box, "pauseTitle", a::kTop, {0.f, -24.f}, {480.f, 64.f}, 48,
           TextAnchor::MiddleCenter, palette::kTextGold);
  // Resume calls the same handler as the pause button, so that handler has to work in both
  // directions.
  ui.Button("ResumeButton", pausePanel.box, a::kCenter, {0.f, 50.f}, {320.f, 76.f},
            palette::kButtonGo, "resumeButton", 32)
      ->onClick.Connect(menu, &GameMenuController::OnPauseButtonClick);
  // In a box 430 high this button's top is at -109 from the centre and Resume's bottom at 12. The
  // gap of 121 takes another button 76 high with about 22 to spare above and below.
  ui.Button("MenuButton", pausePanel.box, a::kBottom, {0.f, 30.f}, {320.f, 76.f}, palette::kButton,
            "menuButton", 32)
      ->onClick.Connect([menuRef] {
        if (auto* m = menuRef.get()) m->LoadScene("Menu");
      });
  // The root is hidden rather than the box, which takes the whole modal away.
  Hide(pausePanel.root);

  // ---- End of the match. -----------------------------------------------------------------
  const UiBuilder::Modal endPanel = ui.MakeModal("EndPanel", root, {620.f, 440.f});
  ui.Label("Title", endPanel.box, "endGameTitle", a::kTop, {0.f, -22.f}, {580.f, 66.f}, 50,
           TextAnchor::MiddleCenter, palette::kTextGold);
  ui.Label("PlaceLabel", endPanel.box, "endGamePlace", a::kCenter, {-130.f, 80.f}, {260.f, 60.f},
           32, TextAnchor::MiddleLeft);
  auto* placeText = ui.Text("PlaceText", endPanel.box, a::kCenter, {130.f, 80.f}, {260.f, 60.f}, 44,
                            TextAnchor::MiddleRight);
  ui.Label("RewardLabel", endPanel.box, "endGameReward", a::kCenter, {-130.f, 10.f}, {260.f, 60.f},
           32, TextAnchor::MiddleLeft);
  auto* rewardText = ui.Text("RewardText", endPanel.box, a::kCenter, {130.f, 10.f}, {260.f, 60.f},
                             44, TextAnchor::MiddleRight, palette::kTextGold);
  // Shares the bottom row with Menu: two buttons 270 wide, centred 150 either side of the middle,
  // leave 30 between them.
  engine::ui::Button* nextLevel =
      ui.Button("NextLevelButton", endPanel.box, a::kBottom, {-150.f, 34.f}, {270.f, 80.f},
                palette::kButtonGo, "nextLevelButton", 32);
  nextLevel->onClick.Connect(menu, &GameMenuController::OnNextLevelButtonClick);
  // Hidden on its own as well as through the panel, so showing the end panel does not bring it up.
  // The menu controller gets it separately and has to switch it on.
  Hide(nextLevel->gameObject());
  ui.Button("MenuButton", endPanel.box, a::kBottom, {150.f, 34.f}, {270.f, 80.f}, palette::kButton,
            "menuButton", 32)
      ->onClick.Connect([menuRef] {
        if (auto* m = menuRef.get()) m->LoadScene("Menu");
      });
  Hide(endPanel.root);

  // ---- The offer to skip a level lost again and again. -----------------------------------
  const UiBuilder::Modal continueOffer = ui.MakeModal("ContinueOffer", root, {640.f, 320.f});
  ui.Label("Text", continueOffer.box, "loseContinueText", a::kTop, {0.f, -24.f}, {590.f, 130.f},
           32);
  ui.Button("SkipButton", continueOffer.box, a::kBottom, {-150.f, 30.f}, {270.f, 80.f},
            palette::kButtonWarm, "loseContinueButton", 30)
      ->onClick.Connect(menu, &GameMenuController::OnAutoCompleteButtonClick);
  // The close button puts away just this offer, so it needs the modal's root and not the menu
  // controller.
  engine::Ref<engine::GameObject> continueRef = continueOffer.root;
  ui.Button("CloseButton", continueOffer.box, a::kBottom, {150.f, 30.f}, {270.f, 80.f},
            palette::kButton, "closeButton", 30)
      ->onClick.Connect([continueRef] {
        if (auto* o = continueRef.get()) o->SetActive(false);
      });
  Hide(continueOffer.root);

  // ---- The offer to sell the fish just landed. -------------------------------------------
  const UiBuilder::Modal sale = ui.MakeModal("SaleOffer", root, {600.f, 300.f});
  auto* saleText = ui.Text("Text", sale.box, a::kTop, {0.f, -20.f}, {560.f, 160.f}, 34);
  engine::ui::Button* sell = ui.Button("SellButton", sale.box, a::kBottom, {0.f, 30.f},
                                       {300.f, 84.f}, palette::kButtonGo, "sellButton", 34);
  Hide(sale.root);
  // Placed on the root because the panel it opens starts hidden. The sell button is given no
  // handler here; it is passed to this component instead.
  auto* offer = root->AddComponent<SellFishPoppup>();
  offer->sellFishGO = sale.root;
  offer->Text = saleText;
  offer->sellButton = sell;
  // Long enough for the catch to sink in, short enough to come well inside the match.
  offer->waitingTime = 2.5f;
  hud.saleOffer = offer;

  // ---- The first match's lesson and the help button that brings it back. ------------------
  hud.tutorial = BuildTutorial(ui, root);

  // ---- The message box, over everything. -------------------------------------------------
  hud.poppupController = BuildMessageBox(ui, root);

  // Each panel takes the keyboard and a gamepad while it is up (Enter or A presses, the
  // arrows choose); the rest of the time the keys are the game's.
  for (engine::GameObject* panel :
       {pausePanel.root, endPanel.root, continueOffer.root, sale.root,
        root->transform().Find("MessageBox") ? &root->transform().Find("MessageBox")->gameObject()
                                             : nullptr})
    if (panel) panel->AddComponent<engine::ui::FocusNavigator>();

  // ---- The HUD hub's references. ---------------------------------------------------------
  menu->PauseUI = pausePanel.root;
  // From here the controller receives the objects it shows, hides and fills in. They are set after
  // the widgets exist, so code that reads these fields must not run before Build reaches this
  // point.
  menu->EndGameUI = endPanel.root;
  menu->warningLowTension = warnLow->gameObject();
  menu->warningHighTension = warnHigh->gameObject();
  menu->tournamentTimer = clock;
  menu->tounamentContenders = leaderboard;
  menu->PlaceText = placeText;
  menu->RewardText = rewardText;
  menu->NextLevelButtonGO = nextLevel->gameObject();
  // The two modes get different kinds of object: here the list inside the leaderboard, whose panel
  // is passed as tounamentContenders, but for free fishing the whole board with its title.
  menu->PlayerTableForCompetition = hud.tournamentTable->gameObject();
  menu->PlayerTableForFreeFishing = freeBoard;
  menu->rotator = reel->gameObject();
  menu->tensionSlider = tension.slider;
  // The caption alone is passed, so that the button's text can change with the state of the
  // fishing.
  menu->fishingButtonText = UiBuilder::CaptionOf(*fishing);
  menu->swipes = swipes;
  menu->tensionFillZoneImage = tension.fill;
  menu->LoseContinueMenuGO = continueOffer.root;
  // What belongs to playing and has to go when the match ends. The band and the caution sign go
  // with the tension bar as its children, but the two warnings hang on the root and need entries
  // of their own. The clock and score tables are not in the list. HelpButton must already exist
  // under the root, which is why this comes after the tutorial is built.
  for (engine::GameObject* o :
       {hud.fishingButton, reel->gameObject(), hud.joystick, casting, tension.slider->gameObject(),
        warnHigh->gameObject(), warnLow->gameObject(), pause->gameObject(), hints,
        health.slider->gameObject(), popups, &root->transform().Find("HelpButton")->gameObject()})
    menu->DeactiveOnEndObjects.push_back(o);

  root->AddComponent<GameSettings>();
  root->AddComponent<UiClickSounds>();
  root->AddComponent<AmbientBed>();
  // Gets the same two label objects as the menu controller, so the sounds can go by the warnings
  // that are actually on screen.
  auto* warningSounds = root->AddComponent<TensionWarningSounds>();
  warningSounds->warningHigh = warnHigh->gameObject();
  warningSounds->warningLow = warnLow->gameObject();
  // Has to stay last: it works on the finished tree, and a widget added to the root afterwards
  // would keep its right-handed place. The setting is read once here, so this function does not
  // react to a later change.
  if (GameSettings::LeftHanded(e.prefs())) MirrorSides(*root);
  return hud;
}

}  // namespace scenes
