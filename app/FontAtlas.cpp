#include "app/FontAtlas.h"

#ifdef FISHING_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <fstream>
#include <iterator>

#include <imgui_internal.h>  // ImTextCharFromUtf8

#include "app/ForeignLeakGuard.h"
#include "engine/storage/ResourceStore.h"

namespace app {

namespace {

bool Readable(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

#ifdef FISHING_HAVE_FONTCONFIG
// A face that fontconfig offers for `family` and that really has Chinese characters (a
// fontconfig without any CJK font happily answers with DejaVu Sans).
std::optional<FontAtlas::FontFile> MatchCjk(FcConfig* config, const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontAtlas::FontFile> found;
  FcChar8* file = nullptr;
  FcCharSet* chars = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
      FcCharSetHasChar(chars, 0x4E2D) && FcCharSetHasChar(chars, 0x0416)) {  // 中, Ж
    FontAtlas::FontFile f;
    f.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
      f.family = reinterpret_cast<const char*>(name);
    found = f;
  }
  FcPatternDestroy(match);
  return found;
}

std::optional<FontAtlas::FontFile> FromFontconfig() {
  std::optional<FontAtlas::FontFile> found;
  const ForeignLeakGuard guard;
  if (FcInit()) {
    FcConfig* config = FcConfigGetCurrent();
    for (const char* family : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC",
                               "Source Han Sans SC", "sans-serif"}) {
      found = MatchCjk(config, family);
      if (found && Readable(found->path)) break;
      found.reset();
    }
  }
  return found;
}
#endif

}  // namespace

std::optional<FontAtlas::FontFile> FontAtlas::Find(
    const std::optional<std::filesystem::path>& setting, const engine::ResourceStore* resources) {
  if (setting) {
    if (!Readable(*setting)) return std::nullopt;
    return FontFile{*setting, 0, setting->filename().string(), {}};
  }
  std::optional<FontFile> found;
#ifdef FISHING_HAVE_FONTCONFIG
  found = FromFontconfig();
#endif
  if (!found && resources) found = FromResources(*resources);
  if (!found) {
    const std::filesystem::path debian = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (Readable(debian)) found = FontFile{debian, 0, "WenQuanYi Micro Hei", {}};
  }
  return found;
}

std::optional<FontAtlas::FontFile> FontAtlas::FromResources(
    const engine::ResourceStore& resources) {
  if (!resources.files().Exists(kBundledFont)) return std::nullopt;
  FontFile f;
  f.family = "WenQuanYi Micro Hei";
  f.resource = kBundledFont;
  return f;
}

bool FontAtlas::Load(const std::optional<FontFile>& file, const engine::ResourceStore* resources) {
  file_ = file;
  data_.clear();
  dirty_ = true;
  if (!file) return false;
  if (!file->resource.empty()) {
    const auto bytes = resources ? resources->LoadBytes(file->resource) : std::nullopt;
    if (bytes) data_.assign(bytes->begin(), bytes->end());
    return !data_.empty();
  }
  std::ifstream in(file->path, std::ios::binary);
  if (!in) return false;
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !data_.empty();
}

void FontAtlas::Require(std::string_view utf8) {
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    unsigned int c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    if (n <= 0) break;
    p += n;
    if (c >= 0x20 && c < wanted_.size() && !wanted_[c]) {
      wanted_[c] = true;
      dirty_ = true;
    }
  }
}

void FontAtlas::RequireRange(unsigned first, unsigned last) {
  for (unsigned c = first; c <= last && c < wanted_.size(); ++c) {
    if (!wanted_[c]) {
      wanted_[c] = true;
      dirty_ = true;
    }
  }
}

bool FontAtlas::RebuildIfNeeded(ImFontAtlas& atlas) {
  if (!dirty_) return false;
  dirty_ = false;
  ++rebuilds_;
  atlas.Clear();
  fonts_.clear();
  ranges_.clear();
  // Ranges are pairs of first and last, closed by a zero.
  glyphCount_ = 0;
  for (unsigned c = 0x20; c < wanted_.size(); ++c) {
    if (!wanted_[c]) continue;
    unsigned last = c;
    while (last + 1 < wanted_.size() && wanted_[last + 1]) ++last;
    ranges_.push_back(static_cast<ImWchar>(c));
    ranges_.push_back(static_cast<ImWchar>(last));
    glyphCount_ += last - c + 1;
    c = last;
  }
  ranges_.push_back(0);
  // Large enough for a few thousand CJK glyphs at both sizes in one texture.
  atlas.TexDesiredWidth = 2048;
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  for (float size : kSizes) {
    if (data_.empty()) {
      ImFontConfig config;
      config.SizePixels = size;
      fonts_.push_back(atlas.AddFontDefault(&config));
      continue;
    }
    ImFontConfig config;
    config.FontData = data_.data();
    config.FontDataSize = static_cast<int>(data_.size());
    config.FontDataOwnedByAtlas = false;  // the atlas is rebuilt; the file is read once
    config.FontNo = file_ ? file_->index : 0;
    config.SizePixels = size;
    // Oversampling would triple the atlas for CJK; the text is drawn at whole pixels anyway.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.GlyphRanges = ranges_.Data;
    fonts_.push_back(atlas.AddFont(&config));
  }
  atlas.Build();
  return true;
}

ImFont* FontAtlas::FontFor(float pixelSize) const {
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (pixelSize <= kSizes[i] * 1.05f) return fonts_[i];
  return fonts_.empty() ? nullptr : fonts_.back();
}

}  // namespace app
