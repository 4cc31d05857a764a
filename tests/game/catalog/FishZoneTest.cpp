/*
 * Checks how fishing zones tell the angler which species may bite. A zone holds a set of species
 * flags; when the tagged bobber enters, the zone turns them into catalog ids and adds them to the
 * PlayerController's randomListInt, from which the landing draws. The list grows from zone to zone
 * until ZeroPosibleFish empties it for the next cast. The tests call OnTriggerEnter directly, so
 * no physics step is involved.
 */
#include "game/match/catalog/FishZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/match/rig/PlayerController.h"

using Flag = FishData::FishFlag;

namespace {

// An angler, a thrown bobber tagged as the game tags it, and zones in the water.
struct Water {
  Water() {
    e.log().AddSink(log);
    player = e.CreateGameObject("Player")->AddComponent<PlayerController>();
    engine::GameObject* bobberObject = e.CreateGameObject("Bobber");
    // The tag sits on the bobber and not on the angler's object; it is what sets the bobber apart
    // from the leaf.
    bobberObject->tag = "Player";
    bobber = bobberObject->AddComponent<engine::Collider>();
    engine::GameObject* leafObject = e.CreateGameObject("Leaf");
    leaf = leafObject->AddComponent<engine::Collider>();
  }

  FishZone* Zone(Flag flags) {
    FishZone* zone = e.CreateGameObject("Zone")->AddComponent<FishZone>();
    // The zone is already awake when its flags are set, so it has to read them on entry and not
    // keep a list made on waking.
    zone->fish = flags;
    return zone;
  }

  engine::Engine e;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  PlayerController* player;
  engine::Collider* bobber;
  engine::Collider* leaf;
};

}  // namespace

// Bit n stands for species n - 1. The lowest bit, Ersh, would give -1 and so adds nothing; Chekhon
// is bit 1 and gives 0, and DONTSELECT is bit 20 and gives 19.
TEST(FishZone, EachFlagAddsTheSpeciesOneBelowItsBit) {
  struct Case {
    Flag flags;
    std::vector<int> species;
  };
  const Case cases[] = {
      {Flag::None, {}},
      {Flag::Ersh, {}},
      {Flag::Chekhon, {0}},
      {Flag::Lesch, {1}},
      {Flag::Ugor, {3}},
      {Flag::Ling, {9}},
      {Flag::HailbutAtlantic, {18}},
      {Flag::DONTSELECT, {19}},
      {Flag::Chekhon | Flag::Gar, {0, 6}},
      // The zone's fixed order, not the order of the values.
      {Flag::Som | Flag::Forel, {5, 4}},
      {Flag::Ersh | Flag::Ugor | Flag::DONTSELECT | Flag::Ling, {3, 19, 9}},
  };
  Water w;
  FishZone* zone = w.Zone(Flag::None);
  for (const Case& c : cases) {
    SCOPED_TRACE(FishZone::FlagText(c.flags));
    EXPECT_EQ(zone->GetFish(c.flags), c.species);
  }
  // Every flag at once offers every species exactly once.
  std::vector<int> all = zone->GetFish(static_cast<Flag>((1 << 21) - 1));
  // GetFish answers in its own fixed order, so the ids are sorted before comparing. Of the 21 bits
  // set, bit 0 adds nothing and the other 20 give 0 to 19; a repeated id would still show up.
  std::sort(all.begin(), all.end());
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i) expected[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(all, expected);
}

