#include "scenes/MatchSettings.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitCanvas.h"
#include "game/match/controller/GameController.h"
#include "game/feedback/TensionBandMarks.h"
#include "game/match/fight/FightAssists.h"
#include "game/match/fight/Swipes.h"
#include "game/settings/GameSettings.h"
#include "scenes/GameHud.h"
#include "scenes/LeftHandedLayout.h"
#include "scenes/SettingsControls.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

namespace a = anchors;

// Over the HUD and its pop-ups, under the achievement banner and the publisher's overlays.
constexpr int kSortOrder = 20;

}  // namespace

void BuildMatchSettings(engine::Engine& e, GameController& match, const GameHud& hud) {
  auto* assists = match.gameObject()->AddComponent<FightAssists>();
  assists->match = &match;
  assists->swipes = hud.swipes;
  assists->marks = hud.bandMarks;

  GameSettings* settings = hud.canvas->GetComponent<GameSettings>();
  if (!settings || !hud.pauseBox) return;
  UiBuilder ui(e);
  engine::GameObject* canvas = ui.Canvas("MatchSettings", kSortOrder);
  // The same reference layout as the menu's screen, whole on an upright phone too.
  canvas->AddComponent<engine::ui::FitCanvas>();
  engine::GameObject* panel = ui.Stretch("Panel", canvas);
  // Opaque: the paused match and its panel would show through as ghosts.
  ui.Blocker("Background", panel, {0.11f, 0.33f, 0.52f, 1.f});
  ui.Label("Title", panel, "settingsTitle", a::kTop, {0.f, -34.f}, {700.f, 64.f}, 44,
           engine::ui::TextAnchor::MiddleCenter, palette::kTextGold);
  auto markChoices = BuildSettingsControls(ui, panel, *settings);
  engine::Ref<engine::GameObject> panelRef = panel;
  // The pause panel stays open beneath: back returns to it with the game still paused.
  ui.Button("BackButton", panel, a::kBottomLeft, {24.f, 24.f}, {220.f, 76.f}, palette::kButton,
            "backButton", 32)
      ->onClick.Connect([panelRef] {
        if (auto* p = panelRef.get()) p->SetActive(false);
      });
  GrowTitleAndBackWithTheRows(*panel);
  panel->SetActive(false);
  ui.Button("SettingsButton", hud.pauseBox, a::kCenter, {0.f, -45.f}, {320.f, 76.f},
            palette::kButton, "pauseSettingsButton", 32)
      ->onClick.Connect([panelRef, markChoices] {
        markChoices();
        if (auto* p = panelRef.get()) p->SetActive(true);
      });

  // The HUD was laid out for the stored hand; it follows the switch from here on.
  engine::Ref<engine::GameObject> hudRef = hud.canvas;
  auto mirrored = std::make_shared<bool>(GameSettings::LeftHanded(e.prefs()));
  settings->OnChanged.Connect([hudRef, mirrored, settings] {
    engine::GameObject* root = hudRef.get();
    const bool left = GameSettings::LeftHanded(settings->engine().prefs());
    if (!root || left == *mirrored) return;
    MirrorSides(*root);
    *mirrored = left;
  });
}

}  // namespace scenes
