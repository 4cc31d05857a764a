// The real binary in a window (a virtual display under ./test): it starts, draws, writes
// screenshots, and takes clicks through its own event queue.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using testsupport::RunGame;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  static Picture Load(const std::filesystem::path& path) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (data) {
      p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
      stbi_image_free(data);
    }
    return p;
  }
  // Variance of the pixels' brightness: 0 for a blank picture.
  double Variance() const {
    double sum = 0, squares = 0;
    const std::size_t n = rgb.size() / 3;
    for (std::size_t i = 0; i < n; ++i) {
      const double l = 0.3 * rgb[i * 3] + 0.59 * rgb[i * 3 + 1] + 0.11 * rgb[i * 3 + 2];
      sum += l;
      squares += l * l;
    }
    const double mean = sum / static_cast<double>(n);
    return squares / static_cast<double>(n) - mean * mean;
  }
  // Mean absolute difference per channel, 0..255.
  double DifferenceFrom(const Picture& other) const {
    if (other.rgb.size() != rgb.size() || rgb.empty()) return 255;
    double total = 0;
    for (std::size_t i = 0; i < rgb.size(); ++i) total += std::abs(int(rgb[i]) - int(other.rgb[i]));
    return total / static_cast<double>(rgb.size());
  }
};

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      GTEST_SKIP() << "no display (./test provides a virtual one)";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    save_ = testsupport::FreshSavePath(std::string("window-") + test->name());
  }
  void TearDown() override {
    for (const auto& p : cleanup_) std::filesystem::remove(p);
    if (!save_.empty()) std::filesystem::remove(save_);
  }
  std::filesystem::path Temp(const std::string& name) {
    // Named after the test and the process: the window tests run side by side.
    const auto p = save_.parent_path() / (save_.stem().string() + "-" + name);
    std::filesystem::remove(p);
    cleanup_.push_back(p);
    return p;
  }
  // Runs the game in its window; sound goes to a file so the test needs no sound device.
  testsupport::GameRun Run(const std::string& args) {
    const auto wav = Temp("window.wav");
    return RunGame(args + " --save " + save_.string() + " --audio-out " + wav.string());
  }

  std::filesystem::path save_;
  std::vector<std::filesystem::path> cleanup_;
};

