/*
 * Checks that a singleton component keeps the first instance registered and drops the object of a
 * second one, and that the persistent kind outlives a scene load. Registry writes its lifecycle
 * hooks to a shared journal, which the first test compares as a whole so that order and count both
 * matter. Scenes are registered as callbacks that fill them when they are loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SingletonPersistant.h"

// Named, so that the qualified type name reads the same on every compiler.
namespace singleton_test {

// Global and shared by every Registry, so a test that reads it has to clear it first.
std::vector<std::string> journal;

class Registry : public Tarn::Utils::Singleton<Registry> {
 public:
  void GameSetup() override { journal.push_back("setup " + gameObject()->name()); }
  void SaveState() override { journal.push_back("save " + gameObject()->name()); }
  void GameDestroy() override { journal.push_back("destroy " + gameObject()->name()); }
};

class Keeper : public Tarn::Utils::SingletonPersistant<Keeper> {};

using Lines = std::vector<std::string>;

}  // namespace singleton_test

using namespace singleton_test;

TEST(Singleton, FirstOfTwoInOneSceneStaysAndTheSecondObjectGoes) {
  journal.clear();
  engine::Engine e;
  // Refs rather than raw pointers: the second object is destroyed on the way, and the test still
  // has to ask whether it exists.
  engine::Ref<engine::GameObject> first, second;
  e.scenes().Register("s", 0, [&](engine::Scene&) {
    first = e.CreateGameObject("first");
    first->AddComponent<Registry>();
    second = e.CreateGameObject("second");
    second->AddComponent<Registry>();
  });
  e.scenes().LoadSceneNow("s");
  e.Step(1.0 / 60);

  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(Registry::Instance(), first->GetComponent<Registry>());
  EXPECT_EQ(Registry::Instance()->TypeName(), "singleton_test::Registry");
  EXPECT_EQ(journal, (Lines{"setup first"})) << "the duplicate neither sets up nor saves";

  e.SetApplicationPaused(true);
  e.Quit();
  e.Destroy(first.get());
  e.Step(1.0 / 60);
  // Three saves are expected across the pause, the quit and the destruction, and the last one
  // comes before the destroy line.
  EXPECT_EQ(journal,
            (Lines{"setup first", "save first", "save first", "save first", "destroy first"}));
  EXPECT_FALSE(Registry::IsActive());

  // Once the registered one is gone, the next one registers.
  e.CreateGameObject("third")->AddComponent<Registry>();
  EXPECT_EQ(Registry::Instance()->gameObject()->name(), "third");
}

TEST(Singleton, PersistantOneSurvivesASceneLoad) {
  engine::Engine e;
  e.scenes().Register(
      "a", 0, [&](engine::Scene&) { e.CreateGameObject("keeper")->AddComponent<Keeper>(); });
  e.scenes().Register("b", 1, [](engine::Scene&) {});
  e.scenes().LoadSceneNow("a");
  // Taken before the second load, so that it tells whether this very component survived.
  engine::Ref<Keeper> keeper = Keeper::Instance();
  e.scenes().LoadSceneNow("b");
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(Keeper::IsActive());
}
