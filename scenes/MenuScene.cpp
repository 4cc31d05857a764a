#include "scenes/MenuScene.h"

#include <optional>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitCanvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UprightPlacement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/MenuController.h"
#include "game/match/controller/PoppupController.h"
#include "game/menu/MenuPanels.h"
#include "game/foundation/LiveInstance.h"
#include "game/profile/PlayerData.h"
#include "game/publisher/Vesta_CanvasController.h"
#include "game/rewards/DailyRewardScript.h"
#include "scenes/AchievementTracking.h"
#include "scenes/MessageBox.h"
#include "scenes/ProfileObjects.h"
#include "scenes/PublisherObjects.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/LocationScreens.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/RewardPanels.h"
#include "scenes/menu/PublisherPanels.h"
#include "scenes/menu/GearShopScreen.h"
#include "scenes/menu/SettingsScreen.h"
#include "scenes/menu/ShopScreen.h"
#include "scenes/menu/MenuDressing.h"

namespace scenes {

namespace a = anchors;
using engine::ui::TextAnchor;

namespace {

constexpr glm::vec2 kSideButton{250.f, 72.f};

// The main screen: the two modes, the shop, the video offers, and the bars other panels use.
void BuildMainScreen(UiBuilder& ui, MenuSceneParts& menu) {
  MenuController* controller = menu.controller;
  MenuPanels* panels = menu.panels;
  engine::GameObject* screen = menu.mainScreen;
  // Either mode goes on to the location list (its message box first).
  auto chooseMode = [controller, panels](bool free) {
    controller->SetFreeFishing(free);
    panels->Show(panels->Find(kLocationScreen));
  };

  ui.Label("ModeTitle", screen, "chooseModeTitle", a::kCenter, {0.f, 150.f}, {700.f, 60.f}, 40);
  ui.Button("TournamentButton", screen, a::kCenter, {0.f, 60.f}, {420.f, 100.f}, palette::kButtonGo,
            "menuTournament", 40)
      ->onClick.Connect([chooseMode] { chooseMode(false); });
  ui.Button("FreeFishingButton", screen, a::kCenter, {0.f, -55.f}, {420.f, 100.f},
            palette::kButtonWarm, "menuFreeFishing", 40)
      ->onClick.Connect([chooseMode] { chooseMode(true); });
  // The shop opens on its first tab.
  ui.Button("ShopButton", screen, a::kCenter, {0.f, -165.f}, {420.f, 90.f}, palette::kButton,
            "menuShop", 36)
      ->onClick.Connect([panels] { ShowShopOnItsFirstTab(*panels); });

  // Buttons of other panels stack down the left edge, below the title's height.
  engine::GameObject* side =
      ui.Rect("SideBar", screen, a::kTopLeft, {24.f, -150.f}, {kSideButton.x, 480.f});
  auto* column = side->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 14.f;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  menu.sideBar = side;

  engine::GameObject* bottom =
      ui.Rect("BottomBar", screen, a::kBottom, {0.f, 24.f}, {1000.f, 80.f});
  auto* row = bottom->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 20.f;
  row->childAlignment = TextAnchor::MiddleCenter;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  menu.bottomBar = bottom;

  // An upright phone shows the canvas at little more than half size: there the blocks take one
  // column down the screen's height and grow to be read and pressed at a thumb's length.
  struct Column {
    const char* path;
    glm::vec2 anchor;
    glm::vec2 offset;
    float scale;
    std::optional<glm::vec2> size = std::nullopt;
  };
  for (const Column& c :
       {Column{"Title", a::kTop, {0.f, -40.f}, 1.6f},
        Column{"ModeTitle", a::kCenter, {0.f, 560.f}, 1.5f},
        Column{"TournamentButton", a::kCenter, {0.f, 420.f}, 1.5f},
        Column{"FreeFishingButton", a::kCenter, {0.f, 240.f}, 1.5f},
        Column{"ShopButton", a::kCenter, {0.f, 65.f}, 1.5f},
        Column{"SideBar", a::kCenter, {0.f, -420.f}, 1.5f},
        // Only as wide as its two offers, so that they grow to be read.
        Column{"BottomBar", a::kBottom, {0.f, 60.f}, 1.5f, glm::vec2{720.f, 80.f}}})
    if (engine::Transform* block = screen->transform().Find(c.path))
      block->gameObject().AddComponent<engine::ui::UprightPlacement>()->upright = {
          c.anchor, c.offset, c.size, c.scale};

  AddBottomBarButton(ui, menu, "CoinVideoButton", "addCoinButton", 420.f)
      ->onClick.Connect(controller, &MenuController::AddCoin);
  engine::ui::Button* earn = AddBottomBarButton(ui, menu, "EarnButton", "earnButton", 260.f);
  earn->onClick.Connect(controller, &MenuController::OnEarnButtonClick);
  controller->EarnButtons.push_back(earn);
}

// The publisher's welcome, a new profile's greeting and the day's reward each open alone, in
// that order: laid over each other, the translucent boxes mixed their texts.
void BuildOpeningOrder(MenuSceneParts& menu) {
  engine::Engine& e = menu.canvas->engine();
  menu.controller->isPublisherPanelUp = [&e] {
    const Vesta_CanvasController* boot =
        Tarn::Utils::LiveInstance(Vesta_CanvasController::instance, e);
    if (!boot) return false;
    for (const engine::Ref<engine::GameObject>* panel :
         {&boot->HomePanel, &boot->LoadingPanel, &boot->PausePanel})
      if (panel->get() && panel->get()->activeInHierarchy()) return true;
    return false;
  };
  auto* daily = e.FindObjectOfType<Tarn::Plugins::DailyReward::DailyRewardScript>();
  if (!daily || !daily->showAtStart) return;
  daily->showAtStart = false;
  menu.controller->openingDelay = daily->showDelay;
  menu.controller->afterOpening =
      [ref = engine::Ref<Tarn::Plugins::DailyReward::DailyRewardScript>(daily)] {
        if (auto* d = ref.get()) d->CheckAndShow();
      };
}

}  // namespace

engine::ui::Button* AddSideBarButton(UiBuilder& ui, MenuSceneParts& menu, std::string name,
                                     std::string_view captionKey) {
  return ui.Button(std::move(name), menu.sideBar, a::kTopLeft, {0.f, 0.f}, kSideButton,
                   palette::kButton, captionKey, 28);
}

engine::ui::Button* AddBottomBarButton(UiBuilder& ui, MenuSceneParts& menu, std::string name,
                                       std::string_view captionKey, float width) {
  return ui.Button(std::move(name), menu.bottomBar, a::kCenter, {0.f, 0.f}, {width, 76.f},
                   palette::kButtonWarm, captionKey, 28);
}

engine::GameObject* AddMenuScreen(UiBuilder& ui, MenuSceneParts& menu, std::string name,
                                  std::string_view titleKey, int* id) {
  engine::GameObject* screen = ui.Stretch(name, menu.canvas);
  ui.Label("Title", screen, titleKey, a::kTop, {0.f, -34.f}, {700.f, 64.f}, 44,
           TextAnchor::MiddleCenter, palette::kTextGold);
  MenuPanels* panels = menu.panels;
  const int screenId = panels->Add(name, screen, menu.mainScreenId);
  ui.Button("BackButton", screen, a::kBottomLeft, {24.f, 24.f}, {220.f, 76.f}, palette::kButton,
            "backButton", 32)
      ->onClick.Connect([panels] { panels->Back(); });
  screen->SetActive(false);
  if (id) *id = screenId;
  return screen;
}

void UprightMenuFrame(engine::GameObject* screen) {
  for (const auto& [name, anchor, offset] :
       {std::tuple{"Title", a::kTop, glm::vec2{0.f, -110.f}},
        std::tuple{"BackButton", a::kBottomLeft, glm::vec2{40.f, 40.f}}})
    if (engine::Transform* block = screen->transform().Find(name))
      block->gameObject().AddComponent<engine::ui::UprightPlacement>()->upright = {
          anchor, offset, std::nullopt, 1.5f};
}

void BuildMenuScene(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  const ProfileObjects profile = CreateProfileObjects(e);
  CreatePublisherObjects(e);
  CreateAchievementTracking(e);
  // The shop screens are laid out from the profile's catalogs, before the scene's objects
  // wake: the profile is made now. The profile outlives scenes: whichever scene made the
  // live one, that is the one to read.
  profile.profile->StartFunc();
  PlayerData* data = PlayerData::instance.get();
  const bool backFromMatch = data && data->loadSceneName == "Menu";

  UiBuilder ui(e);
  MenuSceneParts menu;
  menu.canvas = ui.Canvas("MenuCanvas");
  menu.canvas->AddComponent<engine::ui::FitCanvas>();
  // Arrows, Enter and a gamepad reach every button of every screen.
  menu.canvas->AddComponent<engine::ui::FocusNavigator>();
  menu.background = ui.Blocker("Background", menu.canvas, {0.1f, 0.36f, 0.52f, 1.f})->gameObject();
  menu.controller = menu.canvas->AddComponent<MenuController>();
  menu.panels = menu.canvas->AddComponent<MenuPanels>();

  menu.mainScreen = ui.Stretch("MainScreen", menu.canvas);
  // The game's name, the same in every language.
  auto* title = ui.Text("Title", menu.mainScreen, a::kTop, {0.f, -24.f}, {640.f, 96.f}, 76,
                        TextAnchor::MiddleCenter, palette::kTextGold);
  title->SetText("Fishing");
  title->fontStyle = engine::ui::FontStyle::Bold;

  menu.mainScreenId = menu.panels->Add("MainScreen", menu.mainScreen, -1);
  BuildMainScreen(ui, menu);
  const LocationScreens places = BuildLocationScreens(ui, menu);
  BuildShopScreen(ui, menu);
  BuildGearShopScreen(ui, menu);

  // Panels of other subsystems hang here, one Build...(ui, menu) line each.
  BuildMenuDressing(ui, menu);
  BuildSettingsScreen(ui, menu);
  BuildRewardPanels(ui, menu);
  BuildPublisherPanels(ui, menu);
  BuildOpeningOrder(menu);

  // Over every screen: the money, then the message box.
  engine::ui::Image* purseFrame =
      ui.Image("Money", menu.canvas, a::kTopRight, {-20.f, -20.f}, {230.f, 70.f}, palette::kPanel);
  purseFrame->sprite = "panel";
  engine::GameObject* purse = purseFrame->gameObject();
  ui.Image("Coin", purse, a::kLeft, {14.f, 0.f}, {44.f, 44.f}, palette::kTextGold)->sprite =
      "circle";
  menu.controller->moneyTexts.push_back(ui.Text("MoneyText", purse, a::kRight, {-14.f, 0.f},
                                                {160.f, 60.f}, 40, TextAnchor::MiddleRight));
  menu.poppupController = BuildMessageBox(ui, menu.canvas);
  menu.controller->poppupController = menu.poppupController;
  menu.panels->poppupController = menu.poppupController;

  // Back from a match the player lands where they left: the levels of that location.
  if (backFromMatch && data->selectedLevelId >= 0) {
    menu.panels->Show(places.levelsId);
    menu.controller->SetMissionButtonsActive();
  }
}

}  // namespace scenes
