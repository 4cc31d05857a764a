#include "app/TextLayout.h"

#include <algorithm>
#include <utility>

#include <imgui_internal.h>  // ImTextCharFromUtf8

namespace app {

bool TextLayout::IsCjk(unsigned int c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool TextLayout::IsClosingPunctuation(unsigned int c) {
  switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x2026:
    case 0xFF5E: return true;
    default: return false;
  }
}

namespace {

// Code points of text, each as its start and its value.
std::vector<std::pair<const char*, unsigned int>> CodePoints(std::string_view text) {
  std::vector<std::pair<const char*, unsigned int>> out;
  const char* q = text.data();
  const char* const end = q + text.size();
  while (q < end) {
    unsigned int c = 0;
    const int n = ImTextCharFromUtf8(&c, q, end);
    if (n <= 0) break;
    out.emplace_back(q, c);
    q += n;
  }
  return out;
}

}  // namespace

// A paragraph that ends with one Chinese character alone on its last line reads as a mistake;
// the character before it moves down too, as long as the line above keeps at least two.
void TextLayout::AvoidLoneCjkLastLine(Line& previous, Line& last) {
  // Only a break between two CJK characters joins the lines directly; after a space break
  // the last line starts later than where the line above ends.
  if (previous.text.data() + previous.text.size() != last.text.data()) return;
  const auto tail = CodePoints(last.text);
  std::size_t letters = 0;
  for (const auto& [at, c] : tail)
    if (!IsClosingPunctuation(c)) ++letters;
  if (tail.empty() || letters != 1 || !IsCjk(tail.front().second)) return;
  const auto head = CodePoints(previous.text);
  std::size_t take = 1;
  // The moved character must not leave closing punctuation to start the last line alone.
  while (take < head.size() && IsClosingPunctuation(head[head.size() - take].second)) ++take;
  if (head.size() < take + 2 || !IsCjk(head[head.size() - take].second)) return;
  const char* cut = head[head.size() - take].first;
  const char* const lastEnd = last.text.data() + last.text.size();
  last.text = std::string_view(cut, static_cast<std::size_t>(lastEnd - cut));
  previous.text =
      std::string_view(previous.text.data(), static_cast<std::size_t>(cut - previous.text.data()));
}

float TextLayout::Width(const ImFont& font, float pixelSize, std::string_view text) {
  if (text.empty()) return 0;
  return font.CalcTextSizeA(pixelSize, 1e9f, 0.f, text.data(), text.data() + text.size()).x;
}

std::vector<TextLayout::Line> TextLayout::Lines(const ImFont& font, float pixelSize,
                                                std::string_view text, float maxWidth) {
  std::vector<Line> lines;
  const float scale = pixelSize / font.FontSize;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  while (true) {
    // One paragraph: up to the next newline.
    const char* paraEnd = p;
    while (paraEnd < end && *paraEnd != '\n') ++paraEnd;
    const char* lineStart = p;
    const char* breakAt = nullptr;   // last place the line may end (exclusive)
    const char* resumeAt = nullptr;  // where the next line starts after breaking there
    float width = 0;
    const char* q = p;
    unsigned int previous = 0;
    while (q < paraEnd) {
      unsigned int c = 0;
      const int n = ImTextCharFromUtf8(&c, q, paraEnd);
      if (n <= 0) break;
      const bool space = c == ' ' || c == '\t';
      if (!space && q > lineStart && (IsCjk(c) || IsCjk(previous)) && !IsClosingPunctuation(c)) {
        breakAt = q;
        resumeAt = q;
      }
      const float advance = font.GetCharAdvance(static_cast<ImWchar>(c)) * scale;
      if (maxWidth > 0 && !space && width + advance > maxWidth && q > lineStart) {
        if (!breakAt || breakAt <= lineStart) {
          breakAt = q;  // one word longer than the line: cut it
          resumeAt = q;
        }
        const std::string_view line(lineStart, static_cast<std::size_t>(breakAt - lineStart));
        lines.push_back({line, 0});
        lineStart = resumeAt;
        while (lineStart < paraEnd && (*lineStart == ' ' || *lineStart == '\t')) ++lineStart;
        breakAt = nullptr;
        resumeAt = nullptr;
        q = lineStart;
        width = 0;
        previous = 0;
        continue;
      }
      if (space) {
        breakAt = q;
        resumeAt = q + n;
      }
      width += advance;
      previous = c;
      q += n;
    }
    const auto rest = static_cast<std::size_t>(paraEnd - lineStart);
    lines.push_back({std::string_view(lineStart, rest), 0});
    if (lines.size() >= 2 && lines[lines.size() - 2].text.data() >= p)
      AvoidLoneCjkLastLine(lines[lines.size() - 2], lines.back());
    if (paraEnd >= end) break;
    p = paraEnd + 1;
  }
  for (Line& line : lines) {
    // Spaces a break left at the end take no room.
    while (!line.text.empty() && (line.text.back() == ' ' || line.text.back() == '\t'))
      line.text.remove_suffix(1);
    line.width = Width(font, pixelSize, line.text);
  }
  return lines;
}

namespace {

// Whether a line after the first starts inside a word: neither after a space or a newline nor
// beside a CJK character (between which any break is fine).
bool CutsAWord(const std::vector<TextLayout::Line>& lines, std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const char* start = lines[i].text.data();
    if (start <= begin || start >= end) continue;
    if (start[-1] == ' ' || start[-1] == '\t' || start[-1] == '\n') continue;
    const char* before = start - 1;
    while (before > begin && (static_cast<unsigned char>(*before) & 0xC0) == 0x80) --before;
    unsigned int left = 0, right = 0;
    ImTextCharFromUtf8(&left, before, end);
    ImTextCharFromUtf8(&right, start, end);
    if (!TextLayout::IsCjk(left) && !TextLayout::IsCjk(right)) return true;
  }
  return false;
}

// A larger text fits where it keeps within the rect without breaking a word in two.
bool FitsAt(const ImFont& font, std::string_view text, float pixels, float lineSpacing, float width,
            float height, bool wrap) {
  const auto lines = TextLayout::Lines(font, pixels, text, wrap ? width : 0.f);
  if (CutsAWord(lines, text)) return false;
  const float total = pixels * lineSpacing * static_cast<float>(lines.size() - 1) + pixels;
  if (total > height + 0.5f) return false;
  for (const TextLayout::Line& l : lines)
    if (l.width > width + 0.5f) return false;
  return true;
}

}  // namespace

