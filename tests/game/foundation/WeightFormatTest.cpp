// One form for every weight: the score table's cut to four characters, and the pound in the
// player's language.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/foundation/LocalizationService.h"
#include "game/foundation/WeightFormat.h"

TEST(WeightFormat, TheNumberIsCutAsTheScoreTableCutsIt) {
  const struct {
    float pounds;
    const char* shown;
  } cases[] = {
      {0.f, "0"},          {4.f, "4"},         {4.5f, "4.5"},
      {4.37f, "4.37"},     {10.25f, "10.25"},  {12.3456f, "12.3"},
      {0.1234f, "0.12"},   {123.4567f, "123"},  // no point left hanging
      {12345.6f, "12345"},                      // the whole pounds are never cut
  };
  for (const auto& c : cases) EXPECT_EQ(WeightFormat::Number(c.pounds), c.shown) << c.pounds;
}

TEST(WeightFormat, TheUnitIsThePlayersLanguage) {
  engine::Engine::Options options;
  options.dataDir = FISHING_DATA_DIR;
  engine::Engine e(std::move(options));
  auto& service = Tarn::Localization::LocalizationService::Instance();
  const struct {
    const char* language;
    const char* shown;
  } cases[] = {{"English", "4.37 lb"}, {"Russian", "4.37 фнт"}, {"ChineseSimplified", "4.37 磅"}};
  for (const auto& c : cases) {
    service.Localization(c.language);
    EXPECT_EQ(WeightFormat::Text(4.37f), c.shown) << c.language;
  }
}

TEST(WeightFormat, WithoutTheGamesTextsTheUnitIsStillThePound) {
  engine::Engine e;
  EXPECT_EQ(WeightFormat::Text(7.f), "7 lb");
}
