/*
 * Builds the tab shop as one menu screen and wires its parts together. The profile's three
 * catalogs become lists of shop items, held by a ShopController that works on an ExtendShop beside
 * it. Pressing a tab hands its index to the controller, so tabs and lists must stay in the same
 * order. The four slots of the strip repaint themselves on their OnUpdateData signal. The layout
 * for upright phones is attached near the end, once the objects it moves exist.
 */
#include "scenes/menu/GearShopScreen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UprightPlacement.h"
#include "game/menu/ExtedShopUI.h"
#include "game/menu/ExtendShop.h"
#include "game/menu/ExtendShopItem.h"
#include "game/menu/ExtendShopUIElement.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuPanels.h"
#include "game/menu/ShopController.h"
#include "game/menu/TackleName.h"
#include "game/profile/PlayerData.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/GearPictures.h"
#include "scenes/menu/MenuSceneParts.h"

namespace scenes {

namespace {

namespace a = anchors;
using engine::ui::TextAnchor;

constexpr int kSlots = 4;
constexpr float kSlotWidth = 290.f, kSlotGap = 10.f;

// The items of one catalog as shop items on hidden objects; item 0 is owned from the start.
template <class Item>
ShopInfo Category(engine::Engine& e, engine::GameObject* holder, ShopType type,
                  const std::vector<Item>& catalog) {
  ShopInfo info;
  info.shopType = type;
  // The position in the catalog is the item's number throughout: it goes into the object's name,
  // the TackleName call and the description string, so reordering a catalog changes all three.
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    engine::GameObject* o =
        e.CreateGameObject(std::string(ShopTypeName(type)) + std::to_string(i), holder);
    auto* item = o->AddComponent<ExtendShopItem>();
    item->cost = catalog[i].cost;
    item->name = TackleName(type, static_cast<int>(i), catalog[i].name);
    item->isBoughtAtStart = i == 0;
    item->description = "desc" + std::string(ShopTypeName(type)) + std::to_string(i);
    info.items.push_back(item);
  }
  return info;
}

}  // namespace

