#pragma once
// The one font of every text the player reads, baked into Dear ImGui's atlas for exactly the
// characters the game shows. The rod names are Chinese and the game speaks Russian, so the
// font must cover CJK and Cyrillic: WenQuanYi Micro Hei (or Noto Sans CJK) found through
// fontconfig, or a file named by --font. The install carries the font among the game's data,
// so a build without fontconfig (a phone, a browser) reads it through the resource store.
//
// Baking every CJK character would take seconds and hundreds of megabytes; instead the atlas
// holds Latin, Cyrillic and punctuation, every character of the language files, and any
// character a text brings later (a player name, a number format), rebuilt when one appears.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace engine {
class ResourceStore;
}

namespace app {

class FontAtlas {
 public:
  struct FontFile {
    std::filesystem::path path;
    int index = 0;         // face inside a collection (.ttc)
    std::string family;    // as fontconfig names it, for messages
    std::string resource;  // set when the font is the data's own: read through the store
  };

  // The font for the game: the setting if given, else a CJK-capable face from fontconfig,
  // else the one the game's data carries, else the well-known Debian path of WenQuanYi
  // Micro Hei. Nothing when none is readable.
  static std::optional<FontFile> Find(const std::optional<std::filesystem::path>& setting,
                                      const engine::ResourceStore* resources = nullptr);
  // The font that the game's data carries, when it has one.
  static std::optional<FontFile> FromResources(const engine::ResourceStore& resources);

  // Reads the font (a data font through resources); false (and the atlas falls back to
  // ImGui's built-in Latin font) when it cannot be read.
  bool Load(const std::optional<FontFile>& file, const engine::ResourceStore* resources = nullptr);

  // Why these bytes cannot be baked as face `index` of a TrueType or OpenType file, in words
  // for the player; empty when they can. The atlas stops the program on data that is not a
  // font, so nothing reaches it unchecked.
  static std::string Unusable(const std::vector<unsigned char>& data, int index);
  // The same for a file the player named: empty when it can be read and baked.
  static std::string UnusableFile(const std::filesystem::path& file);

  static constexpr const char* kBundledFont = "Fonts/wqy-microhei.ttc";
  bool hasFont() const { return !data_.empty(); }
  const std::optional<FontFile>& file() const { return file_; }

  // Asks for every character of a UTF-8 text; cheap for characters already asked for.
  void Require(std::string_view utf8);
  void RequireRange(unsigned first, unsigned last);
  bool needsRebuild() const { return dirty_; }
  // Bakes the atlas into io.Fonts when characters were added; true when it did (the caller
  // then re-creates the GL texture).
  bool RebuildIfNeeded(ImFontAtlas& atlas);

  // The baked size best suited to drawing at pixelSize (the smallest not below it, so
  // glyphs are scaled down rather than blurred up).
  ImFont* FontFor(float pixelSize) const;
  std::size_t glyphCount() const { return glyphCount_; }
  int rebuilds() const { return rebuilds_; }

  // Baked pixel sizes, smallest first.
  static constexpr float kSizes[] = {20.f, 44.f};

 private:
  std::optional<FontFile> file_;
  std::vector<unsigned char> data_;
  std::vector<bool> wanted_ = std::vector<bool>(0x10000, false);
  ImVector<ImWchar> ranges_;
  std::vector<ImFont*> fonts_;
  std::size_t glyphCount_ = 0;
  bool dirty_ = true;
  int rebuilds_ = 0;
};

}  // namespace app