float TextLayout::GrownSize(const ImFont& font, std::string_view text, float basePixels,
                            float factor, float lineSpacing, float width, float height, bool wrap) {
  const float most = basePixels * factor;
  if (factor <= 1.f || text.empty()) return basePixels;
  if (FitsAt(font, text, most, lineSpacing, width, height, wrap)) return most;
  if (!FitsAt(font, text, basePixels, lineSpacing, width, height, wrap)) return basePixels;
  // Half a pixel is finer than anyone can tell apart; a handful of layouts finds it.
  float lo = basePixels, hi = most;
  while (hi - lo > 0.5f) {
    const float mid = (lo + hi) * 0.5f;
    if (FitsAt(font, text, mid, lineSpacing, width, height, wrap)) lo = mid;
    else hi = mid;
  }
  return lo;
}

int TextLayout::BestFit(const ImFont& font, std::string_view text, int minSize, int maxSize,
                        float scale, float lineSpacing, float width, float height, bool wrap) {
  if (maxSize < minSize) std::swap(minSize, maxSize);
  const auto fits = [&](int size) {
    const float pixels = static_cast<float>(size) * scale;
    const auto lines = Lines(font, pixels, text, wrap ? width : 0.f);
    const float total = pixels * lineSpacing * static_cast<float>(lines.size() - 1) + pixels;
    if (total > height + 0.5f) return false;
    for (const Line& l : lines)
      if (l.width > width + 0.5f) return false;
    return true;
  };
  int lo = minSize, hi = maxSize, best = minSize;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace app