int BuildGearShopScreen(UiBuilder& ui, MenuSceneParts& menu) {
  engine::Engine& e = menu.canvas->engine();
  // AddMenuScreen writes the real id through the pointer; it is needed again for the back link and
  // the return value.
  int id = -1;
  engine::GameObject* screen = AddMenuScreen(ui, menu, kGearShopScreen, "shopGearTitle", &id);

  auto* shop = screen->AddComponent<ExtendShop>();
  // The purse text is shared with the menu, not made here; the empty check comes first because
  // front() on an empty vector is undefined.
  shop->moneyText =
      menu.controller->moneyTexts.empty() ? nullptr : menu.controller->moneyTexts.front();
  auto* tabs = screen->AddComponent<ShopController>();
  tabs->shop = shop;

  engine::GameObject* items = e.CreateGameObject("Items", screen);
  // Switching off the holder hides the item objects under it; they carry data and are shown
  // through the slots instead.
  items->SetActive(false);
  // Without a profile the lists stay empty, but the tabs and slots are still built. The order of
  // the pushes gives the indices: floats 0, reels 1, baits 2.
  if (PlayerData* profile = PlayerData::instance.get()) {
    tabs->infos.push_back(Category(e, items, ShopType::Bobbers, profile->bobbers));
    tabs->infos.push_back(Category(e, items, ShopType::Reels, profile->reels));
    tabs->infos.push_back(Category(e, items, ShopType::Baits, profile->baits));
  }

  struct Tab {
    const char* name;
    const char* key;
  };
  // The first three follow the order of the lists above; the fourth, index 3, has no list.
  constexpr std::array<Tab, 4> kTabs{
      Tab{"BobbersTab", "shopTabBobbers"}, Tab{"ReelsTab", "shopTabReels"},
      Tab{"BaitsTab", "shopTabBaits"}, Tab{"MoreTab", "shopTabMore"}};
  engine::GameObject* row = ui.Rect("Tabs", screen, a::kTop, {0.f, -96.f}, {900.f, 60.f});
  auto* group = row->AddComponent<engine::ui::ToggleGroup>();
  for (std::size_t t = 0; t < kTabs.size(); ++t) {
    // Four tabs centred on the row: the offsets come out as -330, -110, 110 and 330, which leaves
    // 14 between buttons 206 wide.
    engine::ui::Toggle* b =
        ui.Choice(kTabs[t].name, row, a::kCenter, {(static_cast<float>(t) - 1.5f) * 220.f, 0.f},
                  {206.f, 56.f}, palette::kButton, kTabs[t].key, 26, *group);
    const int index = static_cast<int>(t);
    // The signal also comes from the tab being switched off, so only the one turning on may change
    // the shop. The index is captured by value, as the loop variable is gone by then.
    b->onValueChanged.Connect([tabs, index](bool on) {
      if (on) tabs->OnShopItemButtonClick(index);
    });
    tabs->shopItemButtons.push_back(b);
  }
  // Choices join the group switched off, so one has to be turned on here, after all four exist.
  group->SetActiveIndex(tabs->curShopId, false);

  // The strip of items, centred under the tabs.
  engine::GameObject* panel = ui.Rect("Panel", screen, a::kCenter, {0.f, -30.f}, {1240.f, 420.f});
  tabs->shopPanelGO = panel;
  // Four slots of 290 and three gaps of 10 make 1190, which fits the 1240 panel with 25 left on
  // each side.
  engine::GameObject* strip = ui.Rect("Strip", panel, a::kCenter, {0.f, 0.f},
                                      {kSlots * kSlotWidth + (kSlots - 1) * kSlotGap, 400.f});
  auto* view = strip->AddComponent<ExtedShopUI>();
  view->containerTransform = &engine::ui::RectTransform::Of(*strip);
  // The same width and gap place the slots below, so both uses must change together.
  view->elemWidth = kSlotWidth;
  view->spacing = kSlotGap;
  shop->shopUI = view;
  for (int slot = 0; slot < kSlots; ++slot) {
    engine::ui::Image* frame = ui.Image("Item" + std::to_string(slot), strip, a::kLeft,
                                        {static_cast<float>(slot) * (kSlotWidth + kSlotGap), 0.f},
                                        {kSlotWidth, 400.f}, palette::kPanelSolid);
    frame->sprite = "panel";
    engine::GameObject* f = frame->gameObject();
    auto* element = f->AddComponent<ExtendShopUIElement>();
    const GearPicture picture = BuildGearPicture(ui, f, {0.f, -16.f}, 120.f);
    // This is the disc behind the drawing; the layers that show the item are reached only through
    // the captured picture.
    element->itemImage = picture.root->GetComponent<engine::ui::Image>();
    engine::ui::Text* name = ui.Text("Name", f, a::kTop, {0.f, -144.f}, {kSlotWidth - 20.f, 44.f},
                                     30, TextAnchor::MiddleCenter, palette::kTextGold);
    name->bestFit = true;
    name->resizeTextMaxSize = 30;
    name->resizeTextMinSize = 18;
    element->nameText = name;
    // Each redraw draws the item the slot now shows, and names it in the language of the
    // moment (the player may have switched it since the screen was built).
    engine::Ref<ExtendShopUIElement> slotRef = element;
    // The picture is captured by value because the local ends with this pass of the loop; its
    // layers hang under the slot's own frame. The slot itself is held by a Ref and checked on each
    // call.
    element->OnUpdateData.Connect([slotRef, picture] {
      ExtendShopUIElement* slotNow = slotRef.get();
      // A slot with no item, or with one of another type, keeps its last drawing and name.
      auto* item = slotNow ? dynamic_cast<ExtendShopItem*>(slotNow->GetShopItem()) : nullptr;
      if (!item) return;
      PaintGear(picture, item->parentShopType, item->selfId);
      item->name = TackleName(item->parentShopType, item->selfId, item->name);
      ExtendShopUIElement::SetText(slotNow->nameText.get(), item->name);
    });
    engine::ui::Text* about =
        ui.Text("Description", f, a::kTop, {0.f, -192.f}, {kSlotWidth - 28.f, 100.f}, 20);
    about->bestFit = true;
    about->resizeTextMaxSize = 20;
    about->resizeTextMinSize = 12;
    element->description = about;
    engine::ui::Button* buy = ui.Button("BuyButton", f, a::kBottom, {0.f, 18.f},
                                        {kSlotWidth - 50.f, 72.f}, palette::kButtonGo, "", 30);
    element->buyButton = buy;
    // The button was made with an empty key, so its caption is free to carry the cost.
    element->costText = UiBuilder::CaptionOf(*buy);
    element->chooseText = ui.Text("ChooseText", buy->gameObject(), a::kCenter, {0.f, 0.f},
                                  {kSlotWidth - 60.f, 72.f}, 28);
    view->elements.push_back(element);
  }

  engine::ui::Image* soon =
      ui.Image("ComingSoon", screen, a::kCenter, {0.f, -30.f}, {700.f, 300.f}, palette::kPanel);
  soon->sprite = "panel";
  ui.Label("Text", soon->gameObject(), "shopComingSoon", a::kCenter, {0.f, 0.f}, {640.f, 80.f}, 40);
  tabs->commingSoonGO = soon->gameObject();
  soon->gameObject()->SetActive(false);

  // An upright phone: the tabs in two rows, the items two by two, all grown to be read and
  // pressed at the canvas's smaller scale there.
  struct Block {
    engine::GameObject* object;
    glm::vec2 anchor;
    glm::vec2 offset;
    float scale;
    // Left empty for blocks that are only moved and scaled, such as the cards and tab buttons.
    std::optional<glm::vec2> size;
  };
  UprightMenuFrame(screen);  // the title under the purse, back in the corner
  // The row and panel grow to hold two rows. Tab buttons 56 high become 84 at 1.5, and at 48
  // either side of the middle they take 180 of the 200; cards 400 high become 680 at 1.7, and at
  // 355 they take 1390 of the 1440.
  std::vector<Block> blocks = {{row, a::kTop, {0.f, -225.f}, 1.f, glm::vec2{900.f, 200.f}},
                               {panel, a::kCenter, {0.f, -60.f}, 1.f, glm::vec2{1240.f, 1440.f}},
                               {soon->gameObject(), a::kCenter, {0.f, 0.f}, 1.5f, std::nullopt}};
  // Two by two, at `step` from the middle of their row.
  const auto twoByTwo = [&blocks](std::size_t i, engine::GameObject* o, glm::vec2 step,
                                  float scale) {
    // Index 0 goes top left, 1 top right, 2 bottom left and 3 bottom right. A fifth would land on
    // top of the third, so this serves at most four objects.
    blocks.push_back({o,
                      a::kCenter,
                      {i % 2 == 0 ? -step.x : step.x, i < 2 ? step.y : -step.y},
                      scale,
                      std::nullopt});
  };
  for (std::size_t t = 0; t < tabs->shopItemButtons.size(); ++t)
    twoByTwo(t, tabs->shopItemButtons[t]->gameObject(), {170.f, 48.f}, 1.5f);
  for (std::size_t slot = 0; slot < view->elements.size(); ++slot)
    twoByTwo(slot, view->elements[slot]->gameObject(), {262.f, 355.f}, 1.7f);
  // The placement takes size before scale, the reverse of the order in Block.
  for (const Block& b : blocks)
    if (b.object)
      b.object->AddComponent<engine::ui::UprightPlacement>()->upright = {b.anchor, b.offset, b.size,
                                                                         b.scale};

  // Back leads to the tackle browser this screen is reached from.
  if (const int browser = menu.panels->Find("ShopScreen"); browser >= 0)
    menu.panels->SetBack(id, browser);
  return id;
}

}  // namespace scenes
