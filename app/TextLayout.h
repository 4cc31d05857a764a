#pragma once
// Breaks a UI text into lines for its rect: explicit newlines, word wrap at spaces, and wrap
// between any two CJK characters (Chinese has no spaces), but never before closing CJK
// punctuation and never leaving one CJK character alone on a paragraph's last line. Best fit
// picks the largest size in the text's bounds at which it fits.

#include <string_view>
#include <vector>

#include <imgui.h>

namespace app {

class TextLayout {
 public:
  struct Line {
    std::string_view text;
    float width = 0;  // pixels
  };

  // maxWidth <= 0 does not wrap.
  static std::vector<Line> Lines(const ImFont& font, float pixelSize, std::string_view text,
                                 float maxWidth);
  static float Width(const ImFont& font, float pixelSize, std::string_view text);

  // The largest whole size from minSize to maxSize (in canvas units, times scale for pixels)
  // at which the wrapped text fits width x height pixels; minSize when none does.
  static int BestFit(const ImFont& font, std::string_view text, int minSize, int maxSize,
                     float scale, float lineSpacing, float width, float height, bool wrap);

  // The player's larger text: the size from basePixels up to basePixels * factor at which a
  // text that fits width x height at basePixels still fits. A text that does not fit even at
  // basePixels (drawn cut or spilling over as authored) keeps basePixels, so it spills no
  // further.
  static float GrownSize(const ImFont& font, std::string_view text, float basePixels, float factor,
                         float lineSpacing, float width, float height, bool wrap);

  static bool IsCjk(unsigned int c);
  // Characters a line must not start with (，。！？、 and their kin).
  static bool IsClosingPunctuation(unsigned int c);

 private:
  static void AvoidLoneCjkLastLine(Line& previous, Line& last);
};

}  // namespace app
