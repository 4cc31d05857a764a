#include "scenes/menu/LocationScreens.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GrowToFit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UprightPlacement.h"
#include "game/menu/LocationMenu.h"
#include "game/menu/LocationUIElement.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuPanels.h"
#include "game/menu/MissionUIButton.h"
#include "game/menu/UnlockVideo.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/world/LocationLook.h"

namespace scenes {

namespace {

namespace a = anchors;
using engine::ui::TextAnchor;

constexpr std::array<const char*, 4> kLocationKeys{"locationLake", "locationWinter",
                                                   "locationForest", "locationBoat"};
constexpr engine::Color kLockGold{1.f, 0.8f, 0.25f, 1.f};
constexpr engine::Color kLockedDim{0.f, 0.f, 0.f, 0.5f};
// The location whose card carries the video unlock: the first one past the lake.
constexpr int kVideoUnlockLocation = 1;

engine::Color Opaque(engine::Color c) {
  c.a = 1.f;
  return c;
}

// A padlock: a body with a shackle of three bars above it. Hiding the body's object hides all.
engine::ui::Image* Padlock(UiBuilder& ui, engine::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 at, float size) {
  engine::ui::Image* body = ui.Image("Padlock", parent, anchor, at, {size, size * 0.8f}, kLockGold);
  body->sprite = "panel";
  engine::GameObject* b = body->gameObject();
  const float bar = size * 0.14f, span = size * 0.62f, high = size * 0.5f;
  ui.Image("ShackleLeft", b, a::kTop, {-span * 0.5f + bar * 0.5f, high * 0.5f}, {bar, high},
           kLockGold);
  ui.Image("ShackleRight", b, a::kTop, {span * 0.5f - bar * 0.5f, high * 0.5f}, {bar, high},
           kLockGold);
  ui.Image("ShackleTop", b, a::kTop, {0.f, high - bar * 0.5f}, {span, bar}, kLockGold);
  ui.Image("Keyhole", b, a::kCenter, {0.f, 0.f}, {size * 0.16f, size * 0.3f},
           {0.2f, 0.14f, 0.05f, 1.f});
  return body;
}

// An upright phone shows the 1280-wide layout at little more than half size (0.5625 on 720 x
// 1280): a screen there is the same blocks rearranged down the height and drawn larger.
void Upright(engine::GameObject* block, glm::vec2 anchor, glm::vec2 offset, float scale,
             std::optional<glm::vec2> size = std::nullopt) {
  block->AddComponent<engine::ui::UprightPlacement>()->upright = {anchor, offset, size, scale};
}

// Captions that must fit a small button in every language shrink to it.
void FitCaption(engine::ui::Button& button, int largest) {
  if (engine::ui::Text* caption = UiBuilder::CaptionOf(button)) {
    caption->bestFit = true;
    caption->resizeTextMaxSize = largest;
    caption->resizeTextMinSize = 14;
  }
}

}  // namespace

LocationScreens BuildLocationScreens(UiBuilder& ui, MenuSceneParts& menu) {
  LocationScreens made;
  MenuController* controller = menu.controller;
  MenuPanels* panels = menu.panels;

  // ---- The level panel first: a location card leads to it. -------------------------------
  engine::GameObject* levels =
      AddMenuScreen(ui, menu, kLevelScreen, "chooseLevelTitle", &made.levelsId);
  controller->competitionMenuGO = levels;
  controller->interactableColor = palette::kButton;
  controller->notInteractableColor = {0.3f, 0.36f, 0.42f, 1.f};
  constexpr int kColumns = 5, kRows = 4;
  constexpr glm::vec2 kCell{200.f, 96.f}, kGap{20.f, 16.f};
  engine::GameObject* grid = ui.Rect(
      "Levels", levels, a::kCenter, {0.f, -20.f},
      {kColumns * kCell.x + (kColumns - 1) * kGap.x, kRows * kCell.y + (kRows - 1) * kGap.y});
  // Upright: three across, seven down, each button 1.7 times its wide size, so that its
  // caption reads at about 25 px on a 720-wide phone. The grid sits a little below the
  // middle to clear the title on a less tall tablet as well.
  constexpr int kUprightColumns = 3;
  constexpr float kUprightScale = 1.7f;
  const glm::vec2 kUprightCell = kCell * kUprightScale, kUprightGap{40.f, 26.f};
  constexpr int kUprightRows = (kColumns * kRows + kUprightColumns - 1) / kUprightColumns;
  Upright(grid, a::kCenter, {0.f, -30.f}, 1.f,
          glm::vec2{kUprightColumns * kUprightCell.x + (kUprightColumns - 1) * kUprightGap.x,
                    kUprightRows * kUprightCell.y + (kUprightRows - 1) * kUprightGap.y});
  UprightMenuFrame(levels);
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    const glm::vec2 at{column * (kCell.x + kGap.x), -row * (kCell.y + kGap.y)};
    engine::ui::Button* button = ui.Button("Level" + std::to_string(i + 1), grid, a::kTopLeft, at,
                                           kCell, palette::kButton, "", 26);
    const int uprightColumn = i % kUprightColumns, uprightRow = i / kUprightColumns;
    Upright(button->gameObject(), a::kTopLeft,
            {uprightColumn * (kUprightCell.x + kUprightGap.x),
             -uprightRow * (kUprightCell.y + kUprightGap.y)},
            kUprightScale);
    auto* mission = button->gameObject()->AddComponent<MissionUIButton>();
    mission->selectButton = button;
    mission->topPanelImage = button->gameObject()->GetComponent<engine::ui::Image>();
    engine::ui::Text* caption = UiBuilder::CaptionOf(*button);
    auto& captionRect = caption->rectTransform();
    // Between the picture bar on the left and the padlock on the right: a caption that wraps
    // onto two lines would otherwise run under the padlock.
    constexpr float kPictureEdge = 30.f, kPadlockEdge = 40.f;
    captionRect.sizeDelta = {kCell.x - kPictureEdge - kPadlockEdge, kCell.y};
    captionRect.SetAnchoredPosition({(kPictureEdge - kPadlockEdge) * 0.5f, 0.f});
    caption->bestFit = true;
    caption->resizeTextMaxSize = 26;
    caption->resizeTextMinSize = 14;
    mission->nameText = caption;
    engine::ui::Image* picture = ui.Image("Picture", button->gameObject(), a::kLeft, {8.f, 0.f},
                                          {18.f, kCell.y - 20.f}, engine::colors::white);
    picture->sprite = "panel";
    mission->missionImage = picture;
    mission->lockImage = Padlock(ui, button->gameObject(), a::kTopRight, {-8.f, -8.f}, 28.f);
    controller->MissionButtons.push_back(mission);
  }
  for (int location = 0; location < LocationLook::kCount; ++location) {
    controller->locationSprites.push_back("panel");
    controller->locationTints.push_back(Opaque(LocationLook::ForLocation(location).waterColor));
  }

