// Searches by type and by path are answered from lists the engine keeps between frames: they
// must follow every change that could alter the answer, in the order a walk over all objects
// gives (creation order, then attach order).

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

struct Marker : engine::Component {
  int n = 0;
};
struct Other : engine::Component {};

std::vector<int> Found(const engine::Engine& e, bool includeInactive = false) {
  std::vector<int> out;
  for (const Marker* m : e.FindObjectsOfType<Marker>(includeInactive)) out.push_back(m->n);
  return out;
}

Marker* Mark(engine::GameObject* o, int n) {
  auto* m = o->AddComponent<Marker>();
  m->n = n;
  return m;
}

TEST(ObjectSearch, ByTypeFollowsComponentsThatComeAndGoAndObjectsThatSleepOrDie) {
  engine::Engine e;
  engine::GameObject* a = e.CreateGameObject("a");
  engine::GameObject* b = e.CreateGameObject("b");
  engine::GameObject* c = e.CreateGameObject("c", b);
  EXPECT_TRUE(Found(e).empty());
  Mark(c, 3);
  EXPECT_EQ(Found(e), (std::vector<int>{3}));
  Marker* a1 = Mark(a, 1);  // an older object comes first, whenever it got its component
  Mark(a, 2);
  EXPECT_EQ(Found(e), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(e.FindObjectOfType<Marker>(), a1);

  b->SetActive(false);  // takes c with it
  EXPECT_EQ(Found(e), (std::vector<int>{1, 2}));
  EXPECT_EQ(Found(e, true), (std::vector<int>{1, 2, 3}));
  b->SetActive(true);

  a->AddComponent<Other>();  // another type neither hides nor repeats these
  e.Destroy(a1);
  EXPECT_EQ(Found(e), (std::vector<int>{1, 2, 3}));  // until the end of the frame
  e.Step(0.01);
  EXPECT_EQ(Found(e), (std::vector<int>{2, 3}));
  EXPECT_NE(e.FindObjectOfType<Other>(), nullptr);

  e.Destroy(b);
  e.Step(0.01);
  EXPECT_EQ(Found(e), (std::vector<int>{2}));
  Mark(e.CreateGameObject("d"), 4);
  EXPECT_EQ(Found(e), (std::vector<int>{2, 4}));
  e.Destroy(a);
  e.Step(0.01);
  EXPECT_EQ(Found(e), (std::vector<int>{4}));
  EXPECT_EQ(e.FindObjectOfType<Other>(), nullptr);
}

TEST(ObjectSearch, ByPathFollowsNewObjectsParentsNamesAndDeaths) {
  engine::Engine e;
  engine::GameObject* menu = e.CreateGameObject("Menu");
  engine::GameObject* hud = e.CreateGameObject("Hud");
  engine::GameObject* box = e.CreateGameObject("Box", menu);
  EXPECT_EQ(e.Find("Menu/Box"), box);
  EXPECT_EQ(e.Find("Box"), box);  // a bare name matches any object

  box->transform().SetParent(&hud->transform());
  EXPECT_EQ(e.Find("Menu/Box"), nullptr);
  EXPECT_EQ(e.Find("Hud/Box"), box);
  box->transform().SetParent(nullptr);
  EXPECT_EQ(e.Find("Hud/Box"), nullptr);
  EXPECT_EQ(e.Find("Box"), box);

  // Two roots of one name: the older wins while it has the path, the younger after.
  engine::GameObject* second = e.CreateGameObject("Menu");
  engine::GameObject* other = e.CreateGameObject("Box", second);
  EXPECT_EQ(e.Find("Menu"), menu);
  EXPECT_EQ(e.Find("Menu/Box"), other);
  box->transform().SetParent(&menu->transform());
  EXPECT_EQ(e.Find("Menu/Box"), box);
  menu->SetName("Old");
  EXPECT_EQ(e.Find("Menu/Box"), other);
  EXPECT_EQ(e.Find("Old/Box"), box);

  e.Destroy(second);
  e.Step(0.01);
  EXPECT_EQ(e.Find("Menu"), nullptr);
  EXPECT_EQ(e.Find("Menu/Box"), nullptr);
  menu->SetActive(false);
  EXPECT_EQ(e.Find("Old/Box"), nullptr);
  EXPECT_EQ(e.FindIncludingInactive("Old/Box"), box);
}

}  // namespace