TEST_F(WindowRun, StartsDrawsAndWritesANonBlankScreenshotOfTheFirstScene) {
  const auto shot = Temp("first.png");
  const auto r = Run("--frames 10 --state --screenshot " + shot.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(testsupport::LastJsonLine(r.out)["scene"], "boot");
  const Picture p = Picture::Load(shot);
  ASSERT_EQ(p.width, 1280) << r.out;
  ASSERT_EQ(p.height, 720);
  EXPECT_GT(p.Variance(), 1.0);  // at least the sky's gradient
}

TEST_F(WindowRun, DifferentScenesLookDifferentAndTheTestCardIsDetailed) {
  std::vector<Picture> pictures;
  for (const char* scene : {"Menu", "game", "frontend-test"}) {
    const auto shot = Temp(std::string(scene) + ".png");
    const auto r =
        Run(std::string("--scene ") + scene + " --frames 5 --screenshot " + shot.string());
    ASSERT_EQ(r.exitCode, 0) << scene << r.out;
    pictures.push_back(Picture::Load(shot));
    ASSERT_FALSE(pictures.back().rgb.empty()) << scene;
  }
  EXPECT_GT(pictures[0].DifferenceFrom(pictures[1]), 8.0);
  EXPECT_GT(pictures[0].DifferenceFrom(pictures[2]), 8.0);
  EXPECT_GT(pictures[1].DifferenceFrom(pictures[2]), 8.0);
  // Water, island, widgets and text: far more going on than a sky.
  EXPECT_GT(pictures[2].Variance(), 200.0);
}

TEST_F(WindowRun, InjectedClicksGoThroughTheWindowsInputPathAtAnyWindowSize) {
  // The "Click me" button sits 170 left of and 200 below the centre of the 1280 x 720 layout;
  // the disabled one mirrors it on the right and must not count.
  struct Case {
    const char* window;
    const char* clicks;
  };
  for (const Case c : {Case{"1280x720", "--click 470,560@3 --click 810,560@8"},
                       Case{"640x360", "--click 235,280@3 --click 405,280@8"}}) {
    std::filesystem::remove(save_);
    const auto r = Run(std::string("--scene frontend-test --frames 14 --state --window ") +
                       c.window + " " + c.clicks);
    ASSERT_EQ(r.exitCode, 0) << c.window << r.out;
    const auto state = testsupport::LastJsonLine(r.out);
    EXPECT_EQ(state["prefs"]["frontendTestClicks"], 1) << c.window << r.out;
    bool labelChanged = false;
    for (const auto& text : state["ui"])
      labelChanged = labelChanged || text.dump().find("Clicked 1") != std::string::npos;
    EXPECT_TRUE(labelChanged) << c.window << state["ui"].dump();
  }
}

TEST_F(WindowRun, TheStandInAdCoversTheGameUntilItsCloseButtonIsClicked) {
  // The "Ad" button (400 right of, 300 below the centre) plays a 3 s ad; a click on "Click
  // me" while it shows must not reach the game; the close button sits in the top right corner
  // of the ad's panel.
  const auto shot = Temp("ad.png");
  const auto r = Run("--scene frontend-test --frames 13 --state --screenshot " + shot.string() +
                     " --click 1040,660@2 --click 470,560@7");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto state = testsupport::LastJsonLine(r.out);
  EXPECT_FALSE(state["prefs"].contains("frontendTestClicks")) << r.out;
  EXPECT_FALSE(state["prefs"].contains("frontendTestAd"));  // still showing
  // The overlay dims the picture: far darker than the bright test card.
  const Picture p = Picture::Load(shot);
  ASSERT_FALSE(p.rgb.empty());
  double brightness = 0;
  for (unsigned char c : p.rgb) brightness += c;
  EXPECT_LT(brightness / static_cast<double>(p.rgb.size()), 60.0);

  std::filesystem::remove(save_);
  const auto closed =
      Run("--scene frontend-test --frames 16 --state --click 1040,660@2 "
          "--click 910,310@8");
  ASSERT_EQ(closed.exitCode, 0) << closed.out;
  state = testsupport::LastJsonLine(closed.out);
  EXPECT_EQ(state["prefs"]["frontendTestAd"], "closed early") << closed.out;
}

TEST_F(WindowRun, BenchReportsPercentilesAndStartUpTime) {
  const auto r = Run("--scene frontend-test --bench-frames 20");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  for (const char* line :
       {"simulation+ui: p50", "frame: p50", "p95", "p99", "startup: first frame"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST(WindowOptions, BadWindowOptionsAreUsageErrors) {
  const auto save = testsupport::FreshSavePath("window-options");
  for (const char* bad :
       {"--headless --screenshot x.png", "--headless --bench-frames 5", "--window 10x10",
        "--window wide", "--click 1,2", "--click a,b@3", "--bench-frames 0", "--scene Atlantis",
        "--screenshot", "--headless --window 800x600", "--headless --font x.ttf"}) {
    const auto r = RunGame(std::string("--save ") + save.string() + " " + bad);
    EXPECT_EQ(r.exitCode, 2) << bad << ": " << r.out;
    EXPECT_NE(r.out.find("fishing: "), std::string::npos) << bad << ": " << r.out;
  }
  std::filesystem::remove(save);
}

TEST(WindowOptions, AFontThatCannotBeUsedStopsTheRunBeforeTheWindow) {
  const auto save = testsupport::FreshSavePath("font-option");
  const auto notAFont = testsupport::FreshSavePath("font-option-text");  // any file of text
  { std::ofstream(notAFont) << "not a font\n"; }
  for (const std::string& font : {std::string("/nonexistent/font.ttf"), notAFont.string(),
                                  std::filesystem::temp_directory_path().string()}) {
    const auto r = RunGame("--frames 5 --save " + save.string() + " --font " + font);
    EXPECT_EQ(r.exitCode, 1) << font << ": " << r.out;
    EXPECT_NE(r.out.find("fishing: cannot use the font '" + font + "'"), std::string::npos)
        << font << ": " << r.out;
  }
  std::filesystem::remove(save);
  std::filesystem::remove(notAFont);
}

}  // namespace