  // ---- The location list. ----------------------------------------------------------------
  engine::GameObject* list =
      AddMenuScreen(ui, menu, kLocationScreen, "chooseLocationTitle", &made.locationsId);
  auto* locations = list->AddComponent<LocationMenu>();
  controller->locationMenu = locations;

  UprightMenuFrame(list);
  const UiBuilder::Modal needFish = ui.MakeModal("NeedGreatFishPopup", list, {620.f, 300.f});
  needFish.root->AddComponent<engine::ui::GrowToFit>()->fitted =
      &engine::ui::RectTransform::Of(*needFish.box);
  ui.Label("Text", needFish.box, "needGreatFishPopup", a::kTop, {0.f, -24.f}, {570.f, 160.f}, 32);
  engine::Ref<engine::GameObject> needFishRef = needFish.root;
  ui.Button("OkButton", needFish.root, a::kCenter, {0.f, -90.f}, {240.f, 76.f}, palette::kButtonGo,
            "okButton", 32)
      ->onClick.Connect([needFishRef] {
        if (engine::GameObject* o = needFishRef.get()) o->SetActive(false);
      });
  locations->NeedGreatFishPoppupGO = needFish.root;
  panels->overlays.push_back(needFish.root);

  constexpr glm::vec2 kCard{262.f, 330.f};
  constexpr float kCardStep = 290.f;
  // Upright: two across and two down, 1.8 times the wide size (a card about 265 x 335 px on a
  // 720-wide phone, its name at about 30 px).
  constexpr float kUprightCardScale = 1.8f;
  const glm::vec2 kUprightCardStep = kCard * kUprightCardScale + glm::vec2{40.f, 40.f};
  const int levelsId = made.levelsId;
  for (int i = 0; i < LocationLook::kCount; ++i) {
    const LocationLook look = LocationLook::ForLocation(i);
    const float x = (static_cast<float>(i) - 1.5f) * kCardStep;
    engine::ui::Button* card = ui.Button("Location" + std::to_string(i), list, a::kCenter,
                                         {x, -20.f}, kCard, palette::kPanelSolid, "", 30);
    engine::GameObject* c = card->gameObject();
    const glm::vec2 cell{static_cast<float>(i % 2) - 0.5f, 0.5f - static_cast<float>(i / 2)};
    Upright(c, a::kCenter, cell * kUprightCardStep + glm::vec2{0.f, -30.f}, kUprightCardScale);
    // The card's own caption would sit over the picture; the name has its own label.
    UiBuilder::CaptionOf(*card)->gameObject()->SetActive(false);
    card->onClick.Connect([controller, panels, levelsId, i] {
      controller->SelectLocation(i);
      if (controller->competitionMenuGO && controller->competitionMenuGO->activeSelf())
        panels->Show(levelsId);
    });
    auto* element = c->AddComponent<LocationUIElement>();
    element->selectButton = card;

    engine::ui::Image* picture = ui.Image("Picture", c, a::kTop, {0.f, -14.f},
                                          {kCard.x - 28.f, 170.f}, Opaque(look.skyHorizon));
    ui.Image("Water", picture->gameObject(), a::kBottom, {0.f, 0.f}, {kCard.x - 28.f, 70.f},
             Opaque(look.waterColor));
    element->coloredImage = picture;
    engine::ui::Text* name = ui.Label("Name", c, kLocationKeys[static_cast<std::size_t>(i)],
                                      a::kBottom, {0.f, 80.f}, {kCard.x - 20.f, 56.f}, 30);
    name->bestFit = true;
    name->resizeTextMaxSize = 30;
    name->resizeTextMinSize = 16;

    engine::GameObject* lock = ui.Stretch("Lock", c);
    // Over the whole card while locked: a press on a locked card explains what it needs.
    auto* lockFace = lock->AddComponent<engine::ui::Image>();
    lockFace->SetColor(kLockedDim);
    lockFace->raycastTarget = true;
    element->showClosePoppupButton = lock->AddComponent<engine::ui::Button>();
    engine::ui::Image* padlock = Padlock(ui, lock, a::kTop, {0.f, -34.f}, 56.f);
    for (const char* which : {"RequiredLevel", "GreatFish"}) {
      engine::ui::Text* need = ui.Text(which, lock, a::kBottom, {0.f, 14.f}, {kCard.x - 20.f, 64.f},
                                       24, TextAnchor::MiddleCenter, palette::kTextGold);
      need->bestFit = true;
      need->resizeTextMaxSize = 24;
      need->resizeTextMinSize = 14;
      if (std::string(which) == "RequiredLevel") element->requiredLevelText = need;
      else element->greatFishText = need;
    }
    element->lockObject = lock;
    locations->elements.push_back(element);

    if (i == kVideoUnlockLocation) {
      // Above the card's middle, so that a press there still asks what the card needs.
      engine::ui::Button* unlock =
          ui.Button("UnlockVideoButton", lock, a::kTop, {0.f, -94.f}, {kCard.x - 30.f, 60.f},
                    palette::kButtonWarm, "unlockVideoButton", 24);
      FitCaption(*unlock, 24);
      auto* video = unlock->gameObject()->AddComponent<UnlockVideo>();
      unlock->onClick.Connect(video, &UnlockVideo::UnlockLevels);
      video->OnUnlocked.Connect(locations, &LocationMenu::Refresh);
      video->UnlockImage = padlock->gameObject();
      locations->videoUnlock = video;
      locations->videoUnlockLocation = i;
    }
  }
  panels->SetBack(made.levelsId, made.locationsId);
  // Drawn over the cards and taking the press first.
  needFish.root->transform().SetAsLastSibling();
  needFish.root->SetActive(false);
  return made;
}

}  // namespace scenes
