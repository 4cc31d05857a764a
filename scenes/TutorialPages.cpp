#include "scenes/TutorialPages.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/Tutorial.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

namespace a = anchors;

// In the order a first match asks for them: aim, cast, reel, answer, and what it is all for.
constexpr std::array<const char*, 5> kPages{"tutorialPage1", "tutorialPage2", "tutorialPage3",
                                            "tutorialPage4", "tutorialPage5"};
constexpr glm::vec2 kPageSize{700.f, 400.f};  // an upright phone's 720 across, less a margin
// Below the middle: the first match's achievement notice comes down over the top of the screen
// at the same moment, and must not cover the page's title.
constexpr glm::vec2 kPageAt{0.f, -60.f};

}  // namespace

Tutorial* BuildTutorial(UiBuilder& ui, engine::GameObject* hudRoot) {
  engine::Engine& e = hudRoot->engine();
  // The component sits apart from its panel: the panel is hidden most of the match, and a
  // hidden object's components neither start nor run their routines.
  auto* tutorial = e.CreateGameObject("TutorialHolder", hudRoot)->AddComponent<Tutorial>();

  engine::GameObject* panel = ui.Stretch("Tutorial", hudRoot);
  ui.Blocker("Dim", panel, palette::kDim);
  tutorial->TutorialPanel = panel;
  const int count = static_cast<int>(kPages.size());
  for (int i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    engine::ui::Image* page = ui.Image("Page" + std::to_string(i + 1), panel, a::kCenter, kPageAt,
                                       kPageSize, palette::kPanelSolid);
    page->sprite = "panel";
    engine::GameObject* box = page->gameObject();
    ui.Label("Title", box, "tutorialTitle", a::kTop, {0.f, -18.f}, {520.f, 56.f}, 40,
             engine::ui::TextAnchor::MiddleCenter, palette::kTextGold);
    ui.Text("Step", box, a::kTopRight, {-22.f, -22.f}, {90.f, 40.f}, 26,
            engine::ui::TextAnchor::MiddleRight)
        ->SetText(std::to_string(i + 1) + " / " + std::to_string(count));
    ui.Label("Text", box, kPages[static_cast<std::size_t>(i)], a::kCenter, {0.f, 20.f},
             {640.f, 220.f}, 32);
    ui.Button("NextButton", box, a::kBottom, {0.f, 28.f}, {300.f, 80.f},
              last ? palette::kButtonGo : palette::kButton, last ? "tutorialDone" : "tutorialNext",
              34)
        ->onClick.Connect(tutorial, &Tutorial::OnCloseButtonClick);
    box->SetActive(false);
    tutorial->tutorials.push_back(box);
  }
  // Enter (Space, a gamepad's A) turns the page: the fishing button is covered meanwhile.
  panel->AddComponent<engine::ui::FocusNavigator>();
  panel->SetActive(false);

  // Beside pause, so that a player who has forgotten finds the pages where the game's other
  // controls are.
  engine::ui::Button* help = ui.Button("HelpButton", hudRoot, a::kTopRight, {-112.f, -16.f},
                                       {84.f, 84.f}, palette::kPanel, "", 36);
  UiBuilder::CaptionOf(*help)->SetText("?");
  help->onClick.Connect([tutorial = engine::Ref<Tutorial>(tutorial)] {
    if (Tutorial* t = tutorial.get()) t->ShowTutorial(true);
  });
  return tutorial;
}

}  // namespace scenes
