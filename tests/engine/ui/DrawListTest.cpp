#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

using engine::ui::DrawList;
using engine::ui::UiTree;
using uitest::UiFixture;

struct DrawListTest : UiFixture {};

TEST_F(DrawListTest, CanvasesAndGraphicsComeBottomFirstWithScreenGeometry) {
  e.screen() = {1920, 1080};  // scale 1.5
  engine::GameObject* hud = MakeCanvas("Hud", 2);
  engine::GameObject* back = MakeImage("Back", canvasObject, {0, 0}, {100, 100});
  back->GetComponent<engine::ui::Image>()->sprite = "panel";
  engine::GameObject* label = MakeRect("Label", back, {0, 0}, {80, 20});
  label->AddComponent<engine::ui::Text>()->SetText("Hi");
  engine::GameObject* front = MakeImage("Front", canvasObject, {0, 0}, {10, 10});
  MakeImage("Timer", hud, {0, 0}, {10, 10});
  MakeImage("Hidden", canvasObject, {0, 0}, {10, 10})->SetActive(false);

  const auto lists = DrawList::Build(e);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].canvasId, canvas->instanceId());
  EXPECT_EQ(lists[1].sortOrder, 2);
  std::vector<std::uint64_t> order;
  for (const auto& item : lists[0].items) order.push_back(item.objectId);
  EXPECT_EQ(order, (std::vector<std::uint64_t>{back->instanceId(), label->instanceId(),
                                               front->instanceId()}));

  const engine::ui::DrawItem& panel = lists[0].items[0];
  ASSERT_TRUE(panel.image);
  EXPECT_EQ(panel.image->sprite, "panel");
  EXPECT_EQ(panel.screenRect.min(), glm::vec2(960 - 75, 540 - 75));
  EXPECT_EQ(panel.screenRect.size(), glm::vec2(150, 150));
  ASSERT_EQ(panel.vertices.size(), 4u);
  EXPECT_EQ(panel.vertices[2].position, glm::vec2(960 + 75, 540 + 75));
  ASSERT_TRUE(lists[0].items[1].text);
  EXPECT_EQ(lists[0].items[1].scale, 1.5f);

  // A text under a scaled parent is drawn larger with it, as its rect is.
  back->transform().localScale = {2.f, 2.f, 1.f};
  EXPECT_FLOAT_EQ(DrawList::Build(e)[0].items[1].scale, 3.f);
}

TEST_F(DrawListTest, ColourCarriesStateTintGroupAlphaAndMeshModifiers) {
  struct TopRed : engine::Component, engine::ui::IMeshModifier {
    void ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) override {
      for (auto& v : vertices)
        if (v.position.y > 0) v.color = engine::colors::red;
    }
  };
  int clicks = 0;
  engine::ui::Button* button = MakeButton("Button", canvasObject, {0, 0}, {100, 100}, &clicks);
  button->gameObject()->AddComponent<TopRed>();
  canvasObject->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
  button->interactable = false;
  Frames();

  const auto lists = DrawList::Build(e);
  ASSERT_EQ(lists.size(), 1u);
  const engine::ui::DrawItem& item = lists[0].items.at(0);
  const engine::Color d = button->colors.disabled;
  EXPECT_FLOAT_EQ(item.color.r, d.r);
  EXPECT_FLOAT_EQ(item.color.a, d.a * 0.5f);
  EXPECT_FLOAT_EQ(item.groupAlpha, 0.5f);
  EXPECT_FLOAT_EQ(item.vertices[0].color.g, d.g);  // bottom: the graphic's colour, tinted
  EXPECT_FLOAT_EQ(item.vertices[1].color.g, 0.f);  // top: recoloured by the modifier
  EXPECT_FLOAT_EQ(item.vertices[1].color.r, d.r);
}

TEST_F(DrawListTest, AFilledImageCutsItsQuad) {
  auto* bar = MakeImage("Bar", canvasObject, {0, 0}, {200, 20})->GetComponent<engine::ui::Image>();
  bar->type = engine::ui::Image::Type::Filled;
  bar->fillMethod = engine::ui::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.25f);
  auto item = DrawList::Build(e)[0].items[0];
  EXPECT_EQ(item.vertices[2].position, glm::vec2(540 + 50, 370));
  bar->SetFillAmount(2.f);
  EXPECT_EQ(bar->fillAmount(), 1.f);
  bar->SetFillAmount(0.f);
  EXPECT_TRUE(DrawList::Build(e)[0].items[0].vertices.empty());
}

TEST_F(DrawListTest, ActiveTextsListPathsTextAndAlpha) {
  engine::GameObject* panel = MakeRect("Panel", canvasObject, {0, 0}, {200, 200});
  MakeRect("Title", panel, {0, 0}, {100, 20})->AddComponent<engine::ui::Text>()->SetText("Shop");
  engine::GameObject* faded = MakeRect("Price", panel, {0, 0}, {100, 20});
  faded->AddComponent<engine::ui::Text>()->SetText("100");
  faded->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.25f);
  MakeRect("Off", panel, {0, 0}, {100, 20})->AddComponent<engine::ui::Text>()->SetEnabled(false);
  engine::GameObject* gone = MakeRect("Gone", panel, {0, 0}, {100, 20});
  gone->AddComponent<engine::ui::Text>()->SetText("x");
  gone->SetActive(false);

  const auto texts = UiTree::ActiveTexts(e);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].path, "Canvas/Panel/Title");
  EXPECT_EQ(texts[0].text, "Shop");
  EXPECT_EQ(texts[1].path, "Canvas/Panel/Price");
  EXPECT_FLOAT_EQ(texts[1].alpha, 0.25f);
}

}  // namespace
