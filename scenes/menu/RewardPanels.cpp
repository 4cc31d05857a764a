#include "scenes/menu/RewardPanels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/GrowToFit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/achievements/GUIAchievementEntry.h"
#include "game/achievements/GUIAchievementsMenu.h"
#include "game/achievements/HallOfFameMenu.h"
#include "game/foundation/LocalizationService.h"
#include "game/menu/MenuPanels.h"
#include "game/rewards/DailyRewardScript.h"
#include "game/rewards/DailyRewardUIHandler.h"
#include "game/rewards/RewardSpinScript.h"
#include "game/rewards/RewardSpinUIHandler.h"
#include "game/rewards/SpinWheel.h"
#include "game/rewards/SpinWheelSetup.h"
#include "game/rewards/Tarn_Notifications.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/RewardPanelTexts.h"

namespace scenes {

namespace a = anchors;
using engine::ui::TextAnchor;
using namespace Tarn::Plugins;

namespace {

// The list fills the screen's height between the level line and the back button: five rows
// on a landscape screen, many more on an upright phone.
constexpr float kListTop = 192.f;
constexpr float kListBottom = 120.f;
constexpr float kEntryHeight = 80.f;  // a row and the gap below it
constexpr float kRowGap = 8.f;
constexpr float kRowHeight = kEntryHeight - kRowGap;
constexpr float kRowWidth = 1000.f;
constexpr float kListWidth = 1040.f;

std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// A reward panel over the menu: opaque, as the menu's words read through a see-through box,
// and grown to fill an upright phone's width instead of showing at the landscape size.
UiBuilder::Modal RewardModal(UiBuilder& ui, MenuSceneParts& menu, std::string name,
                             glm::vec2 boxSize) {
  const UiBuilder::Modal modal = ui.MakeModal(std::move(name), menu.canvas, boxSize);
  if (auto* box = modal.box->GetComponent<engine::ui::Image>()) {
    engine::Color solid = palette::kPanelSolid;
    solid.a = 1.f;
    box->SetColor(solid);
  }
  auto* grow = modal.root->AddComponent<engine::ui::GrowToFit>();
  grow->fitted = &engine::ui::RectTransform::Of(*modal.box);
  return modal;
}

// ---------------------------------------------------------------------------------------------
// The hall of fame.

GUIAchievementEntry* MakeEntry(UiBuilder& ui, engine::GameObject* parent, int& serial) {
  engine::ui::Image* back = ui.Image("Row" + std::to_string(serial++), parent, a::kTop, {0.f, 0.f},
                                     {kRowWidth, kRowHeight}, palette::kPanelSolid);
  back->sprite = "panel";
  engine::GameObject* row = back->gameObject();
  auto* entry = row->AddComponent<GUIAchievementEntry>();
  entry->backImage = back;
  entry->achievementText =
      ui.Text("Title", row, a::kLeft, {24.f, 0.f}, {600.f, kRowHeight}, 28, TextAnchor::MiddleLeft);
  entry->achievementCountText =
      ui.Text("Progress", row, a::kRight, {-230.f, 0.f}, {130.f, kRowHeight}, 28,
              TextAnchor::MiddleCenter, palette::kTextGold);
  // The claim button: the reward's coin and amount, shown while the reward waits.
  engine::ui::Button* claim = ui.Button("ClaimButton", row, a::kRight, {-12.f, 0.f},
                                        {190.f, kRowHeight - 12.f}, palette::kButtonGo, "", 30);
  engine::GameObject* face = claim->gameObject();
  engine::ui::Image* coin =
      ui.Image("Coin", face, a::kLeft, {18.f, 0.f}, {36.f, 36.f}, palette::kTextGold);
  coin->sprite = "circle";
  entry->goldImage = coin;
  entry->goldText = UiBuilder::CaptionOf(*claim);
  auto& caption = engine::ui::RectTransform::Of(*entry->goldText->gameObject());
  caption.sizeDelta.x -= 60.f;
  caption.SetAnchoredPosition({26.f, 0.f});
  entry->achievementButton = claim;
  return entry;
}

void BuildHallOfFame(UiBuilder& ui, MenuSceneParts& menu) {
  int id = 0;
  engine::GameObject* screen = AddMenuScreen(ui, menu, "HallOfFameScreen", "hallOfFameTitle", &id);
  MenuPanels* panels = menu.panels;
  AddSideBarButton(ui, menu, "HallOfFameButton", "menuHallOfFame")->onClick.Connect([panels, id] {
    panels->Show(id);
  });
  auto* hall = screen->AddComponent<HallOfFameMenu>();

  // The player: level, then the bar towards the next one.
  hall->levelText = ui.Text("LevelText", screen, a::kTop, {-260.f, -110.f}, {360.f, 56.f}, 40,
                            TextAnchor::MiddleLeft, palette::kTextGold);
  const UiBuilder::Bar bar = ui.ValueBar("ExpBar", screen, a::kTop, {150.f, -110.f}, {420.f, 30.f},
                                         false, palette::kPanel, palette::kButtonGo);
  hall->expSlider = bar.slider;
  hall->expText = ui.Text("ExpText", screen, a::kTop, {150.f, -110.f}, {420.f, 30.f}, 24);

  // The list: a scroll view's frame over the rows, with arrows beside it for a row at a time.
  engine::ui::Image* frame =
      ui.Image("List", screen, a::kCenter, {0.f, 0.f}, {kListWidth, 0.f}, palette::kPanel);
  auto& frameRect = engine::ui::RectTransform::Of(*frame->gameObject());
  frameRect.anchorMin = {0.5f, 0.f};
  frameRect.anchorMax = {0.5f, 1.f};
  frameRect.sizeDelta = {kListWidth, -(kListTop + kListBottom)};
  frameRect.SetAnchoredPosition({0.f, (kListBottom - kListTop) / 2});
  frame->sprite = "panel";
  frame->raycastTarget = true;  // drags and the wheel between the rows reach the list
  engine::GameObject* list = frame->gameObject();
  engine::GameObject* rows = ui.Rect("Rows", list, a::kTop, {0.f, 0.f}, {kListWidth, 0.f});
  auto* column = rows->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = kRowGap;
  column->padding = {(kListWidth - kRowWidth) / 2, (kListWidth - kRowWidth) / 2, kRowGap, 0.f};
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  auto* scroll = list->AddComponent<engine::ui::ScrollView>();
  scroll->content = &engine::ui::RectTransform::Of(*rows);
  scroll->wheelStep = kEntryHeight;
  auto* achievements = list->AddComponent<GUIAchievementsMenu>();
  achievements->entryHeight = kEntryHeight;
  auto arrow = [&](const char* name, const char* caption, glm::vec2 anchor, float y, int step) {
    engine::ui::Button* b =
        ui.Button(name, screen, anchor, {570.f, y}, {70.f, 70.f}, palette::kButton, "", 36);
    UiBuilder::CaptionOf(*b)->SetText(caption);
    b->onClick.Connect([achievements, step] { achievements->ScrollRows(step); });
  };
  arrow("ScrollUp", "^", a::kTop, -kListTop, -1);
  arrow("ScrollDown", "v", a::kBottom, kListBottom, 1);
  ui.Label("Hint", screen, "achievementClaimHint", a::kBottom, {120.f, 40.f}, {760.f, 50.f}, 24);

  achievements->achievementsMenu = list;
  achievements->achievementsContainer = rows;
  achievements->scrollView = scroll;
  auto serial = std::make_shared<int>(0);
  engine::Engine* e = &screen->engine();
  achievements->achievementEntryTemplate = [e, serial](engine::GameObject* parent) {
    UiBuilder rowBuilder(*e);
    return MakeEntry(rowBuilder, parent, *serial);
  };
  hall->achievementMenu = achievements;
}

// ---------------------------------------------------------------------------------------------
// The daily reward.

void BuildDailyReward(UiBuilder& ui, MenuSceneParts& menu, RewardPanelTexts& texts) {
  engine::Engine& e = menu.canvas->engine();
  e.CreateGameObject("Notifications")->AddComponent<DailyReward::Tarn_Notifications>();

  const UiBuilder::Modal modal = RewardModal(ui, menu, "DailyRewardPanel", {1000.f, 560.f});
  // Centred, the box's top-right corner ran 10 units under the purse on a wide screen; the box
  // and its button sit this much lower so the purse stays clear of it.
  constexpr float kDrop = 16.f;
  engine::ui::RectTransform::Of(*modal.box).SetAnchoredPosition({0.f, -kDrop});
  auto* panel = modal.root->AddComponent<DailyReward::DailyRewardUIHandler>();
  panel->panel = modal.root;
  ui.Label("Title", modal.box, "dailyRewardTitle", a::kTop, {0.f, -20.f}, {700.f, 64.f}, 44,
           TextAnchor::MiddleCenter, palette::kTextGold);
  const int days = DailyReward::DailyRewardScript::kStreakDays;
  const float slot = 120.f, gap = 14.f;
  const float left = -(days * slot + (days - 1) * gap) / 2 + slot / 2;
  for (int day = 0; day < days; ++day) {
    engine::ui::Image* back = ui.Image("Day" + std::to_string(day + 1), modal.box, a::kCenter,
                                       {left + static_cast<float>(day) * (slot + gap), 60.f},
                                       {slot, 150.f}, palette::kPanel);
    back->sprite = "panel";
    engine::GameObject* box = back->gameObject();
    engine::ui::Text* label = ui.Text("Label", box, a::kTop, {0.f, -8.f}, {slot, 40.f}, 24);
    texts.fills.push_back(
        [label, day] { label->SetText(engine::Format(Localized("dailyRewardDay"), day + 1)); });
    // An empty socket under each star, so that the days still to come read as stars to win.
    ui.Image("Socket", box, a::kCenter, {0.f, -6.f}, {56.f, 56.f}, palette::kDim)->sprite =
        "circle";
    engine::ui::Image* star =
        ui.Image("Star", box, a::kCenter, {0.f, -6.f}, {56.f, 56.f}, palette::kTextGold);
    star->sprite = "circle";
    engine::ui::Text* amount = ui.Text("Amount", box, a::kBottom, {0.f, 8.f}, {slot, 36.f}, 24,
                                       TextAnchor::MiddleCenter, palette::kTextGold);
    amount->SetText(std::to_string(100 * (day + 1)));
    panel->stars.push_back(star);
  }
  panel->SubTitle = ui.Text("SubTitle", modal.box, a::kCenter, {0.f, -70.f}, {900.f, 50.f}, 30);
  texts.fills.push_back([panel] {
    panel->subTitleValue = Localized("dailyRewardSubTitle");
    panel->UpdateUI();
  });
  panel->DailyCount = ui.Text("DailyCount", modal.box, a::kCenter, {0.f, -125.f}, {300.f, 56.f}, 44,
                              TextAnchor::MiddleCenter, palette::kTextGold);
  ui.Label("Hint", modal.box, "dailyRewardHint", a::kCenter, {0.f, -170.f}, {900.f, 40.f}, 24);
  ui.Button("CollectButton", modal.root, a::kCenter, {0.f, -232.f - kDrop}, {300.f, 76.f},
            palette::kButtonGo, "dailyRewardCollect", 32)
      ->onClick.Connect(panel, &DailyReward::DailyRewardUIHandler::OnCloseClick);
  modal.root->SetActive(false);

  auto* script = e.CreateGameObject("DailyReward", menu.canvas)
                     ->AddComponent<DailyReward::DailyRewardScript>();
  script->dailyRewardUIHandler = panel;
  panel->rules = script;
  // The amounts the day slots show are the script's.
  for (int day = 0; day < days; ++day)
    if (auto* amount = e.FindIncludingInactive("MenuCanvas/DailyRewardPanel/Box/Day" +
                                               std::to_string(day + 1) + "/Amount"))
      if (auto* t = amount->GetComponent<engine::ui::Text>())
        t->SetText(std::to_string(script->GetRewardCount(day + 1)));
  AddSideBarButton(ui, menu, "DailyRewardButton", "menuDailyReward")
      ->onClick.Connect(panel, &DailyReward::DailyRewardUIHandler::OnClaimClick);
}

// ---------------------------------------------------------------------------------------------
// The spin wheel.

void BuildSpinWheel(UiBuilder& ui, MenuSceneParts& menu, RewardPanelTexts& texts) {
  engine::Engine& e = menu.canvas->engine();
  const auto setup = RewardSpin::SpinWheelSetup::Load(e);

  const UiBuilder::Modal modal = RewardModal(ui, menu, "SpinWheelPanel", {760.f, 660.f});
  auto* panel = modal.root->AddComponent<RewardSpin::RewardSpinUIHandler>();
  panel->panel = modal.root;
  ui.Label("Title", modal.box, "spinWheelTitle", a::kTop, {0.f, -16.f}, {440.f, 60.f}, 42,
           TextAnchor::MiddleCenter, palette::kTextGold);
  ui.Label("Hint", modal.box, "spinWheelHint", a::kTop, {0.f, -72.f}, {700.f, 40.f}, 24);
  engine::ui::Image* purse =
      ui.Image("Coin", modal.box, a::kTopRight, {-142.f, -26.f}, {34.f, 34.f}, palette::kTextGold);
  purse->sprite = "circle";
  panel->moneyText = ui.Text("MoneyText", modal.box, a::kTopRight, {-18.f, -18.f}, {116.f, 50.f},
                             30, TextAnchor::MiddleRight, palette::kTextGold);

  // The wheel: sector i sits under the pointer when the wheel stands at i * anglePerItem.
  const float radius = 190.f;
  engine::ui::Image* disc = ui.Image("Wheel", modal.box, a::kCenter, {0.f, -20.f},
                                     {2 * radius, 2 * radius}, palette::kTextGold);
  disc->sprite = "circle";
  engine::GameObject* wheelObject = disc->gameObject();
  const int sectors = static_cast<int>(setup->rewardsList.size());
  const float step = sectors > 0 ? static_cast<float>(360 / sectors) : 360.f;
  const engine::Color shades[2] = {{0.16f, 0.55f, 0.85f, 1.f}, {0.07f, 0.3f, 0.55f, 1.f}};
  // A filled image sweeps to its rect's edge, not to a circle: a sector is laid from thin
  // wedges, each starting at the middle of its rect's top edge, so that none reaches more than
  // 2% past the wheel's rim (a wedge of w degrees reaches 1/cos(w) of the half size).
  const int parts = std::max(1, static_cast<int>(std::ceil(step / 11.25f)));
  const float part = step / static_cast<float>(parts);
  for (int i = 0; i < sectors; ++i) {
    const engine::Color shade = setup->rewardsList[static_cast<std::size_t>(i)].count == 0
                                    ? engine::Color{0.35f, 0.35f, 0.4f, 1.f}
                                    : shades[i % 2];
    // The sector's middle, counter-clockwise from the wheel's +x axis: sector i at the top when
    // the wheel stands at i * step.
    const float middle = 90.f - static_cast<float>(i) * step;
    for (int k = 0; k < parts; ++k) {
      engine::ui::Image* wedge =
          ui.Image("Sector" + std::to_string(i) + "_" + std::to_string(k), wheelObject, a::kCenter,
                   {0.f, 0.f}, {2 * radius - 16.f, 2 * radius - 16.f}, shade);
      wedge->type = engine::ui::Image::Type::Filled;
      wedge->fillMethod = engine::ui::Image::FillMethod::Radial360;
      wedge->fillOrigin = 2;  // from the top of the rect, clockwise
      wedge->fillClockwise = true;
      wedge->SetFillAmount(part / 360.f);
      wedge->raycastTarget = false;
      // This wedge covers [from, from - part]; its rect's top (90 degrees) is turned to from.
      const float from = middle + step / 2 - static_cast<float>(k) * part;
      wedge->transform().SetLocalEulerAngles({0.f, 0.f, from - 90.f});
    }
    // The prize, out along the sector's middle and reading outwards.
    const float angle = middle;
    const float rad = angle * 3.14159265f / 180.f;
    const int prize = setup->rewardsList[static_cast<std::size_t>(i)].count;
    engine::ui::Text* label =
        ui.Text("Prize" + std::to_string(i), wheelObject, a::kCenter,
                {std::cos(rad) * radius * 0.66f, std::sin(rad) * radius * 0.66f}, {120.f, 44.f},
                prize == 0 ? 40 : 30);
    label->SetText(prize == 0 ? "x" : std::to_string(prize));
    label->transform().SetLocalEulerAngles({0.f, 0.f, angle - 90.f});
  }
  ui.Image("Hub", wheelObject, a::kCenter, {0.f, 0.f}, {70.f, 70.f}, palette::kPanelSolid)->sprite =
      "circle";
  auto* pointer = ui.Image("Pointer", modal.box, a::kCenter, {0.f, -20.f + radius - 2.f},
                           {36.f, 36.f}, palette::kTextWarning);
  pointer->transform().SetLocalEulerAngles({0.f, 0.f, 45.f});
  auto* wheel = wheelObject->AddComponent<RewardSpin::SpinWheel>();
  wheel->spinWheelSetup = setup;

  panel->spinBtn = ui.Button("SpinButton", modal.root, a::kCenter, {-150.f, -282.f}, {260.f, 76.f},
                             palette::kButtonGo, "spinButton", 34);
  panel->closeButton = ui.Button("CloseButton", modal.root, a::kCenter, {150.f, -282.f},
                                 {260.f, 76.f}, palette::kButton, "closeButton", 32);
  panel->closeButton->onClick.Connect(panel, &RewardSpin::RewardSpinUIHandler::OnCloseClick);

  // The results lie over the wheel; the close button takes them away first.
  engine::ui::Image* win = ui.Image("WinPopup", modal.box, a::kCenter, {0.f, -10.f}, {560.f, 200.f},
                                    palette::kPanelSolid);
  win->sprite = "panel";
  panel->popupWin = win->gameObject();
  panel->textTitle = ui.Text("Title", win->gameObject(), a::kTop, {0.f, -16.f}, {520.f, 90.f}, 32,
                             TextAnchor::MiddleCenter);
  panel->textCount = ui.Text("Count", win->gameObject(), a::kBottom, {0.f, 16.f}, {300.f, 70.f}, 56,
                             TextAnchor::MiddleCenter, palette::kTextGold);
  texts.fills.push_back([panel] {
    panel->formatTitle = {Localized("spinWinTitleFirst"), Localized("spinWinTitle")};
  });
  win->gameObject()->SetActive(false);
  engine::ui::Image* lose = ui.Image("LosePopup", modal.box, a::kCenter, {0.f, -10.f},
                                     {560.f, 160.f}, palette::kPanelSolid);
  lose->sprite = "panel";
  ui.Label("Text", lose->gameObject(), "spinLose", a::kCenter, {0.f, 0.f}, {520.f, 120.f}, 32);
  panel->popupLose = lose->gameObject();
  lose->gameObject()->SetActive(false);
  modal.root->SetActive(false);

  panel->spinWheelBtn = AddSideBarButton(ui, menu, "SpinWheelButton", "menuSpinWheel");
  auto* script =
      e.CreateGameObject("RewardSpin", menu.canvas)->AddComponent<RewardSpin::RewardSpinScript>();
  script->rewardSpinUIHandler = panel;
  script->spinWheelSetup = setup;
  // The panel and the wheel answer the script, and the wheel the panel.
  panel->prizes = script;
  wheel->prizes = script;
  wheel->outcome = panel;
}

}  // namespace

void BuildRewardPanels(UiBuilder& ui, MenuSceneParts& menu) {
  // Made first, so that it starts before the panels it fills.
  auto* texts = menu.canvas->engine()
                    .CreateGameObject("RewardTexts", menu.canvas)
                    ->AddComponent<RewardPanelTexts>();
  BuildHallOfFame(ui, menu);
  BuildDailyReward(ui, menu, *texts);
  BuildSpinWheel(ui, menu, *texts);
}

}  // namespace scenes
