// The font atlas holds every character the game shows, Chinese and Cyrillic included, and
// grows when a text brings a character it has not baked yet.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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

TEST(FontAtlas, DataThatIsNoSoundFontIsRefusedAndTheTextsStillBake) {
  const auto found = FontAtlas::Find(std::nullopt);
  if (!found) GTEST_SKIP() << "no CJK font installed";
  std::ifstream in(found->path, std::ios::binary);
  const std::vector<unsigned char> sound{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
  ASSERT_EQ(FontAtlas::Unusable(sound, found->index), "");

  auto cut = [&](std::size_t n) {
    return std::vector<unsigned char>(sound.begin(), sound.begin() + n);
  };
  auto garbage = std::vector<unsigned char>(4096);
  for (std::size_t i = 0; i < garbage.size(); ++i)
    garbage[i] = static_cast<unsigned char>(i * 131 + 7);
  // A face header that promises more tables than the file holds.
  std::vector<unsigned char> tooManyTables = {0, 1, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
  tooManyTables.resize(64);
  const struct {
    const char* what;
    std::vector<unsigned char> data;
    int index;
  } bad[] = {{"empty", {}, 0},
             {"a tag and nothing else", {'t', 'r', 'u', 'e'}, 0},
             {"the first 12 bytes", cut(12), found->index},
             {"the first 200 bytes", cut(200), found->index},
             {"half of it", cut(sound.size() / 2), found->index},
             {"garbage", garbage, 0},
             {"zeros", std::vector<unsigned char>(4096), 0},
             {"too many tables", tooManyTables, 0},
             {"a face it does not hold", sound, 1000},
             {"a negative face", sound, -1}};
  for (const auto& b : bad) {
    EXPECT_NE(FontAtlas::Unusable(b.data, b.index), "") << b.what;
  }

  // Read from a file, such data is no font, and the atlas bakes the built-in one instead of
  // stopping the game.
  const auto file = std::filesystem::temp_directory_path() /
                    ("fishing-font-" + std::to_string(::getpid()) + ".ttf");
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(garbage.data()),
              static_cast<std::streamsize>(garbage.size()));
  }
  EXPECT_NE(FontAtlas::UnusableFile(file), "");
  EXPECT_EQ(FontAtlas::UnusableFile("/nonexistent/font.ttf"), "there is no such file");
  ImGuiContextScope context;
  FontAtlas fonts;
  EXPECT_FALSE(fonts.Load(FontAtlas::FontFile{file, 0, "garbage", {}}));
  fonts.Require("Fish");
  ASSERT_TRUE(fonts.RebuildIfNeeded(*ImGui::GetIO().Fonts));
  EXPECT_TRUE(ImGui::GetIO().Fonts->IsBuilt());
  EXPECT_NE(fonts.FontFor(20)->FindGlyphNoFallback(u'F'), nullptr);
  std::filesystem::remove(file);
}

}  // namespace
