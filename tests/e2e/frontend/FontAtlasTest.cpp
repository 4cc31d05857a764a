// The font atlas holds every character the game shows, Chinese and Cyrillic included, and
// grows when a text brings a character it has not baked yet.

#include <gtest/gtest.h>

#include <imgui.h>

#include "app/FontAtlas.h"

namespace {

using app::FontAtlas;

struct ImGuiContextScope {
  ImGuiContextScope() { ImGui::CreateContext(); }
  ~ImGuiContextScope() { ImGui::DestroyContext(); }
};

TEST(FontAtlas, FindsAFaceWithChineseAndCyrillicAndHonoursTheSetting) {
  const auto found = FontAtlas::Find(std::nullopt);
  if (!found) GTEST_SKIP() << "no CJK font installed (tools/setup.sh installs fonts-wqy-microhei)";
  EXPECT_TRUE(std::filesystem::is_regular_file(found->path));

  const auto named = FontAtlas::Find(found->path);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->path, found->path);
  EXPECT_FALSE(FontAtlas::Find(std::filesystem::path("/nonexistent/font.ttf")));
}

TEST(FontAtlas, BakesRequiredCharactersAndRebuildsOnlyForNewOnes) {
  const auto found = FontAtlas::Find(std::nullopt);
  if (!found) GTEST_SKIP() << "no CJK font installed";
  ImGuiContextScope context;
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  FontAtlas fonts;
  ASSERT_TRUE(fonts.Load(found));
  fonts.Require("Рыбалка 钓鱼");
  ASSERT_TRUE(fonts.RebuildIfNeeded(atlas));
  ImFont* font = fonts.FontFor(16);
  ASSERT_NE(font, nullptr);
  for (ImWchar c : {ImWchar(u'Р'), ImWchar(u'钓'), ImWchar(u'鱼'), ImWchar(u'л')})
    EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << int(c);
  EXPECT_EQ(font->FindGlyphNoFallback(u'竿'), nullptr);

  fonts.Require("钓鱼 Рыба");  // nothing new
  EXPECT_FALSE(fonts.needsRebuild());
  fonts.Require("抛竿！");
  EXPECT_TRUE(fonts.needsRebuild());
  ASSERT_TRUE(fonts.RebuildIfNeeded(atlas));
  EXPECT_NE(fonts.FontFor(16)->FindGlyphNoFallback(u'竿'), nullptr);
  // Large text draws from the larger bake, small text from the smaller.
  EXPECT_NE(fonts.FontFor(12), fonts.FontFor(40));
}

TEST(FontAtlas, WithoutAFontFileFallsBackToTheBuiltInLatinFont) {
  ImGuiContextScope context;
  FontAtlas fonts;
  EXPECT_FALSE(fonts.Load(std::nullopt));
  fonts.Require("Fish");
  ASSERT_TRUE(fonts.RebuildIfNeeded(*ImGui::GetIO().Fonts));
  ASSERT_NE(fonts.FontFor(20), nullptr);
  EXPECT_NE(fonts.FontFor(20)->FindGlyphNoFallback(u'F'), nullptr);
}

}  // namespace
