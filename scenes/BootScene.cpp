#include "scenes/BootScene.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/LiveInstance.h"
#include "game/publisher/Vesta_CanvasController.h"
#include "game/publisher/Vesta_PausePanelController.h"
#include "game/settings/GameSettings.h"
#include "scenes/ProfileObjects.h"
#include "scenes/PublisherObjects.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

// Keeps a bottom-anchored strip as wide as the screen less a margin on each side, so a tall
// phone screen gets the whole line inside it instead of a 1280-wide line cut at both edges.
void SpanTheWidth(engine::GameObject& object, float margin) {
  auto& rect = engine::ui::RectTransform::Of(object);
  rect.anchorMin.x = 0.f;
  rect.anchorMax.x = 1.f;
  rect.sizeDelta.x = -2.f * margin;
}

void BuildBootCanvas(engine::Engine& e) {
  namespace a = anchors;
  using engine::ui::TextAnchor;
  UiBuilder ui(e);
  engine::GameObject* canvas = ui.Canvas("Vesta_Canvas", kPublisherOverlayOrder + 3);

  engine::GameObject* home = ui.Stretch("HomePanel", canvas);
  ui.Blocker("Background", home, {0.06f, 0.22f, 0.36f, 1.f});
  SpanTheWidth(
      *ui.Image("Water", home, a::kBottom, {0.f, 0.f}, {1280.f, 180.f}, {0.08f, 0.36f, 0.52f, 1.f})
           ->gameObject(),
      0.f);
  // The game's name, the same in every language.
  engine::ui::Text* title = ui.Text("Title", home, a::kTop, {0.f, -80.f}, {640.f, 150.f}, 120,
                                    TextAnchor::MiddleCenter, palette::kTextGold);
  title->SetText("Fishing");
  title->fontStyle = engine::ui::FontStyle::Bold;
  // Start and the music row stand well clear of the water strip (180 high) on a wide screen.
  engine::ui::Button* start = ui.Button("StartButton", home, a::kCenter, {0.f, 30.f},
                                        {380.f, 110.f}, palette::kButtonGo, "bootStart", 46);
  BuildMusicSettings(ui, home, {0.f, -75.f});
  // Two lines' room: the Russian notice needs both on a phone held upright.
  engine::ui::Text* notice =
      ui.Label("Notice", home, "bootNotice", a::kBottom, {0.f, 45.f}, {1100.f, 90.f}, 24,
               TextAnchor::MiddleCenter, {0.85f, 0.92f, 1.f, 1.f});
  SpanTheWidth(*notice->gameObject(), 40.f);

  engine::GameObject* loading = ui.Stretch("LoadingPanel", canvas);
  ui.Blocker("Background", loading, {0.06f, 0.16f, 0.26f, 1.f});
  ui.Label("Text", loading, "loadingText", a::kCenter, {0.f, 60.f}, {900.f, 90.f}, 56,
           TextAnchor::MiddleCenter, palette::kTextGold);
  const UiBuilder::Bar bar =
      ui.ValueBar("LoadingSlider", loading, a::kCenter, {0.f, -40.f}, {640.f, 34.f}, false,
                  {0.f, 0.f, 0.f, 0.5f}, palette::kButton);
  bar.slider->SetValueWithoutNotify(0.f);
  loading->SetActive(false);

  // The first thing a player sees of the game: a welcome, with the publisher's interstitials.
  engine::GameObject* pause = ui.Stretch("PausePanel", canvas);
  ui.Blocker("Dim", pause, palette::kDim);
  // 640 across, so it keeps a margin on a phone held upright.
  engine::GameObject* box =
      ui.Image("Box", pause, a::kCenter, {0.f, 0.f}, {640.f, 380.f}, palette::kPanelSolid)
          ->gameObject();
  box->GetComponent<engine::ui::Image>()->sprite = "panel";
  engine::ui::Text* info = ui.Text("Info", box, a::kCenter, {0.f, 60.f}, {580.f, 160.f}, 42);
  engine::ui::Button* resume =
      ui.Button("Vesta_ContinueButton", box, a::kBottom, {0.f, 63.f + 37.5f}, {300.f, 75.f},
                palette::kButtonGo, "vestaContinue", 36);
  engine::Ref<engine::GameObject> pauseRef = pause;
  resume->onClick.Connect([pauseRef] {
    if (auto* p = pauseRef.get()) p->SetActive(false);
  });
  pause->AddComponent<Vesta_PausePanelController>();
  // Built hidden: shown, it stops the game.
  pause->SetActive(false);

  // Keyboard and gamepad players get past the first screen and the welcome without a pointer.
  home->AddComponent<engine::ui::FocusNavigator>();
  pause->AddComponent<engine::ui::FocusNavigator>();

  // The player's volume and text size from the first screen on.
  canvas->AddComponent<GameSettings>();
  auto* controller = canvas->AddComponent<Vesta_CanvasController>();
  controller->HomePanel = home;
  controller->LoadingPanel = loading;
  controller->PausePanel = pause;
  controller->StartButton = start;
  controller->LoadingSlider = bar.slider;
  controller->_infoText = info;
}

}  // namespace

void BuildBootScene(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  CreateProfileObjects(e);
  CreatePublisherObjects(e);
  if (!Tarn::Utils::LiveInstance(Vesta_CanvasController::instance, e)) BuildBootCanvas(e);
}

}  // namespace scenes
