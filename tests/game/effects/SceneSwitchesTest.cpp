// The components that choose what a scene shows: the set switch, the random animals and
// islands, the upper-case label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/effects/ChangeVision.h"
#include "game/effects/RandomHorseActivate.h"
#include "game/effects/RandomizeIslands.h"
#include "game/effects/TextModif.h"

namespace {

// The index is appended to the name, so "Normal" with a count of 2 gives Normal0 and Normal1.
std::vector<engine::GameObject*> Objects(engine::Engine& e, const char* name, int count) {
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < count; ++i) out.push_back(e.CreateGameObject(name + std::to_string(i)));
  return out;
}

// Works with any field whose push_back takes a GameObject pointer. Objects are added to what the
// field already holds.
template <class Field>
void Assign(Field& field, const std::vector<engine::GameObject*>& objects) {
  for (engine::GameObject* o : objects) field.push_back(o);
}

// Counts each object's own flag, whatever its parents' state. Every pointer must still be live, so
// a set is not counted here once one of its objects has been destroyed.
int ActiveCount(const std::vector<engine::GameObject*>& objects) {
  int n = 0;
  for (engine::GameObject* o : objects) n += o->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace

TEST(ChangeVision, TakesTurnsBetweenTheTwoSetsAndTwiceRestores) {
  EffectsScene s;
  const auto normal = Objects(s.e, "Normal", 2);
  const auto old = Objects(s.e, "Old", 1);
  for (engine::GameObject* o : normal) o->SetActive(false);
  auto* vision = s.e.CreateGameObject("Switch")->AddComponent<ChangeVision>();
  Assign(vision->NormalObjs, normal);
  Assign(vision->OldObjs, old);

  vision->Change();
  EXPECT_EQ(ActiveCount(normal), 2);
  EXPECT_EQ(ActiveCount(old), 0);
  // The flag tells which set the next call will show, not the one on view: it is false here while
  // the normal set is showing.
  EXPECT_FALSE(vision->isNormal);
  vision->Change();
  EXPECT_EQ(ActiveCount(normal), 0);
  EXPECT_EQ(ActiveCount(old), 1);
  EXPECT_TRUE(vision->isNormal);

  // An object gone from a set is skipped.
  s.e.Destroy(old[0]);
  // 0.02 s rounds to a single frame (1.2 + 0.5, cut to 1), which passes between the destroy call
  // and the next switch.
  s.Run(0.02);
  vision->Change();
  EXPECT_EQ(ActiveCount(normal), 2);
}

TEST(RandomHorseActivate, KeepsEachAnimalWithItsChance) {
  struct Case {
    float chance;
    int least, most;
  };
  // Chances 0 and 1 have exact results. At 0.5, forty independent draws keep 20 on average with a
  // deviation of about 3.2, so the bounds 10 and 30 lie just over three deviations away.
  for (const Case& c : {Case{0.f, 0, 0}, Case{1.f, 40, 40}, Case{0.5f, 10, 30}}) {
    EffectsScene s;
    const auto herd = Objects(s.e, "Horse", 40);
    auto* some = s.e.CreateGameObject("Herd")->AddComponent<RandomHorseActivate>();
    Assign(some->Objects, herd);
    some->random = c.chance;
    s.Run(1.0 / 60);
    const int kept = ActiveCount(herd);
    EXPECT_GE(kept, c.least) << "chance " << c.chance;
    EXPECT_LE(kept, c.most) << "chance " << c.chance;
  }
}

TEST(RandomizeIslands, ShowsWithItsChanceAndTurnsOnlyTheHeading) {
  for (float chance : {0.f, 1.f}) {
    EffectsScene s;
    const auto islands = Objects(s.e, "Island", 12);
    for (engine::GameObject* o : islands) o->transform().SetEulerAngles({5.f, 0.f, 3.f});
    engine::GameObject* holder = s.e.CreateGameObject("Islands");
    // The holder stays inactive while its fields are filled, because the islands are drawn as it
    // wakes. The list and the chance must be in place by then, and the checks follow without
    // running a frame.
    holder->SetActive(false);
    auto* shuffle = holder->AddComponent<RandomizeIslands>();
    Assign(shuffle->islands, islands);
    shuffle->chance = chance;
    holder->SetActive(true);  // created (woken) now
    EXPECT_EQ(ActiveCount(islands), chance > 0.f ? 12 : 0);
    float spread = 0.f;
    for (engine::GameObject* o : islands) {
      const glm::vec3 euler = o->transform().eulerAngles();
      EXPECT_NEAR(euler.x, 5.f, 0.01f);
      EXPECT_NEAR(euler.z, 3.f, 0.01f);
      spread = std::max(spread, euler.y);
    }
    // This holds for both chances, so islands hidden at chance 0 are turned as well. The value
    // tested is the largest heading of the twelve.
    EXPECT_GT(spread, 30.f);  // headings drawn, not left at 0
  }
}

TEST(TextModif, UpperCasesItsLabelOnceWhenCreated) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The rows cover two-byte letters (Cyrillic and accented Latin), characters without an upper
  // case such as 完美 and digits, and empty text.
  for (const Case& c :
       {Case{"Perfect", "PERFECT"}, Case{"ловля ёршей", "ЛОВЛЯ ЁРШЕЙ"}, Case{"完美 ok", "完美 OK"},
        Case{"élan 3x", "ÉLAN 3X"}, Case{"Łódź", "ŁÓDŹ"}, Case{"", ""}}) {
    EXPECT_EQ(TextModif::ToUpper(c.in), c.out) << c.in;
  }
  // Bytes that are not UTF-8 pass through untouched, a cut sequence included.
  EXPECT_EQ(TextModif::ToUpper("a\xff\xd0"), "A\xff\xd0");

  EffectsScene s;
  engine::GameObject* canvas = s.e.CreateGameObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  for (TextModifType type : {TextModifType::Upper, TextModifType::None}) {
    engine::GameObject* label = s.e.CreateGameObject("Label", canvas);
    // Text and modif must be set before the label wakes, as the conversion happens then and is
    // checked without a frame in between.
    label->SetActive(false);
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText("Catch");
    label->AddComponent<TextModif>()->modif = type;
    label->SetActive(true);
    EXPECT_EQ(text->text(), type == TextModifType::Upper ? "CATCH" : "Catch");
  }
}
