#include "scenes/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadingScreen.h"
#include "scenes/ProfileObjects.h"
#include "scenes/PublisherObjects.h"
#include "scenes/UiBuilder.h"

namespace scenes {

void BuildLoadingScene(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  CreateProfileObjects(e);
  CreatePublisherObjects(e);

  UiBuilder ui(e);
  engine::GameObject* canvas = ui.Canvas("LoadingCanvas");
  ui.Blocker("Background", canvas, {0.06f, 0.16f, 0.26f, 1.f});
  ui.Label("Text", canvas, "loadingText", anchors::kCenter, {0.f, 60.f}, {900.f, 90.f}, 56,
           engine::ui::TextAnchor::MiddleCenter, palette::kTextGold);
  const UiBuilder::Bar bar =
      ui.ValueBar("ProgressBar", canvas, anchors::kCenter, {0.f, -40.f}, {640.f, 34.f}, false,
                  {0.f, 0.f, 0.f, 0.5f}, palette::kButton);
  bar.slider->SetValueWithoutNotify(0.f);

  auto* loading = canvas->AddComponent<LoadingScreen>();
  loading->loadingSlider = bar.slider;
}

}  // namespace scenes
