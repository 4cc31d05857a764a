#include "app/FontAtlas.h"

#ifdef FISHING_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <cstdint>
#include <fstream>
#include <iterator>

#include <imgui_internal.h>  // ImTextCharFromUtf8
#include <stb_truetype.h>

#include "app/ForeignLeakGuard.h"
#include "engine/storage/ResourceStore.h"

namespace app {

namespace {

bool Readable(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

std::uint32_t Big32(const std::vector<unsigned char>& d, std::size_t at) {
  return std::uint32_t{d[at]} << 24 | std::uint32_t{d[at + 1]} << 16 |
         std::uint32_t{d[at + 2]} << 8 | d[at + 3];
}

bool IsFaceTag(std::uint32_t tag) {
  return tag == 0x00010000 || tag == 0x31000000 /* "1" */ || tag == 0x74727565 /* true */ ||
         tag == 0x4F54544F /* OTTO */ || tag == 0x74797031 /* typ1 */;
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

std::string FontAtlas::Unusable(const std::vector<unsigned char>& data, int index) {
  const std::string notAFont = "it is not a TrueType or OpenType font";
  // The font reader trusts every offset it finds, so the header and the table directory are
  // measured against the file's length before it sees them.
  if (data.size() < 12 || index < 0) return notAFont;
  std::uint64_t face = 0;
  if (Big32(data, 0) == 0x74746366 /* ttcf */) {
    const std::uint64_t faces = Big32(data, 8);
    if (static_cast<std::uint64_t>(index) >= faces)
      return "it has no face " + std::to_string(index);
    if (12 + 4 * faces > data.size()) return notAFont;
    face = Big32(data, 12 + 4 * static_cast<std::size_t>(index));
  } else if (index != 0) {
    return "it has no face " + std::to_string(index);
  }
  if (face + 12 > data.size() || !IsFaceTag(Big32(data, face))) return notAFont;
  const std::uint64_t tables = std::uint64_t{data[face + 4]} << 8 | data[face + 5];
  if (tables == 0 || face + 12 + 16 * tables > data.size()) return notAFont;
  for (std::uint64_t t = 0; t < tables; ++t) {
    const std::size_t record = static_cast<std::size_t>(face + 12 + 16 * t);
    if (std::uint64_t{Big32(data, record + 8)} + Big32(data, record + 12) > data.size())
      return "it is cut short: a table runs past its end";
  }
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, data.data(), static_cast<int>(face))) return notAFont;
  return "";
}

std::string FontAtlas::UnusableFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return "there is no such file";
  if (!std::filesystem::is_regular_file(file, ec)) return "it is not a regular file";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "it cannot be read";
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  if (in.bad()) return "it cannot be read";
  return Unusable(data, 0);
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
  } else {
    std::ifstream in(file->path, std::ios::binary);
    if (in) data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!Unusable(data_, file->index).empty()) data_.clear();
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
  if (!atlas.Build() && !data_.empty()) {
    // Whatever the checked font still holds that the baker refuses, the texts show in the
    // built-in font rather than not at all.
    data_.clear();
    dirty_ = true;
    --rebuilds_;
    return RebuildIfNeeded(atlas);
  }
  return true;
}

ImFont* FontAtlas::FontFor(float pixelSize) const {
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (pixelSize <= kSizes[i] * 1.05f) return fonts_[i];
  return fonts_.empty() ? nullptr : fonts_.back();
}

}  // namespace app
