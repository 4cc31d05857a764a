// The font atlas holds every character the game shows, Chinese and Cyrillic included, and
// grows when a text brings a character it has not baked yet.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <imgui.h>

#include "app/FontAtlas.h"
#include "engine/storage/ResourceStore.h"
#include "support/MemoryFileSource.h"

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

TEST(FontAtlas, TheFontTheDataCarriesLoadsThroughTheResourceStore) {
  const auto found = FontAtlas::Find(std::nullopt);
  if (!found) GTEST_SKIP() << "no CJK font installed";
  std::ifstream in(found->path, std::ios::binary);
  auto files = std::make_shared<testsupport::MemoryFileSource>();
  files->files[FontAtlas::kBundledFont] =
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const engine::ResourceStore resources(files);

  const auto bundled = FontAtlas::FromResources(resources);
  ASSERT_TRUE(bundled);
  EXPECT_EQ(bundled->resource, FontAtlas::kBundledFont);
  EXPECT_FALSE(FontAtlas::FromResources(engine::ResourceStore(std::filesystem::path())));

  ImGuiContextScope context;
  FontAtlas fonts;
  ASSERT_TRUE(fonts.Load(bundled, &resources));
  fonts.Require("钓鱼");
  ASSERT_TRUE(fonts.RebuildIfNeeded(*ImGui::GetIO().Fonts));
  EXPECT_NE(fonts.FontFor(20)->FindGlyphNoFallback(u'钓'), nullptr);
  // Without the store to read it from, the data's font is no font.
  EXPECT_FALSE(FontAtlas().Load(bundled));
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
