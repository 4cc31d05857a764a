#include "scenes/PublisherObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ShowADManager.h"
#include "game/ads/TarnAds_Init.h"
#include "game/ads/TarnAds_Show.h"
#include "game/ads/TouchDetection.h"
#include "game/ads/VestaADManager.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/publisher/NativeTestManager.h"
#include "game/publisher/Vesta_BgmManager.h"
#include "game/publisher/Vesta_MusicSetting.h"
#include "game/publisher/Vesta_PausePanelController.h"
#include "game/publisher/Vesta_PausePanelManager.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

constexpr int kOverlayOrder = kPublisherOverlayOrder;
// Between reminders: a player gets one every twenty minutes, the first after half an hour.
constexpr int kHealthTipSeconds = 1200;

void CreateAdWrapper(engine::Engine& e) {
  UiBuilder ui(e);
  engine::GameObject* root = ui.Canvas("TarnAds", kOverlayOrder);
  // The substitute rewarded video of development builds; hidden until one is asked for.
  engine::GameObject* panel = ui.Stretch("AdCanvas", root);
  ui.Blocker("Dim", panel, palette::kDim);
  ui.Image("Box", panel, anchors::kCenter, {0.f, 0.f}, {720.f, 360.f}, palette::kPanelSolid)
      ->sprite = "panel";
  ui.Label("Title", panel, "fakeAdTitle", anchors::kCenter, {0.f, 110.f}, {680.f, 60.f}, 40,
           engine::ui::TextAnchor::MiddleCenter, palette::kTextGold);
  ui.Text("FakeMessageText", panel, anchors::kCenter, {0.f, 20.f}, {680.f, 80.f}, 34);
  ui.Button("CloseButton", panel, anchors::kCenter, {0.f, -110.f}, {260.f, 80.f}, palette::kButton,
            "fakeAdClose", 32);
  root->AddComponent<TarnAds_Init>();
  root->AddComponent<TarnAds_Show>();
}

void CreateAdManager(engine::Engine& e) {
  ShowADManager::SetUpAdObject(*e.CreateGameObject("Vesta_ADManager"));
}

void CreateMusic(engine::Engine& e) {
  engine::GameObject* object = e.CreateGameObject("Vesta_BGM Manager");
  object->AddComponent<engine::AudioSource>();
  auto* music = object->AddComponent<Vesta_BgmManager>();
  music->_backGroundMusic = e.System<engine::AudioSystem>().Clip("music");
}

void CreatePausePanels(engine::Engine& e) {
  UiBuilder ui(e);
  engine::GameObject* root = ui.Canvas("Vesta_PausePanelManager", kOverlayOrder + 2);
  // The health reminder: a box in the middle, the game still visible around it.
  engine::GameObject* tip = ui.Stretch("TipPanel", root);
  ui.Blocker("Dim", tip, palette::kDim);
  // Narrow enough for a phone held upright (720 units across), with a margin on each side.
  ui.Image("Box", tip, anchors::kCenter, {0.f, 0.f}, {640.f, 560.f}, palette::kPanelSolid)->sprite =
      "panel";
  engine::ui::Text* tipText =
      ui.Text("TipPanelText", tip, anchors::kCenter, {0.f, 50.f}, {560.f, 320.f}, 40);
  // Kept inside the box on any screen: placed from the middle, not from the screen's bottom.
  engine::ui::Button* tipButton =
      ui.Button("Vesta_TipButton", tip, anchors::kCenter, {0.f, -280.f + 40.f + 37.5f},
                {225.f, 75.f}, palette::kButton, "tipOk", 36);
  // The pause panel: the game stands still under it.
  engine::GameObject* pause = ui.Stretch(Vesta_PausePanelController::PanelName, root);
  ui.Blocker("Dim", pause, palette::kDim);
  engine::ui::Image* picture = ui.Image("Picture", pause, anchors::kCenter, {0.f, 40.f},
                                        {640.f, 360.f}, palette::kPanelSolid);
  picture->sprite = "panel";
  ui.Label("Title", pause, "vestaContinueGame", anchors::kCenter, {0.f, 90.f}, {600.f, 120.f}, 45,
           engine::ui::TextAnchor::MiddleCenter, palette::kTextGold);
  engine::ui::Button* pauseButton =
      ui.Button("Vesta_PauseButton", pause, anchors::kCenter, {0.f, -80.f}, {300.f, 75.f},
                palette::kButtonGo, "vestaContinue", 36);
  pause->AddComponent<Vesta_PausePanelController>();
  // Built hidden: shown, it stops the game.
  pause->SetActive(false);
  tip->SetActive(false);

  auto* manager = root->AddComponent<Vesta_PausePanelManager>();
  manager->TipPanel = tip;
  manager->TipPanelText = tipText;
  manager->TipButton = tipButton;
  manager->PausePanel = pause;
  manager->PauseImage = picture;
  manager->PauseButton = pauseButton;
  manager->宣传图 = {"panel"};
  manager->定时提示 = true;
  manager->TipDelay = kHealthTipSeconds;
}

}  // namespace

