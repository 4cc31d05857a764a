#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/ObjectFloatDictionary.h"
#include "game/foundation/StringIntDictionary.h"

using Tarn::Utils::ObjectFloatDictionary;
using Tarn::Utils::StringIntDictionary;

TEST(SerializableDictionary, RoundTripsThroughItsArraysAndARepeatedKeyKeepsTheLastValue) {
  auto map = StringIntDictionary::New<StringIntDictionary>();
  map["a"] = 1;
  EXPECT_TRUE(map.Add("b", 2));
  EXPECT_FALSE(map.Add("b", 5)) << "an existing key is not replaced by Add";

  map.OnBeforeSerialize();
  ASSERT_TRUE(map.keys && map.values);
  ASSERT_EQ(map.keys->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ((*map.values)[i], (*map.keys)[i] == "a" ? 1 : 2);

  // As read back from a file that holds one key twice, and a key without a value.
  map.keys = std::vector<std::string>{"a", "b", "a", "lonely"};
  map.values = std::vector<int>{1, 2, 3};
  map.OnAfterDeserialize();
  EXPECT_FALSE(map.keys || map.values) << "the live map holds the data now";
  EXPECT_EQ(map.Count(), 2u);
  int value = 0;
  EXPECT_TRUE(map.TryGetValue("a", value));
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(map.ContainsKey("lonely"));
}

TEST(SerializableDictionary, EmptyMapGivesEmptyArraysAndComesBackEmpty) {
  StringIntDictionary map;
  map.OnBeforeSerialize();
  ASSERT_TRUE(map.keys && map.values);
  EXPECT_TRUE(map.keys->empty());
  EXPECT_TRUE(map.values->empty());
  map.OnAfterDeserialize();
  EXPECT_EQ(map.Count(), 0u);

  map.OnAfterDeserialize();  // arrays never read: still an empty map
  EXPECT_EQ(map.Count(), 0u);
}

TEST(SerializableDictionary, ObjectKeysKeepTheirEntryAfterTheObjectIsDestroyed) {
  engine::Engine e;
  engine::GameObject* boat = e.CreateGameObject("boat");
  ObjectFloatDictionary weights;
  weights[boat] = 2.5f;
  e.Destroy(boat);
  e.Step(1.0 / 60);

  engine::GameObject* other = e.CreateGameObject("other");
  EXPECT_FALSE(weights.ContainsKey(other)) << "a new object never finds the old one's entry";
  ASSERT_EQ(weights.Count(), 1u);
  EXPECT_EQ(weights.begin()->first.get(), nullptr);
  EXPECT_EQ(weights.begin()->second, 2.5f);
}