TEST(FishZone, TheBobberCollectsTheUnionOfItsZonesInOrderOfEntry) {
  Water w;
  FishZone* som = w.Zone(Flag::Som);
  FishZone* somForel = w.Zone(Flag::Som | Flag::Forel);
  som->OnTriggerEnter(*w.bobber);
  somForel->OnTriggerEnter(*w.bobber);
  somForel->OnTriggerEnter(*w.bobber);  // entered twice: nothing new
  // The first zone gives 4. The second offers 5 and then 4, but 4 is already listed, so only 5 is
  // appended.
  EXPECT_EQ(w.player->randomListInt, (std::vector<int>{4, 5}));

  w.Zone(Flag::Chekhon)->OnTriggerEnter(*w.leaf);  // only the bobber counts
  EXPECT_EQ(w.player->randomListInt, (std::vector<int>{4, 5}));
  EXPECT_TRUE(w.player->GetIsHavePosibleFish());

  w.player->ZeroPosibleFish();  // the next cast
  EXPECT_FALSE(w.player->GetIsHavePosibleFish());
  // An empty list yields -1 in place of an id, so callers must check before indexing the catalog.
  EXPECT_EQ(w.player->GetRandomPosibleFishId(), -1);
}

TEST(FishZone, LogsWhatTheBobberFound) {
  Water w;
  w.Zone(Flag::HailbutAtlantic | Flag::Chekhon)->OnTriggerEnter(*w.bobber);
  EXPECT_TRUE(w.log->Contains(engine::LogLevel::Info, "Zone"));
  // The names come out from the lowest bit up, whatever order the flags were combined in.
  EXPECT_TRUE(w.log->Contains(engine::LogLevel::Info, "Chekhon, HailbutAtlantic"));
  EXPECT_TRUE(w.log->Contains(engine::LogLevel::Info, "find hailbut zone"));
  EXPECT_TRUE(w.log->Contains(engine::LogLevel::Info, "tempI.Count 2"));
  EXPECT_TRUE(w.log->Contains(engine::LogLevel::Info, "fishMas.Length 2"));
  EXPECT_EQ(FishZone::FlagText(Flag::None), "None");
  // Bit 22 has no name, so the bare number is printed: 2 to the power 22 is 4194304.
  EXPECT_EQ(FishZone::FlagText(static_cast<Flag>(1 << 22)), "4194304");
}

TEST(FishZone, AZoneWokenBeforeTheAnglerFindsItLater) {
  engine::Engine e;
  // Water builds its angler first, so this scene is put together by hand with the zone first. A
  // zone that looked for the angler only on waking would find none, and the bobber's entry would
  // be lost.
  FishZone* zone = e.CreateGameObject("Zone")->AddComponent<FishZone>();
  zone->fish = Flag::Chekhon;
  engine::GameObject* bobberObject = e.CreateGameObject("Bobber");
  bobberObject->tag = "Player";
  auto* bobber = bobberObject->AddComponent<engine::Collider>();
  auto* player = e.CreateGameObject("Player")->AddComponent<PlayerController>();
  zone->OnTriggerEnter(*bobber);
  EXPECT_EQ(player->randomListInt, std::vector<int>{0});
}

TEST(PlayerController, TheLandingDrawsEachPossibleSpeciesEvenly) {
  Water w;
  w.Zone(Flag::Chekhon | Flag::Gar)->OnTriggerEnter(*w.bobber);
  std::map<int, int> drawn;
  const int draws = 2000;
  for (int i = 0; i < draws; ++i) ++drawn[w.player->GetRandomPosibleFishId()];
  ASSERT_EQ(drawn.size(), 2u);
  // An even draw gives each of the two species about 1000 of 2000, with a standard deviation near
  // 22. The margin of 200 is some nine times that, so chance alone will practically not fail the
  // test.
  EXPECT_NEAR(drawn[0], draws / 2, draws / 10);
  EXPECT_NEAR(drawn[6], draws / 2, draws / 10);
  EXPECT_TRUE(w.log->Contains(engine::LogLevel::Info, "randomListInt.Count 2"));
}

TEST(FishZone, GetDegreeOfTwo) {
  // The result is the position of the highest set bit, less one: 8 is bit 3 and gives 2, and 3
  // gives 0 just as 2 does. One, zero and negative numbers all give -1, meaning no species.
  const std::pair<int, int> cases[] = {{-4, -1}, {0, -1}, {1, -1},      {2, 0},
                                       {3, 0},   {8, 2},  {1 << 20, 19}};
  for (auto [in, out] : cases) EXPECT_EQ(FishZone::GetDegreeOfTwo(in), out) << in;
}
