/*
 * Adds a service screen, a promotion banner and, in development builds, a test panel to a menu
 * that is already built. Each builder lays out its widgets through UiBuilder, attaches the
 * components that do the work, then wires them by filling their public fields and connecting
 * clicks. Nothing is kept here after the build: from then on the components and click handlers act
 * alone. The menu's canvas, main screen and panels must be set beforehand, as they are used
 * unchecked.
 */
#include "scenes/menu/PublisherPanels.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UprightPlacement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ads/PublisherConfig.h"
#include "game/menu/MenuPanels.h"
#include "game/publisher/CleanPackageData.h"
#include "game/publisher/CrossPromoBanner.h"
#include "game/publisher/EmailManager.h"
#include "game/publisher/MoreGameManager.h"
#include "game/publisher/NativeTestManager.h"
#include "game/publisher/PolicyManager.h"
#include "game/publisher/PopOutController.h"
#include "game/publisher/Vesta_CanvasController.h"
#include "game/publisher/TarnSocialButtons.h"
#include "game/publisher/URLButton.h"
#include "game/publisher/Vesta_PausePanelManager.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LocalizationService.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/MenuSceneParts.h"

namespace scenes {

namespace {

namespace a = anchors;
using engine::ui::TextAnchor;

constexpr glm::vec2 kServiceButton{420.f, 70.f};

// The layout group stacks the children, which is why the buttons put in a column are all given
// offset {0, 0}. The height is fixed by the caller and must hold the stack: four buttons of 70
// with three gaps of 14 take 322 of the 330 given to "Services", and five take 406 of the 420
// given to "Links".
engine::GameObject* Column(UiBuilder& ui, engine::GameObject* parent, const char* name,
                           glm::vec2 offset, float height) {
  engine::GameObject* column = ui.Rect(name, parent, a::kTop, offset, {kServiceButton.x, height});
  auto* layout = column->AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = 14.f;
  layout->childForceExpandHeight = false;
  layout->childForceExpandWidth = false;
  return column;
}

void BuildServiceScreen(UiBuilder& ui, MenuSceneParts& menu, const PublisherConfig& config) {
  int screenId = 0;
  engine::GameObject* screen = AddMenuScreen(ui, menu, "ServiceScreen", "servicesTitle", &screenId);
  MenuPanels* panels = menu.panels;
  // Captured by value, because the click comes long after screenId and the menu reference have
  // gone out of scope.
  AddSideBarButton(ui, menu, "ServicesButton", "menuMore")->onClick.Connect([panels, screenId] {
    panels->Show(screenId);
  });

  // Upright, the two columns stand one over the other, 1.5 times their wide size.
  UprightMenuFrame(screen);
  const auto upright = [](engine::GameObject* block, float top) {
    block->AddComponent<engine::ui::UprightPlacement>()->upright = {
        a::kTop, {0.f, top}, std::nullopt, 1.5f};
  };
  // On a wide screen the columns sit 240 to either side of the middle; at 420 wide each, that
  // leaves 60 between them.
  engine::GameObject* column = Column(ui, screen, "Services", {-240.f, -120.f}, 330.f);
  upright(column, -260.f);
  ui.Button("Vesta_PolicyButton", column, a::kTopLeft, {0.f, 0.f}, kServiceButton, palette::kButton,
            "servicePrivacy", 30)
      ->gameObject()
      ->AddComponent<PolicyManager>();
  engine::ui::Button* mail = ui.Button("Vesta_EmailButton", column, a::kTopLeft, {0.f, 0.f},
                                       kServiceButton, palette::kPanelSolid, "", 26);
  // The component is handed the button's own caption, and the starting text is written through
  // that same pointer.
  auto* mailLine = mail->gameObject()->AddComponent<EmailManager>();
  mailLine->EmailNum = UiBuilder::CaptionOf(*mail);
  mailLine->EmailNum->SetText(
      Tarn::Localization::LocalizationService::Instance().GetTextByKey("serviceEmailDefault"));
  mailLine->mailDomain = config.supportMailDomain;
  ui.Button("Vesta_MoreGameButton", column, a::kTopLeft, {0.f, 0.f}, kServiceButton,
            palette::kButton, "serviceMoreGames", 30)
      ->gameObject()
      ->AddComponent<MoreGameManager>();
  // Named by the component's own constant, so a rename there carries over to the object here.
  ui.Button(CleanPackageData::LogOutButton_Name, column, a::kTopLeft, {0.f, 0.f}, kServiceButton,
            palette::kButtonWarm, "serviceLogOut", 30)
      ->gameObject()
      ->AddComponent<CleanPackageData>();
  // The stores and the social networks: links out of the game.
  engine::GameObject* links = Column(ui, screen, "Links", {240.f, -120.f}, 420.f);
  // Starts below the first column: its top at -260, its height of 330 enlarged to 495, then a gap
  // of 60, giving -815. The 330 repeats the height passed for "Services", so change both together.
  upright(links, -260.f - 1.5f * 330.f - 60.f);
  // One component on the column serves both store buttons, each connected to its own method.
  auto* store = links->AddComponent<URLButton>();
  store->bundle = config.applicationIdentifier;
  store->accounts = config.storePublisherAccounts;
  ui.Button("RateUsButton", links, a::kTopLeft, {0.f, 0.f}, kServiceButton, palette::kButtonGo,
            "rateUs", 30)
      ->onClick.Connect(store, &URLButton::RateUs);
  ui.Button("FreeGamesButton", links, a::kTopLeft, {0.f, 0.f}, kServiceButton, palette::kButton,
            "freeGames", 30)
      ->onClick.Connect(store, &URLButton::FreeGamesBtn);
  auto* social = links->AddComponent<Tarn::Utilites::TarnSocialButtons>();
  social->bundle = config.applicationIdentifier;
  social->ANDROID_URL_CONSTANT_PART = config.androidStorePage;
  social->IOS_URL_CONSTANT_PART = config.iosStorePage;
  social->firstShareEndpoint = config.firstShareEndpoint;
  social->secondShareEndpoint = config.secondShareEndpoint;
  social->privacyPolicies = config.privacyPolicies;
  social->title = "Fishing";
  // These three get no click handler here; the component receives the buttons themselves as
  // fields.
  social->facebookButton = ui.Button("FacebookButton", links, a::kTopLeft, {0.f, 0.f},
                                     kServiceButton, palette::kButton, "shareFirst", 30);
  social->vkButton = ui.Button("VkButton", links, a::kTopLeft, {0.f, 0.f}, kServiceButton,
                               palette::kButton, "shareSecond", 30);
  social->privacyButton = ui.Button("PrivacyButton", links, a::kTopLeft, {0.f, 0.f}, kServiceButton,
                                    palette::kButton, "privacyShort", 30);
}

// The cross-promotion banner on the main screen's right: hidden until a game and its picture
// have both arrived.
void BuildCrossPromotion(UiBuilder& ui, MenuSceneParts& menu, const PublisherConfig& config) {
  engine::GameObject* frame =
      ui.Rect("CrossPromoCanvas", menu.mainScreen, a::kRight, {-64.f, -20.f}, {280.f, 250.f});
  ui.Image("Back", frame, a::kCenter, {0.f, 0.f}, {280.f, 250.f}, palette::kPanel)->sprite =
      "panel";
  ui.Label("Caption", frame, "crossPromoCaption", a::kTop, {0.f, -6.f}, {270.f, 40.f}, 22,
           TextAnchor::MiddleCenter, palette::kTextGold);
  engine::ui::Button* press = ui.Button("CrossPromoBanner", frame, a::kBottom, {0.f, 12.f},
                                        {256.f, 192.f}, palette::kText, "", 20);
  // The button's own image doubles as the banner picture, so the area that shows the picture is
  // the area that takes the press.
  auto* picture = press->gameObject()->GetComponent<engine::ui::Image>();
  picture->sprite.clear();
  frame->SetActive(false);

  // Sits on the main screen rather than on the frame, so that hiding the frame does not also
  // deactivate the object carrying this component.
  auto* banner = menu.mainScreen->AddComponent<CrossPromoBanner>();
  banner->showOnStart = true;
  banner->delay = 1.f;
  banner->removeThisApp = true;
  banner->bannerServerURL = config.bannerServerURL;
  banner->applicationIdentifier = config.applicationIdentifier;
  banner->uiBannerImg = picture;
  banner->bannerCanvas = frame;
  press->onClick.Connect(banner, &CrossPromoBanner::BtnBanner);
}

// Development builds: a tab on the right edge slides out the publisher's test buttons.
void BuildTestPanel(UiBuilder& ui, MenuSceneParts& menu) {
  // The panel is created at its closed width, just wide enough for the tab.
  constexpr float kClosed = 44.f, kOpen = 320.f, kHeight = 470.f;
  engine::GameObject* panel =
      ui.Rect("DevPanel", menu.canvas, a::kRight, {0.f, -40.f}, {kClosed, kHeight});
  ui.Blocker("Back", panel, palette::kPanelSolid);
  engine::ui::Button* tab = ui.Button("DevPanelTab", panel, a::kLeft, {0.f, 0.f}, {kClosed, 140.f},
                                      palette::kButton, "", 32);
  // Sized for the open panel: 320 - 44 - 28 = 248 wide, which leaves the tab's 44 free on the left
  // and a margin of 14 on both sides of the buttons.
  engine::GameObject* content = ui.Rect("Buttons", panel, a::kTopRight, {-14.f, -14.f},
                                        {kOpen - kClosed - 28.f, kHeight - 28.f});
  ui.Label("Title", content, "devPanelTitle", a::kTop, {0.f, 0.f}, {kOpen - kClosed - 28.f, 44.f},
           28, TextAnchor::MiddleCenter, palette::kTextGold);
  float y = -56.f;
  // Each call places one button at y and moves y down by 72, a height of 60 and a gap of 12, so
  // the order of calls is the order on screen. The first starts at -56, clear of the 44 high
  // title. Five buttons end at 404 of the content's 442; a sixth would end at 476, so kHeight must
  // grow with it.
  auto add = [&](const char* name, const char* key, std::function<void()> action) {
    ui.Button(name, content, a::kTop, {0.f, y}, {kOpen - kClosed - 28.f, 60.f}, palette::kButton,
              key, 24)
        ->onClick.Connect(std::move(action));
    y -= 72.f;
  };
  // The first two ask the activity through their names' ad lists; the panel shows the stand-in.
  add("TestNativeButton", "devTestNative", [] { NativeTestManager::ShowTestNative(); });
  add("TestInterstitialButton", "devTestInterstitial", [] {});
  // The instance is looked up at each press rather than captured at build time; with none present
  // the press does nothing.
  add("HealthTipButton", "devHealthTip", [] {
    if (auto* tips = Tarn::Utils::CurrentInstance(Vesta_PausePanelManager::instance))
      tips->ShowTip("healthReminder");
  });
  add("PausePanelButton", "devPausePanel",
      [] { Vesta_CanvasController::ShowPausePanel.Raise("vestaContinueGame"); });
  add("RefreshButtonsButton", "devRefresh", [] {});
  // Hidden to match the closed width the panel starts with; the controller gets this object below.
  content->SetActive(false);

  auto* pop = panel->AddComponent<PopOutController>();
  pop->_rect = &engine::ui::RectTransform::Of(*panel);
  // The distance between the two widths, 320 - 44 = 276, not the open width itself.
  pop->popSize = kOpen - kClosed;
  pop->PanelHeight = kHeight;
  pop->Btn_text = UiBuilder::CaptionOf(*tab);
  pop->content = content;
  tab->onClick.Connect(pop, &PopOutController::ChangePanelState);
}

}  // namespace

void BuildPublisherPanels(UiBuilder& ui, MenuSceneParts& menu) {
  engine::Engine& e = menu.canvas->engine();
  // Loaded once for both builders that need it. It is a local of this call, so a click handler
  // must not capture it by reference.
  const PublisherConfig config = PublisherConfig::Load(e);
  BuildServiceScreen(ui, menu, config);
  BuildCrossPromotion(ui, menu, config);
  if (e.isDevelopmentBuild()) BuildTestPanel(ui, menu);
}

}  // namespace scenes