void CreatePublisherObjects(engine::Engine& e) {
  if (!Tarn::Utils::LiveInstance(TarnAds_Show::Instance, e)) CreateAdWrapper(e);
  if (!Tarn::Utils::LiveInstance(VestaADManager::_instance, e)) CreateAdManager(e);
  if (!Tarn::Utils::LiveInstance(Vesta_BgmManager::instance, e)) CreateMusic(e);
  if (!Tarn::Utils::LiveInstance(Vesta_PausePanelManager::instance, e)) CreatePausePanels(e);
  if (e.isDevelopmentBuild() && !Tarn::Utils::LiveInstance(TouchDetection::instance, e))
    e.CreateGameObject("TouchDetection")->AddComponent<TouchDetection>();
}

engine::GameObject* BuildMusicSettings(UiBuilder& ui, engine::GameObject* parent,
                                       glm::vec2 offset) {
  engine::GameObject* block =
      ui.Rect("MusicSettings", parent, anchors::kCenter, offset, {kMusicRowWidth, 70.f});
  // The switch: a box that shows a check mark while the music is on.
  engine::ui::Toggle* toggle =
      ui.CheckBox("Vesta_MusicToggle", block, anchors::kLeft, {0.f, 0.f}, 56.f, 34.f);
  ui.Label("Caption", block, "musicTitle", anchors::kLeft, {70.f, 0.f}, {170.f, 56.f}, 30,
           engine::ui::TextAnchor::MiddleLeft);
  const UiBuilder::Bar bar =
      ui.ValueBar("VolumeSlider", block, anchors::kLeft, {240.f, 0.f}, {165.f, 26.f}, false,
                  {0.f, 0.f, 0.f, 0.5f}, palette::kTextGold);
  bar.slider->interactable = true;
  bar.background->raycastTarget = true;
  bar.slider->SetWholeNumbers(true);
  // One line in every language ("Громкость: 10" is the longest): a wrapped value would stand
  // half above the row.
  engine::ui::Text* value = ui.Text("VolumeValue", block, anchors::kRight, {0.f, 0.f},
                                    {160.f, 56.f}, 26, engine::ui::TextAnchor::MiddleLeft);
  value->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  auto* settings = block->AddComponent<Vesta_MusicSetting>();
  settings->_BGMController = toggle;
  settings->_volumeSlider = bar.slider;
  settings->_volumeValue = value;
  return block;
}

void RegisterPublisherTemplates() {
  NativeTestManager::SetTemplate([](engine::Engine& e) {
    UiBuilder ui(e);
    engine::GameObject* root = ui.Canvas("VestaTestCanvas", kOverlayOrder + 1);
    // Slides out from the left edge, half way down.
    engine::GameObject* panel = ui.Rect("Panel", root, anchors::kLeft, {0.f, 0.f}, {5.f, 300.f});
    engine::ui::Image* back =
        ui.Image("Back", panel, anchors::kCenter, {0.f, 0.f}, {0.f, 0.f}, palette::kPanelSolid);
    auto& backRect = engine::ui::RectTransform::Of(*back->gameObject());
    backRect.anchorMin = {0.f, 0.f};
    backRect.anchorMax = {1.f, 1.f};
    backRect.sizeDelta = {0.f, 0.f};
    // Plain text, not a label: the panel writes its own lines into it.
    engine::ui::Text* info =
        ui.Text("Info", panel, anchors::kCenter, {0.f, 0.f}, {280.f, 280.f}, 22);
    info->SetText(
        Tarn::Localization::LocalizationService::Instance().GetTextByKey("testPanelInfo"));
    auto* manager = root->AddComponent<NativeTestManager>();
    manager->_rect = &engine::ui::RectTransform::Of(*panel);
    manager->_infoText = info;
    manager->popSize = 300.f;
    return root;
  });
}

}  // namespace scenes
