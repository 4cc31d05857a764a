/*
 * Builds the tackle shop in one pass and wires it to the menu: first the 3D stand with a model for
 * each rod, line and hook, then the canvas widgets, which are handed to Shop, TableStatistic and
 * MenuController through their public fields. Control then runs through listeners: a tab sets the
 * category on the controller and restarts the Shop browser, while the arrows and the buy button
 * call Shop directly. The panels' OnShow signal swaps the 3D stand with the menu's flat
 * background. The upright layout comes last, because it looks up the finished widgets by name. The
 * menu's canvas, controller, panels and background must exist before the build begins.
 */
#include "scenes/menu/ShopScreen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UprightPlacement.h"
#include "game/match/tournament/TableStatistic.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuPanels.h"
#include "game/menu/Shop.h"
#include "game/menu/ShopPedestal.h"
#include "game/menu/ShopTurntable.h"
#include "game/profile/PlayerData.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/world/MeshShapes.h"
#include "scenes/world/TackleModels.h"

namespace scenes {

namespace {

namespace a = anchors;
using engine::ui::TextAnchor;

// The tabs in the order they are shown, with the category id each stands for.
struct Tab {
  // Also part of lookup paths: the upright layout, the links to the tab shop and
  // ShowShopOnItsFirstTab find tabs by this name, so a rename must reach all of them.
  const char* name;
  const char* key;
  int category;  // MenuController::GetStringById
};
// The place in this array, not the category id, is what a tab passes to OnShopItemButtonClick. The
// controller's shopItemButtons receives only the tabs sold here, so the two numberings agree only
// while those tabs come first.
constexpr std::array<Tab, 6> kTabs{
    Tab{"RodsTab", "shopTabRods", 0},   Tab{"LinesTab", "shopTabLines", 3},
    Tab{"HooksTab", "shopTabHooks", 5}, Tab{"BobbersTab", "shopTabBobbers", 1},
    Tab{"ReelsTab", "shopTabReels", 2}, Tab{"BaitsTab", "shopTabBaits", 4}};
// The last row starts at -52 - 9 * 36 = -376 and is 34 high, which ends at -410, the full height
// of the table panel. More rows need a taller panel or a smaller step.
constexpr int kTableRows = 10;

// Each object gets a material of its own, so tinting one leaves the others alone. The callers here
// pass white because their colours are already in the mesh.
engine::GameObject* WithMesh(engine::Engine& e, std::string name, engine::GameObject* parent,
                             std::shared_ptr<engine::Mesh> mesh, engine::Color color) {
  engine::GameObject* o = e.CreateGameObject(std::move(name), parent);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  r->material->color = color;
  r->castShadows = false;
  return o;
}

// A spool of line: a drum with two rims, the line wound on it in the line's colour.
engine::GameObject* MakeSpool(engine::Engine& e, int id, engine::GameObject* parent) {
  static constexpr std::array<engine::Color, 4> kLine{engine::Color{0.85f, 0.8f, 0.6f, 1.f},
                                                      {0.3f, 0.75f, 0.95f, 1.f},
                                                      {0.35f, 0.85f, 0.35f, 1.f},
                                                      {0.95f, 0.55f, 0.15f, 1.f}};
  const engine::Color rim{0.2f, 0.2f, 0.24f, 1.f};
  // The colours repeat when the catalog is longer than the palette: id 5 takes colour 1.
  const engine::Color line = kLine[static_cast<std::size_t>(id) % kLine.size()];
  // A higher id carries a fuller spool: 0.22 for id 0, 0.31 for id 3. At id 4 the winding reaches
  // 0.34, the radius of the rims, so a longer catalog needs a smaller step.
  const float wound = 0.22f + 0.03f * static_cast<float>(id);
  // Each point is a radius, a height and a colour, going from the bottom of the hub outward, up
  // the winding and back in at the top. The order of the points is the outline, so they can't be
  // rearranged.
  auto mesh = MeshShapes::Lathe({{0.08f, 0.f, rim},
                                 {0.34f, 0.f, rim},
                                 {0.34f, 0.04f, rim},
                                 {0.12f, 0.04f, rim},
                                 {wound, 0.04f, line},
                                 {wound, 0.36f, line},
                                 {0.12f, 0.36f, rim},
                                 {0.34f, 0.36f, rim},
                                 {0.34f, 0.4f, rim},
                                 {0.08f, 0.4f, rim}},
                                32);
  engine::GameObject* spool =
      WithMesh(e, "Line_" + std::to_string(id), parent, mesh, engine::colors::white);
  spool->transform().localPosition = {0.f, 0.f, 0.f};
  return spool;
}

// A hook: shank, bend and point, bigger and brighter up the catalog.
engine::GameObject* MakeHook(engine::Engine& e, int id, engine::GameObject* parent) {
  static constexpr std::array<engine::Color, 4> kMetal{engine::Color{0.45f, 0.4f, 0.35f, 1.f},
                                                       {0.75f, 0.78f, 0.82f, 1.f},
                                                       {0.3f, 0.32f, 0.36f, 1.f},
                                                       {0.95f, 0.8f, 0.3f, 1.f}};
  const engine::Color metal = kMetal[static_cast<std::size_t>(id) % kMetal.size()];
  // All lengths, offsets and thicknesses below are multiplied by this, so the hook keeps its shape
  // as it grows: 0.8 for id 0, 1.16 for id 3.
  const float scale = 0.8f + 0.12f * static_cast<float>(id);
  auto mesh = std::make_shared<engine::Mesh>();
  // One unit long, so that the length passed to a piece can serve directly as its Y scale. X and Z
  // stay at 1, which keeps the wire equally thick in every piece.
  auto wire = engine::Mesh::Cylinder(0.025f * scale, 1.f, 10);
  auto piece = [&](glm::vec3 at, float length, float angle) {
    MeshShapes::AppendColored(*mesh, *wire, metal,
                              MeshShapes::Trs(at, {0.f, 0.f, angle}, {1.f, length, 1.f}));
  };
  piece({0.f, 0.55f * scale, 0.f}, 0.7f * scale, 0.f);               // shank
  piece({0.09f * scale, 0.14f * scale, 0.f}, 0.24f * scale, 60.f);   // bend, down side
  piece({0.25f * scale, 0.16f * scale, 0.f}, 0.26f * scale, -50.f);  // bend, up side
  piece({0.32f * scale, 0.34f * scale, 0.f}, 0.16f * scale, 20.f);   // point
  MeshShapes::AppendColored(*mesh, *engine::Mesh::Cylinder(0.06f * scale, 0.04f * scale, 12), metal,
                            MeshShapes::Trs({0.f, 0.92f * scale, 0.f}, {90.f, 0.f, 0.f}));  // eye
  return WithMesh(e, "Hook_" + std::to_string(id), parent, mesh, engine::colors::white);
}

// An upright phone shows the canvas at little more than half size: there the screen is one
// column (tabs in two rows, the item on its pedestal, the buy button, the chance table) of
// blocks grown to be read and pressed. Offsets are from the middle of the 1280-wide canvas.
void StandShopUpright(engine::GameObject& screen) {
  struct Block {
    // Null stands for a tab: such blocks take their names from kTabs, in order.
    const char* path;
    glm::vec2 anchor;
    glm::vec2 offset;
    float scale;
    std::optional<glm::vec2> size;
  };
  // The title under the purse, the back button in the corner, as on every menu screen.
  UprightMenuFrame(&screen);
  // The tab bar grows to 200 high to hold two rows: a tab 56 high at scale 1.5 is 84, so rows
  // centred at 48 and -48 span 180. Across, 184 * 1.5 = 276 fits the 300 step. The price keeps its
  // shift from the buy button, 16 * 1.5 = 24. The table and the lock share one place, as they do
  // in the wide layout.
  std::vector<Block> blocks = {{"Tabs", a::kTop, {0.f, -225.f}, 1.f, glm::vec2{1180.f, 200.f}},
                               {"ItemName", a::kCenter, {0.f, 650.f}, 1.5f, std::nullopt},
                               {"ItemLevel", a::kCenter, {0.f, 575.f}, 1.5f, std::nullopt},
                               {"ModelSpot", a::kCenter, {0.f, 260.f}, 1.7f, std::nullopt},
                               {"PrevButton", a::kCenter, {-440.f, 260.f}, 1.5f, std::nullopt},
                               {"NextButton", a::kCenter, {440.f, 260.f}, 1.5f, std::nullopt},
                               {"BuyButton", a::kCenter, {0.f, -250.f}, 1.5f, std::nullopt},
                               {"CostText", a::kCenter, {24.f, -250.f}, 1.5f, std::nullopt},
                               {"Statistic", a::kCenter, {0.f, -650.f}, 1.55f, std::nullopt},
                               {"LockItem", a::kCenter, {0.f, -650.f}, 1.55f, std::nullopt}};
  // Three tabs a row.
  for (std::size_t t = 0; t < kTabs.size(); ++t)
    blocks.push_back({nullptr,
                      a::kCenter,
                      {(static_cast<float>(t % 3) - 1.f) * 300.f, t < 3 ? 48.f : -48.f},
                      1.5f,
                      std::nullopt});
  // Advances only on blocks without a path. Exactly one of those was added for each entry of
  // kTabs, so the index can't run past the end.
  std::size_t tab = 0;
  for (const Block& b : blocks) {
    engine::Transform* block =
        b.path ? screen.transform().Find(b.path)
               : screen.transform().Find(std::string("Tabs/") + kTabs[tab++].name);
    // A name that isn't found is passed over silently, so a widget renamed in BuildShopScreen
    // would simply lose its upright place.
    if (block)
      block->gameObject().AddComponent<engine::ui::UprightPlacement>()->upright = {
          b.anchor, b.offset, b.size, b.scale};
  }
}

}  // namespace

int BuildShopScreen(UiBuilder& ui, MenuSceneParts& menu) {
  engine::Engine& e = menu.canvas->engine();
  MenuController* controller = menu.controller;
  MenuPanels* panels = menu.panels;
  int shopId = -1;
  engine::GameObject* screen = AddMenuScreen(ui, menu, kShopScreen, "shopTitle", &shopId);

  // ---- The 3D view: a pedestal on the left of the screen, lit from the front. -------------
  engine::GameObject* cameraObject = e.CreateGameObject("ShopCamera");
  cameraObject->transform().localPosition = {0.f, 1.f, -5.f};
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
  camera->backgroundColor = {0.1f, 0.36f, 0.52f, 1.f};
  camera->fieldOfView = 40.f;
  engine::GameObject* lightObject = e.CreateGameObject("ShopLight");
  lightObject->transform().localRotation = glm::quat(glm::radians(glm::vec3(40.f, 20.f, 0.f)));
  lightObject->AddComponent<engine::Light>();

  engine::GameObject* stand = e.CreateGameObject("Pedestal");
  // Under the item's words on the left half of a 16:9 screen.
  stand->transform().localPosition = {-1.52f, 0.f, 0.f};
  // The top face lies at height 0 of the stand, so the heights given to the models below are
  // measured from the plinth's surface. The plinth is a child of the stand, not of the turntable,
  // and so is not carried along with the models.
  WithMesh(e, "Plinth", stand,
           MeshShapes::Lathe({{0.f, -0.2f, {0.85f, 0.7f, 0.4f, 1.f}},
                              {0.55f, -0.2f, {0.85f, 0.7f, 0.4f, 1.f}},
                              {0.48f, 0.f, {0.95f, 0.82f, 0.5f, 1.f}},
                              {0.f, 0.f, {0.95f, 0.82f, 0.5f, 1.f}}},
                             40),
           engine::colors::white);
  engine::GameObject* turntable = e.CreateGameObject("Turntable", stand);
  turntable->AddComponent<ShopTurntable>();
  // The profile decides how many models are made. Without one, the fallback counts still fill the
  // shop.
  PlayerData* profile = PlayerData::instance.get();
  const int rodCount = profile ? static_cast<int>(profile->rods.size()) : TackleModels::kRodCount;
  const int lineCount = profile ? static_cast<int>(profile->lines.size()) : 4;
  const int hookCount = profile ? static_cast<int>(profile->hooks.size()) : 4;
  for (int i = 0; i < rodCount; ++i) {
    // Rods stand upright, scaled so that the longest still fits the view.
    engine::GameObject* holder = e.CreateGameObject("RodModel" + std::to_string(i), turntable);
    engine::GameObject* rod = TackleModels::MakeRod(e, i, holder);
    const float length = TackleModels::RodLength(i);
    rod->transform().localRotation = glm::quat(glm::radians(glm::vec3(-90.f, 0.f, 0.f)));
    // Dividing by the rod's own length brings each rod to the same height of 1.7: one of length
    // 3.4 is halved. The turn upright is on the rod and the scale on its holder, so the two don't
    // mix.
    holder->transform().localScale = glm::vec3(1.7f / length);
    holder->transform().localPosition = {0.f, 0.05f, 0.f};
    // Models are added in id order, so the position in each of the three lists is the item's id.
    controller->rodModels.push_back(holder);
  }
  for (int i = 0; i < lineCount; ++i) {
    engine::GameObject* holder = e.CreateGameObject("LineModel" + std::to_string(i), turntable);
    MakeSpool(e, i, holder);
    holder->transform().localScale = glm::vec3(1.6f);
    holder->transform().localPosition = {0.f, 0.55f, 0.f};
    holder->transform().localRotation = glm::quat(glm::radians(glm::vec3(0.f, 0.f, 70.f)));
    controller->lineModels.push_back(holder);
  }
  for (int i = 0; i < hookCount; ++i) {
    engine::GameObject* holder = e.CreateGameObject("HookModel" + std::to_string(i), turntable);
    MakeHook(e, i, holder);
    holder->transform().localScale = glm::vec3(1.4f);
    // The hook extends to one side of its shank. For id 0 the point is centred 0.32 * 0.8 * 1.4 =
    // 0.36 away, so a shift of 0.2 brings the middle of the shape near the turning axis.
    holder->transform().localPosition = {-0.2f, 0.1f, 0.f};
    controller->hookModels.push_back(holder);
  }
  // The models all share the spot above the plinth, so they start hidden; otherwise they would
  // show through one another.
  for (auto* models : {&controller->rodModels, &controller->lineModels, &controller->hookModels})
    for (auto& m : *models) m->SetActive(false);
  // Stays off until the OnShow listener below sees this screen's id.
  stand->SetActive(false);

  // ---- The shop's own panel. -------------------------------------------------------------
  auto* shop = screen->AddComponent<Shop>();
  controller->shop = shop;
  shop->chooseKey = "shopChoose";
  shop->choosedKey = "shopChosen";
  shop->closedKey = "shopClosed";
  shop->levelKey = "shopLevel";

  engine::GameObject* tabs = ui.Rect("Tabs", screen, a::kTop, {0.f, -96.f}, {1180.f, 60.f});
  // The categories sold here are one choice; the others are links to the tab shop.
  auto* sold = tabs->AddComponent<engine::ui::ToggleGroup>();
  for (std::size_t t = 0; t < kTabs.size(); ++t) {
    const Tab tab = kTabs[t];
    // Subtracting 2.5 centres six tabs: they run from -490 to 490. The step of 196 leaves 12
    // between tabs 184 wide, and the whole row, 1164, fits the 1180 bar. Another tab changes both
    // the 2.5 and the fit.
    const glm::vec2 at{(static_cast<float>(t) - 2.5f) * 196.f, 0.f};
    constexpr glm::vec2 kTabSize{184.f, 56.f};
    const int index = static_cast<int>(t);
    const std::string category = MenuController::GetStringById(tab.category);
    if (category == "Rods" || category == "Lines" || category == "Hooks") {
      engine::ui::Toggle* choice =
          ui.Choice(tab.name, tabs, a::kCenter, at, kTabSize, palette::kButton, tab.key, 26, *sold);
      // The tab that loses the choice reports a change too, hence the early return. The controller
      // must have the new category before the Shop browser is set up again.
      choice->onValueChanged.Connect([controller, shop, category, index](bool on) {
        if (!on) return;
        controller->SetShop(category);
        controller->OnShopItemButtonClick(index);
        shop->SetShop();
      });
      controller->shopItemButtons.push_back(choice);
    } else {
      // Floats, reels and baits are sold in the tab shop, on the tab of the same name.
      const std::string gearTab = std::string("MenuCanvas/GearShopScreen/Tabs/") + tab.name;
      // A plain button outside the toggle group, so following the link leaves the choice among the
      // sold categories as it was.
      ui.Button(tab.name, tabs, a::kCenter, at, kTabSize, palette::kButton, tab.key, 26)
          ->onClick.Connect([panels, gearTab] {
            panels->Show(panels->Find("GearShopScreen"));
            // Looked up at the click and after Show, when the target screen is active. If the tab
            // is not found, the tab shop still opens, on whichever tab it had.
            if (engine::GameObject* target = panels->engine().Find(gearTab))
              if (auto* choice = target->GetComponent<engine::ui::Toggle>()) choice->SetIsOn(true);
          });
    }
  }
  // The group holds only the tabs sold here, so index 0 is the rods. Since they start out chosen,
  // ShowShopOnItsFirstTab has to handle a tab that is already on.
  sold->SetActiveIndex(0, false);

  // The item on show sits on the pedestal; its words and arrows frame it. The pedestal keeps
  // clear of the back button in the corner below it.
  constexpr float kItemX = -260.f;
  // An empty rectangle that marks the item's place on the canvas for ShopPedestal. The upright
  // layout moves this mark and has no entry for the 3D stand itself.
  engine::GameObject* spot =
      ui.Rect("ModelSpot", screen, a::kCenter, {kItemX, -40.f}, {300.f, 300.f});
  auto* follow = stand->AddComponent<ShopPedestal>();
  follow->camera = camera;
  follow->spot = &engine::ui::RectTransform::Of(*spot);
  shop->itemNameText = ui.Text("ItemName", screen, a::kCenter, {kItemX, 178.f}, {520.f, 48.f}, 36,
                               TextAnchor::MiddleCenter, palette::kTextGold);
  shop->param1Text = ui.Text("ItemLevel", screen, a::kCenter, {kItemX, 133.f}, {420.f, 36.f}, 26);
  shop->leftButton = ui.Button("PrevButton", screen, a::kCenter, {kItemX - 250.f, -10.f},
                               {76.f, 110.f}, palette::kButton, "", 44);
  UiBuilder::CaptionOf(*shop->leftButton)->SetText("<");
  shop->leftButton->onClick.Connect([shop] { shop->OnArrowButtonDown(-1); });
  shop->rightButton = ui.Button("NextButton", screen, a::kCenter, {kItemX + 250.f, -10.f},
                                {76.f, 110.f}, palette::kButton, "", 44);
  UiBuilder::CaptionOf(*shop->rightButton)->SetText(">");
  shop->rightButton->onClick.Connect([shop] { shop->OnArrowButtonDown(1); });
  // Under the chance table: under the item it stood on the pedestal's plinth.
  constexpr glm::vec2 kBuyAt{330.f, -290.f};
  shop->buyButton =
      ui.Button("BuyButton", screen, a::kCenter, kBuyAt, {260.f, 84.f}, palette::kButtonGo, "", 34);
  shop->buyButton->onClick.Connect(shop, &Shop::OnBuyButtonClick);
  shop->buyButtonGO = shop->buyButton->gameObject();
  // The price or state word sits on the button but is not part of it: "equipped" stays on
  // show when the button goes.
  shop->costText =
      ui.Text("CostText", screen, a::kCenter, {kBuyAt.x + 16.f, kBuyAt.y}, {220.f, 84.f}, 34);
  // A child of the button, so it disappears with it, unlike the price. The price is shifted 16 to
  // the right to leave the coin room.
  engine::ui::Image* coin = ui.Image("Coin", shop->buyButton->gameObject(), a::kLeft, {18.f, 0.f},
                                     {40.f, 40.f}, palette::kTextGold);
  coin->sprite = "circle";
  shop->coinInBuyButton = coin->gameObject();

  // ---- The chance table of the item on show, or the lock of a closed category. ------------
  engine::ui::Image* table =
      ui.Image("Statistic", screen, a::kCenter, {330.f, -20.f}, {540.f, 410.f}, palette::kPanel);
  table->sprite = "panel";
  engine::GameObject* t = table->gameObject();
  shop->Statistic = t;
  ui.Label("FishTitle", t, "shopFishTitle", a::kTopLeft, {20.f, -10.f}, {220.f, 34.f}, 22,
           TextAnchor::MiddleLeft);
  ui.Label("WeightTitle", t, "shopMaxWeightTitle", a::kTop, {60.f, -10.f}, {150.f, 34.f}, 22);
  ui.Label("ChanceTitle", t, "shopChanceTitle", a::kTopRight, {-16.f, -10.f}, {150.f, 34.f}, 22);
  // Placed on the screen rather than on the table it fills, so hiding the table doesn't deactivate
  // this component as well.
  auto* statistic = screen->AddComponent<TableStatistic>();
  shop->statictic = statistic;
  // The three lists grow together, so one index means the same row in all of them.
  for (int row = 0; row < kTableRows; ++row) {
    const float y = -52.f - static_cast<float>(row) * 36.f;
    engine::GameObject* line =
        ui.Rect("Row" + std::to_string(row), t, a::kTopLeft, {0.f, y}, {540.f, 34.f});
    // Made before the row's texts, so that it precedes them among the row's children.
    if (row % 2 == 0)
      ui.Image("Band", line, a::kLeft, {0.f, 0.f}, {540.f, 34.f}, {1.f, 1.f, 1.f, 0.06f});
    statistic->NamesText.push_back(
        ui.Text("Fish", line, a::kLeft, {20.f, 0.f}, {230.f, 34.f}, 22, TextAnchor::MiddleLeft));
    statistic->WeightsText.push_back(
        ui.Text("Weight", line, a::kCenter, {60.f, 0.f}, {150.f, 34.f}, 22));
    statistic->ChancesText.push_back(ui.Text("Chance", line, a::kRight, {-16.f, 0.f}, {150.f, 34.f},
                                             22, TextAnchor::MiddleCenter, palette::kTextGold));
  }
  // Same place and size as the chance table, so either can stand in for the other. Shop is given
  // both; change their geometry together.
  engine::ui::Image* closed =
      ui.Image("LockItem", screen, a::kCenter, {330.f, -20.f}, {540.f, 410.f}, palette::kPanel);
  closed->sprite = "panel";
  ui.Label("Text", closed->gameObject(), "shopComingSoon", a::kCenter, {0.f, -60.f}, {500.f, 60.f},
           34);
  shop->LockItem = closed->gameObject();

  // The pedestal and its camera belong to this screen; the flat background hides them elsewhere.
  engine::Ref<engine::GameObject> standRef = stand;
  // Held as a Ref and tested at each call, so a stand or background that no longer exists is
  // skipped.
  engine::Ref<engine::GameObject> background = menu.background;
  // Runs for every screen shown, not only on entering or leaving the shop. OnHomeButtonClick is
  // therefore also called when the menu moves between two other screens, and has to bear repeated
  // calls.
  panels->OnShow.Connect([standRef, background, shopId, shop, controller](int id) {
    const bool shown = id == shopId;
    if (engine::GameObject* s = standRef.get()) s->SetActive(shown);
    if (engine::GameObject* b = background.get()) b->SetActive(!shown);
    if (!shown) shop->OnHomeButtonClick();
  });
  // Must follow the creation of all the widgets, since it finds them by path.
  StandShopUpright(*screen);
  return shopId;
}

void ShowShopOnItsFirstTab(MenuPanels& panels) {
  panels.Show(panels.Find(kShopScreen));
  // Spells out the screen and tab names that kShopScreen and kTabs also hold; they have to stay
  // equal. If the tab is missing, the shop is still open, with its last choice.
  engine::GameObject* tab = panels.engine().Find("MenuCanvas/ShopScreen/Tabs/RodsTab");
  auto* rods = tab ? tab->GetComponent<engine::ui::Toggle>() : nullptr;
  if (!rods) return;
  if (!rods->isOn()) {
    rods->SetIsOn(true);  // its listener opens the rods
    return;
  }
  // Already the choice: the browser still starts again at the first rod.
  MenuController* controller = MenuController::instance.get();
  Shop* shop = controller ? controller->shop.get() : nullptr;
  if (!shop) return;
  // The same two calls, in the same order, as the tab's own listener, made by hand because a tab
  // that is already on has no change to report. OnShopItemButtonClick is left out, as the chosen
  // tab stays the same.
  controller->SetShop("Rods");
  shop->SetShop();
}

}  // namespace scenes
