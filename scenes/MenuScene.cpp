#include "scenes/MenuScene.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ProfileObjects.h"
#include "scenes/PublisherObjects.h"
#include "scenes/StandInMenu.h"
#include "scenes/UiBuilder.h"

namespace scenes {

void BuildMenuScene(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  CreateProfileObjects(e);
  CreatePublisherObjects(e);

  namespace a = anchors;
  using engine::ui::TextAnchor;
  UiBuilder ui(e);
  engine::GameObject* canvas = ui.Canvas("MenuCanvas");
  ui.Blocker("Background", canvas, {0.1f, 0.36f, 0.52f, 1.f});
  auto* menu = canvas->AddComponent<StandInMenu>();

  // The game's name, the same in every language.
  auto* title = ui.Text("Title", canvas, a::kTop, {0.f, -40.f}, {700.f, 100.f}, 80, TextAnchor::MiddleCenter,
                        palette::kTextGold);
  title->SetText("Fishing");
  title->fontStyle = engine::ui::FontStyle::Bold;

  engine::ui::Image* purseFrame = ui.Image("Money", canvas, a::kTopRight, {-20.f, -20.f}, {230.f, 70.f}, palette::kPanel);
  purseFrame->sprite = "panel";
  engine::GameObject* purse = purseFrame->gameObject();
  ui.Image("Coin", purse, a::kLeft, {14.f, 0.f}, {44.f, 44.f}, palette::kTextGold)->sprite = "circle";
  menu->moneyText = ui.Text("MoneyText", purse, a::kRight, {-14.f, 0.f}, {160.f, 60.f}, 40, TextAnchor::MiddleRight);

  // A row: a caption above, "<" and ">" around the current choice.
  struct Picker {
    engine::ui::Button* previous;
    engine::ui::Button* next;
    engine::ui::Text* value;
  };
  auto picker = [&](const char* name, const char* captionKey, float y) {
    ui.Label(std::string(name) + "Caption", canvas, captionKey, a::kCenter, {0.f, y + 62.f}, {600.f, 44.f}, 30);
    ui.Image(std::string(name) + "Frame", canvas, a::kCenter, {0.f, y}, {460.f, 76.f}, palette::kPanel)->sprite = "panel";
    Picker p;
    p.value = ui.Text(std::string(name) + "Name", canvas, a::kCenter, {0.f, y}, {440.f, 76.f}, 40);
    p.previous = ui.Button(std::string(name) + "Prev", canvas, a::kCenter, {-290.f, y}, {90.f, 76.f}, palette::kButton, "", 44);
    UiBuilder::CaptionOf(*p.previous)->SetText("<");
    p.next = ui.Button(std::string(name) + "Next", canvas, a::kCenter, {290.f, y}, {90.f, 76.f}, palette::kButton, "", 44);
    UiBuilder::CaptionOf(*p.next)->SetText(">");
    return p;
  };
  const Picker location = picker("Location", "chooseLocationTitle", 130.f);
  location.previous->onClick.Connect(menu, &StandInMenu::PreviousLocation);
  location.next->onClick.Connect(menu, &StandInMenu::NextLocation);
  menu->locationText = location.value;
  const Picker level = picker("Level", "chooseLevelTitle", -20.f);
  level.previous->onClick.Connect(menu, &StandInMenu::PreviousLevel);
  level.next->onClick.Connect(menu, &StandInMenu::NextLevel);
  menu->levelText = level.value;

  ui.Button("TournamentButton", canvas, a::kCenter, {-200.f, -190.f}, {360.f, 100.f}, palette::kButtonGo,
            "menuTournament", 38)
      ->onClick.Connect(menu, &StandInMenu::StartTournament);
  ui.Button("FreeFishingButton", canvas, a::kCenter, {200.f, -190.f}, {360.f, 100.f}, palette::kButtonWarm,
            "menuFreeFishing", 38)
      ->onClick.Connect(menu, &StandInMenu::StartFreeFishing);
}

}  // namespace scenes
