#include "scenes/PublisherObjects.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ShowADManager.h"
#include "game/ads/TarnAds_Init.h"
#include "game/ads/TarnAds_Show.h"
#include "game/ads/TouchDetection.h"
#include "game/ads/VestaADManager.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/publisher/NativeTestManager.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

// Above every scene's UI: the overlays of the publisher kit cover the game.
constexpr int kOverlayOrder = 32000;

void CreateAdWrapper(engine::Engine& e) {
  UiBuilder ui(e);
  engine::GameObject* root = ui.Canvas("TarnAds", kOverlayOrder);
  // The substitute rewarded video of development builds; hidden until one is asked for.
  engine::GameObject* panel = ui.Stretch("AdCanvas", root);
  ui.Blocker("Dim", panel, palette::kDim);
  ui.Image("Box", panel, anchors::kCenter, {0.f, 0.f}, {720.f, 360.f}, palette::kPanelSolid)->sprite = "panel";
  ui.Label("Title", panel, "fakeAdTitle", anchors::kCenter, {0.f, 110.f}, {680.f, 60.f}, 40,
           engine::ui::TextAnchor::MiddleCenter, palette::kTextGold);
  ui.Text("FakeMessageText", panel, anchors::kCenter, {0.f, 20.f}, {680.f, 80.f}, 34);
  ui.Button("CloseButton", panel, anchors::kCenter, {0.f, -110.f}, {260.f, 80.f}, palette::kButton,
            "fakeAdClose", 32);
  root->AddComponent<TarnAds_Init>();
  root->AddComponent<TarnAds_Show>();
}

void CreateAdManager(engine::Engine& e) {
  engine::GameObject* object = e.CreateGameObject("Vesta_ADManager");
  object->AddComponent<VestaADManager>()->Reset();
}

}  // namespace

void CreatePublisherObjects(engine::Engine& e) {
  if (!Tarn::Utils::LiveInstance(TarnAds_Show::Instance, e)) CreateAdWrapper(e);
  if (!Tarn::Utils::LiveInstance(VestaADManager::_instance, e)) CreateAdManager(e);
  if (e.isDevelopmentBuild() && !Tarn::Utils::LiveInstance(TouchDetection::instance, e))
    e.CreateGameObject("TouchDetection")->AddComponent<TouchDetection>();
}

void RegisterPublisherTemplates() {
  NativeTestManager::SetTemplate([](engine::Engine& e) {
    UiBuilder ui(e);
    engine::GameObject* root = ui.Canvas("VestaTestCanvas", kOverlayOrder + 1);
    // Slides out from the left edge, half way down.
    engine::GameObject* panel = ui.Rect("Panel", root, anchors::kLeft, {0.f, 0.f}, {5.f, 300.f});
    engine::ui::Image* back = ui.Image("Back", panel, anchors::kCenter, {0.f, 0.f}, {0.f, 0.f}, palette::kPanelSolid);
    auto& backRect = engine::ui::RectTransform::Of(*back->gameObject());
    backRect.anchorMin = {0.f, 0.f};
    backRect.anchorMax = {1.f, 1.f};
    backRect.sizeDelta = {0.f, 0.f};
    // Plain text, not a label: the panel writes its own lines into it.
    engine::ui::Text* info = ui.Text("Info", panel, anchors::kCenter, {0.f, 0.f}, {280.f, 280.f}, 22);
    info->SetText(Tarn::Localization::LocalizationService::Instance().GetTextByKey("testPanelInfo"));
    auto* manager = root->AddComponent<NativeTestManager>();
    manager->_rect = &engine::ui::RectTransform::Of(*panel);
    manager->_infoText = info;
    manager->popSize = 300.f;
    return root;
  });
}

}  // namespace scenes
