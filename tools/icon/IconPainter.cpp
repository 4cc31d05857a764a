// Draws the game's icon: a fish under a red-and-white bobber on blue water. The same few
// shapes go out as an SVG for scalable use and as PNGs at the sizes desktops look for, so
// the icon is made by the build and no picture is kept in the repository.
//
// Usage: fishing_icon OUTPUT_DIR  (writes fishing.svg and fishing-N.png)

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
  float r, g, b;
};

// The icon is laid out on a 256 x 256 canvas, y down, as the SVG is.
constexpr float kCanvas = 256;
constexpr float kInset = 8, kCorner = 48;  // the rounded tile
constexpr Rgb kWaterTop{0.31f, 0.70f, 0.91f}, kWaterBottom{0.08f, 0.35f, 0.59f};
constexpr float kFishX = 118, kFishY = 172, kFishRx = 70, kFishRy = 36;
constexpr Rgb kFish{0.95f, 0.61f, 0.22f}, kEye{0.11f, 0.17f, 0.21f};
constexpr float kBobberX = 80, kBobberY = 78, kBobberR = 26;
constexpr Rgb kRed{0.88f, 0.23f, 0.23f}, kWhite{0.97f, 0.97f, 0.97f};
constexpr float kLineWidth = 3;
constexpr std::array<float, 6> kTail{182, 172, 234, 130, 234, 214};

float Mix(float a, float b, float t) { return a + (b - a) * t; }

bool InRoundedTile(float x, float y) {
  const float lo = kInset + kCorner, hi = kCanvas - kInset - kCorner;
  const float dx = std::max({lo - x, 0.f, x - hi}), dy = std::max({lo - y, 0.f, y - hi});
  return x >= kInset && x <= kCanvas - kInset && y >= kInset && y <= kCanvas - kInset &&
         dx * dx + dy * dy <= kCorner * kCorner;
}

bool InTriangle(float x, float y, const std::array<float, 6>& t) {
  auto side = [&](int a, int b) {
    return (t[b] - t[a]) * (y - t[a + 1]) - (t[b + 1] - t[a + 1]) * (x - t[a]);
  };
  const float d1 = side(0, 2), d2 = side(2, 4), d3 = side(4, 0);
  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The colour at a canvas point, or false where the icon is transparent.
bool Paint(float x, float y, Rgb& out) {
  if (!InRoundedTile(x, y)) return false;
  const float t = (y - kInset) / (kCanvas - 2 * kInset);
  out = {Mix(kWaterTop.r, kWaterBottom.r, t), Mix(kWaterTop.g, kWaterBottom.g, t),
         Mix(kWaterTop.b, kWaterBottom.b, t)};
  if (std::fabs(x - kBobberX) <= kLineWidth / 2 && y < kBobberY) out = kWhite;
  if (InTriangle(x, y, kTail)) out = kFish;
  const float fx = (x - kFishX) / kFishRx, fy = (y - kFishY) / kFishRy;
  if (fx * fx + fy * fy <= 1) out = kFish;
  const float ex = x - (kFishX - 38), ey = y - (kFishY - 8);
  if (ex * ex + ey * ey <= 7 * 7) out = kEye;
  const float bx = x - kBobberX, by = y - kBobberY;
  if (bx * bx + by * by <= kBobberR * kBobberR) out = by < 0 ? kRed : kWhite;
  return true;
}

bool WritePng(const std::filesystem::path& file, int size) {
  // 4 x 4 samples a pixel: the 16-pixel icon still shows a round bobber.
  constexpr int kSamples = 4;
  std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
  const float scale = kCanvas / static_cast<float>(size);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgb c{};
          const float x =
              (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) * scale;
          const float y =
              (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) * scale;
          if (!Paint(x, y, c)) continue;
          r += c.r, g += c.g, b += c.b, covered += 1;
        }
      }
      unsigned char* p = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      const float n = covered > 0 ? covered : 1;
      p[0] = static_cast<unsigned char>(std::lround(r / n * 255));
      p[1] = static_cast<unsigned char>(std::lround(g / n * 255));
      p[2] = static_cast<unsigned char>(std::lround(b / n * 255));
      p[3] = static_cast<unsigned char>(std::lround(covered / (kSamples * kSamples) * 255));
    }
  }
  return stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}

std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return text;
}

bool WriteSvg(const std::filesystem::path& file) {
  std::ofstream svg(file);
  const float side = kCanvas - 2 * kInset;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
         "256\">\n"
      << "  <defs><linearGradient id=\"water\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      << "<stop offset=\"0\" stop-color=\"" << Hex(kWaterTop) << "\"/>"
      << "<stop offset=\"1\" stop-color=\"" << Hex(kWaterBottom) << "\"/></linearGradient></defs>\n"
      << "  <rect x=\"" << kInset << "\" y=\"" << kInset << "\" width=\"" << side << "\" height=\""
      << side << "\" rx=\"" << kCorner << "\" fill=\"url(#water)\"/>\n"
      << "  <rect x=\"" << kBobberX - kLineWidth / 2 << "\" y=\"" << kInset << "\" width=\""
      << kLineWidth << "\" height=\"" << kBobberY - kInset << "\" fill=\"" << Hex(kWhite)
      << "\"/>\n"
      << "  <polygon points=\"" << kTail[0] << "," << kTail[1] << " " << kTail[2] << "," << kTail[3]
      << " " << kTail[4] << "," << kTail[5] << "\" fill=\"" << Hex(kFish) << "\"/>\n"
      << "  <ellipse cx=\"" << kFishX << "\" cy=\"" << kFishY << "\" rx=\"" << kFishRx << "\" ry=\""
      << kFishRy << "\" fill=\"" << Hex(kFish) << "\"/>\n"
      << "  <circle cx=\"" << kFishX - 38 << "\" cy=\"" << kFishY - 8 << "\" r=\"7\" fill=\""
      << Hex(kEye) << "\"/>\n"
      << "  <circle cx=\"" << kBobberX << "\" cy=\"" << kBobberY << "\" r=\"" << kBobberR
      << "\" fill=\"" << Hex(kWhite) << "\"/>\n"
      << "  <path d=\"M" << kBobberX - kBobberR << "," << kBobberY << " A" << kBobberR << ","
      << kBobberR << " 0 0 1 " << kBobberX + kBobberR << "," << kBobberY << " Z\" fill=\""
      << Hex(kRed) << "\"/>\n"
      << "</svg>\n";
  return static_cast<bool>(svg);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fishing_icon OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = WriteSvg(dir / "fishing.svg");
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    ok = WritePng(dir / ("fishing-" + std::to_string(size) + ".png"), size) && ok;
  if (!ok) std::fprintf(stderr, "fishing_icon: cannot write the icons into %s\n", dir.c_str());
  return ok ? 0 : 1;
}
