// Line breaking for UI texts in Latin, Cyrillic and Chinese.

#include <gtest/gtest.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "app/FontAtlas.h"
#include "app/TextLayout.h"

namespace {

using app::TextLayout;

class TextLayoutTest : public ::testing::Test {
 protected:
  // Baking the font is the slow part; the suite does it once.
  static void SetUpTestSuite() {
    context_ = ImGui::CreateContext();
    fonts_ = new app::FontAtlas;
    const auto found = app::FontAtlas::Find(std::nullopt);
    if (!found) return;
    fonts_->Load(found);
    fonts_->Require(
        "The quick brown fox jumps Быстрая лиса 选择鱼竿，然后抛竿。Supercalifragilistic");
    fonts_->RebuildIfNeeded(*ImGui::GetIO().Fonts);
    font_ = fonts_->FontFor(20);
  }
  static void TearDownTestSuite() {
    delete fonts_;
    ImGui::DestroyContext(context_);
  }
  void SetUp() override {
    if (!font_) GTEST_SKIP() << "no CJK font installed";
  }

  std::vector<std::string> Lines(const std::string& text, float width) {
    std::vector<std::string> out;
    for (const auto& l : TextLayout::Lines(*font_, 20, text, width)) {
      EXPECT_LE(l.width, width <= 0 ? 1e9f : width + 0.5f) << l.text;
      out.emplace_back(l.text);
    }
    return out;
  }

  static inline ImGuiContext* context_ = nullptr;
  static inline app::FontAtlas* fonts_ = nullptr;
  static inline ImFont* font_ = nullptr;
};

TEST_F(TextLayoutTest, BreaksAtSpacesNewlinesAndInsideOverlongWords) {
  const float word = TextLayout::Width(*font_, 20, "quick brown");
  EXPECT_EQ(Lines("The quick brown fox", 0), (std::vector<std::string>{"The quick brown fox"}));
  EXPECT_EQ(Lines("quick brown fox jumps", word + 2),
            (std::vector<std::string>{"quick brown", "fox jumps"}));
  EXPECT_EQ(Lines("The\nquick\n\nfox", 0), (std::vector<std::string>{"The", "quick", "", "fox"}));
  EXPECT_EQ(Lines("Быстрая лиса", TextLayout::Width(*font_, 20, "Быстрая") + 1),
            (std::vector<std::string>{"Быстрая", "лиса"}));
  const auto cut = Lines("Supercalifragilistic", TextLayout::Width(*font_, 20, "Super") + 1);
  ASSERT_GT(cut.size(), 1u);
  std::string joined;
  for (const auto& l : cut) joined += l;
  EXPECT_EQ(joined, "Supercalifragilistic");
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  // Room for four characters: the comma may not start the second line, so it stays behind
  // "竿" and the break comes before "竿" instead.
  const float four = TextLayout::Width(*font_, 20, "选择鱼竿") + 1;
  const auto lines = Lines("选择鱼竿，然后抛竿。", four);
  ASSERT_GE(lines.size(), 2u);
  for (const auto& l : lines) {
    EXPECT_NE(l.rfind("，", 0), 0u) << l;
    EXPECT_NE(l.rfind("。", 0), 0u) << l;
  }
  std::string joined;
  for (const auto& l : lines) joined += l;
  EXPECT_EQ(joined, "选择鱼竿，然后抛竿。");
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  const std::string text = "The quick brown fox";
  const float width = TextLayout::Width(*font_, 30, text);
  // One line of size 30 fits exactly in width x 30 pixels at scale 1; 31 would not.
  EXPECT_EQ(TextLayout::BestFit(*font_, text, 10, 60, 1.f, 1.f, width + 0.4f, 30.f, false), 30);
  // Scale 2: canvas size 15 is 30 pixels.
  EXPECT_EQ(TextLayout::BestFit(*font_, text, 10, 60, 2.f, 1.f, width + 0.4f, 30.f, false), 15);
  // Nothing fits: the smallest allowed size.
  EXPECT_EQ(TextLayout::BestFit(*font_, text, 10, 60, 1.f, 1.f, 5.f, 5.f, true), 10);
}

TEST_F(TextLayoutTest, LargerTextGrowsOnlyAsFarAsItsRectHoldsIt) {
  const char* text = "The quick brown fox";
  const char* word = "Supercalifragilistic";
  const float at20 = TextLayout::Width(*font_, 20, text);
  const float at28 = TextLayout::Width(*font_, 28, text);
  struct Case {
    const char* what;
    const char* text;
    float width, height;
    bool wrap;
    float min, max;  // the size it may come out at
  } cases[] = {
      {"room for all of it", text, at28 + 10.f, 40.f, false, 28.f, 28.f},
      {"room for part of it", text, (at20 + at28) / 2.f, 40.f, false, 21.f, 27.f},
      {"no room at all: as authored", text, at20 + 0.4f, 20.f, true, 20.f, 20.f},
      // Two lines fit where one did; the grown text wraps rather than spills.
      {"wrapping into a tall rect", text, at20 + 1.f, 80.f, true, 28.f, 28.f},
      // A word that fits at 20 is never cut in two to grow, however tall the rect.
      {"one word", word, TextLayout::Width(*font_, 20, word) + 1.f, 80.f, true, 20.f, 20.6f},
      // Too wide even at 20: it spilled as authored and must spill no further.
      {"already spilling over", text, at20 / 2.f, 20.f, false, 20.f, 20.f},
  };
  for (const Case& c : cases) {
    const float size =
        TextLayout::GrownSize(*font_, c.text, 20.f, 1.4f, 1.f, c.width, c.height, c.wrap);
    EXPECT_GE(size, c.min) << c.what;
    EXPECT_LE(size, c.max) << c.what;
  }
  EXPECT_FLOAT_EQ(TextLayout::GrownSize(*font_, text, 20.f, 1.f, 1.f, 1e4f, 1e4f, true), 20.f)
      << "normal size";
}

}  // namespace

TEST_F(TextLayoutTest, ChineseParagraphNeverEndsWithOneCharacterAlone) {
  const float four = TextLayout::Width(*font_, 20, "选择鱼竿") + 1;
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      // Five characters in a four-wide line: two go down, not one.
      {"选择鱼竿然", {"选择鱼", "竿然"}},
      // A closing mark rides with the character before it.
      {"选择鱼竿然。", {"选择鱼", "竿然。"}},
      // Latin text after a space is not touched.
      {"选择鱼竿 fox", {"选择鱼竿", "fox"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, four), c.lines) << c.text;
  // A line above with only two characters keeps them; the lone one stays.
  const float two = TextLayout::Width(*font_, 20, "然后") + 1;
  EXPECT_EQ(Lines("然后抛", two), (std::vector<std::string>{"然后", "抛"}));
}
