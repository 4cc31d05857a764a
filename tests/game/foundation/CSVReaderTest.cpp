#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/LocalizationService.h"

using Tarn::Localization::CSVReader;
using Tarn::Localization::LocalizationService;

namespace {

struct LineCase {
  const char* what;
  std::string line;
  std::optional<std::string> key;  // nothing: the line adds no entry
  std::string text;
};

}  // namespace

TEST(CSVReader, EachResourceLineGivesItsKeyAndVerbatimText) {
  const LineCase cases[] = {
      {"text holding commas, blanks and placeholders", "sellFish,{0}, a fine catch! Sell {1} now?",
       "sellFish", "{0}, a fine catch! Sell {1} now?"},
      {"a mixed run of separators is dropped whole", "key ,  text", "key", "text"},
      {"separators before the key are skipped", " ,, lead,text", "lead", "text"},
      {"quotes are kept, with the comma inside them", "quoted,\"Hello, world\"", "quoted",
       "\"Hello, world\""},
      {"doubled quotes become single ones", "said,He said \"\"hi\"\"", "said", "He said \"hi\""},
      {"doubled quotes in a key too", "a\"\"b,x", "a\"b", "x"},
      {"a carriage return stays at the end of the text", "crlf,text\r", "crlf", "text\r"},
      {"a backslash-n pair is not a line break here", "multi,one\\ntwo", "multi", "one\\ntwo"},
      {"a key alone adds nothing", "onlyKey", std::nullopt, ""},
      {"a key with a carriage return alone adds nothing", "onlyKey\r", std::nullopt, ""},
      {"separators alone add nothing", " , ,, ", std::nullopt, ""},
      {"an empty line adds nothing", "", std::nullopt, ""},
  };
  engine::Engine e;
  for (const auto& c : cases) {
    const auto table =
        LocalizationService::ParseLocalizeFile(CSVReader::SplitCsvGrid("key,text\n" + c.line));
    if (!c.key) {
      EXPECT_TRUE(table.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(table.size(), 1u) << c.what;
    EXPECT_EQ(table.begin()->first, *c.key) << c.what;
    EXPECT_EQ(table.begin()->second, c.text) << c.what;
  }
}

TEST(CSVReader, GridHasOneNullLineMoreThanTheTextAndNullsWhereLinesEndEarly) {
  const auto grid = CSVReader::SplitCsvGrid("header\na,b c\nonly");
  EXPECT_EQ(grid.width(), 2u);
  EXPECT_EQ(grid.height(), 4u);
  EXPECT_EQ(grid(0, 0), "header");
  EXPECT_EQ(grid(1, 0), std::nullopt);
  EXPECT_EQ(grid(1, 1), "b c");
  EXPECT_EQ(grid(0, 2), "only");
  EXPECT_EQ(grid(0, 3), std::nullopt);
  EXPECT_EQ(grid(5, 9), std::nullopt) << "outside the grid reads as null";

  const auto empty = CSVReader::SplitCsvGrid("");
  EXPECT_EQ(empty.width(), 0u);
  EXPECT_EQ(empty.height(), 2u);
  EXPECT_TRUE(LocalizationService::ParseLocalizeFile(empty).empty());
}

TEST(CSVReader, FirstOfTwoLinesWithOneKeyWinsAndTheSecondIsLoggedOnce) {
  engine::Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  const auto table = LocalizationService::ParseLocalizeFile(
      CSVReader::SplitCsvGrid("key,text\ndup,first\nother,x\ndup,second"));
  EXPECT_EQ(table.at("dup"), "first");
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(cap->Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "Key dup already exist"));
}
