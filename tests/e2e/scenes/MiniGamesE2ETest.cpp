// Both mini-games played by scripts through the real binary, from the free-fishing HUD to
// their end events, every grade reached. A run with the same seed and the same commands
// replays itself exactly, so a first run tells what the series deals (the arrows' directions
// and paths, the handle and the zones) and the next one answers it.

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Free fishing from the menu, the welcome closed, the launcher's panel opened and `button`
// pressed; the script's clock counts from the end of this.
std::string Prefix(const char* button) {
  return std::string(testsupport::kPastTheBootScreen) +
         std::string(
             "click MenuCanvas/MessageBox/OkButton\n"
             "click MenuCanvas/MainScreen/FreeFishingButton\n"
             "click MenuCanvas/MessageBox/OkButton\n"
             "frames 1\n"
             "click MenuCanvas/LocationScreen/Location0\n"
             "wait 1\n"
             "click HUD/MessageBox/OkButton\n") +
         testsupport::kThroughTheLesson +
         std::string(
             "wait 2.5\n"
             "click HUD/MiniGames/Launcher/Tab\n"
             "frames 2\n"
             "click HUD/MiniGames/Launcher/Panel/") +
         button + "\n";
}

std::string RunScript(const std::string& script) {
  const auto save = testsupport::FreshSavePath("minigames");
  const auto run =
      testsupport::RunGame("--headless --seed 7 --script - --save " + save.string(), script);
  std::filesystem::remove(save);
  EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  return run.out;
}

nlohmann::json LastState(const std::string& script) {
  return testsupport::LastJsonLine(RunScript(script));
}

std::vector<nlohmann::json> States(const std::string& out) {
  std::vector<nlohmann::json> states;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') states.push_back(nlohmann::json::parse(line));
  return states;
}

std::string Wait(int frames) { return frames > 0 ? "frames " + std::to_string(frames) + "\n" : ""; }
// Each key command runs a frame: the press is judged in the first, the release takes the second.
std::string Press(const std::string& key) { return "key " + key + " down\nkey " + key + " up\n"; }

const char* KeyOf(int code) {
  static const char* const keys[] = {"", "Left", "Right", "Up", "Down"};
  return keys[code];
}

}  // namespace

TEST(MiniGamesE2E, AScriptAnswersTheArrowsWithEveryGradeToTheEnd) {
  // First: the series left to itself, its state after every frame. An answer whose key goes
  // down right after frame f is judged against where the arrow stood at the end of frame f.
  std::string watch = Prefix("ArrowsButton");
  const int frames = 15 * 60;
  for (int f = 1; f <= frames; ++f) watch += "frames 1\nstate\n";
  const std::vector<nlohmann::json> seen = States(RunScript(watch));
  ASSERT_EQ(static_cast<int>(seen.size()), frames);
  std::vector<int> codes;
  std::map<int, std::vector<std::pair<int, double>>> path;  // arrow -> (frame, x) while it waits
  for (int f = 1; f <= frames; ++f) {
    const auto& arrows = seen[static_cast<std::size_t>(f - 1)]["components"]["ArrowController"];
    if (arrows["waiting"].is_null()) continue;
    path[arrows["next"].get<int>()].emplace_back(f, arrows["waiting"]["x"].get<double>());
    codes = arrows["codes"].get<std::vector<int>>();
  }
  ASSERT_EQ(codes.size(), 5u);
  // The frame at which arrow k stands nearest x.
  const auto frameAt = [&](int k, double x) {
    int best = -1;
    double off = 1e9;
    for (const auto& [f, at] : path[k])
      if (std::abs(at - x) < off) off = std::abs(at - x), best = f;
    EXPECT_LT(off, 15.0) << "arrow " << k << " never came near " << x;
    return best;
  };

  // Arrow 0 dead centre, 1 at 70 units on its way in, 2 at 105 units past the centre, 3 the
  // wrong way while it is still coming, 4 let go by.
  struct Answer {
    int frame;
    int code;
  };
  const std::vector<Answer> answers{{frameAt(0, 0.0), codes[0]},
                                    {frameAt(1, 70.0), codes[1]},
                                    {frameAt(2, -105.0), codes[2]},
                                    {frameAt(3, 150.0), codes[3] % 4 + 1}};
  std::string script = Prefix("ArrowsButton");
  int now = 0;
  for (const Answer& a : answers) {
    ASSERT_GT(a.frame, now);
    script += Wait(a.frame - now) + Press(KeyOf(a.code));
    now = a.frame + 2;
  }
  script += Wait(frames - now) + "state\n";
  const nlohmann::json end = LastState(script);
  const auto& arrows = end["components"]["ArrowController"];
  EXPECT_EQ(arrows["perfect"], 1) << arrows.dump();
  EXPECT_EQ(arrows["good"], 1) << arrows.dump();
  EXPECT_EQ(arrows["bad"], 1) << arrows.dump();
  EXPECT_EQ(arrows["miss"], 2) << arrows.dump();
  EXPECT_EQ(arrows["shown"], false) << "the series ended";
  EXPECT_EQ(end["components"]["MiniGameLauncher"]["playing"], false);
  EXPECT_EQ(end["components"]["MiniGameLauncher"]["offered"], true);
  const std::string log = end["log"].dump();
  EXPECT_NE(log.find("skipArrow"), std::string::npos);
}

TEST(MiniGamesE2E, AScriptStopsTheCatchHandleOnGoodAndBadToTheEnd) {
  // The handle moves half the bar a second and turns at the ends; the press is judged on the
  // frame after its key is pushed.
  const auto zoneAfter = [](double value, bool rising, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (rising) {
        value = std::min(1.0, value + kFrame * 0.5);
        if (value >= 1.0) rising = false;
      } else {
        value = std::max(0.0, value - kFrame * 0.5);
        if (value <= 0.0) rising = true;
      }
    }
    return std::min(8, static_cast<int>(value * 9.0));
  };
  // Frames to wait from a state so that the press lands in a zone of the wanted kind, with a
  // frame to spare either side.
  const auto framesTo = [&](const nlohmann::json& bar, bool wantGood) {
    const std::vector<std::string> zones = bar["zones"];
    const double value = bar["value"];
    const bool rising = bar["rising"];
    for (int n = 2; n < 400; ++n) {
      bool fits = true;
      for (int f : {n, n + 1, n + 2})
        fits = fits && ((zones[static_cast<std::size_t>(zoneAfter(value, rising, f))] == "good") ==
                        wantGood);
      if (fits) return n;
    }
    return -1;
  };

  std::string script = Prefix("SlidesButton") + "wait 3.5\n";
  nlohmann::json state = LastState(script + "state\n");
  auto bar = state["components"]["SliderController"];
  ASSERT_TRUE(bar["moving"].get<bool>()) << bar.dump();
  for (bool wantGood : {true, false}) {
    const int n = framesTo(bar, wantGood);
    ASSERT_GT(n, 0) << "no " << (wantGood ? "good" : "bad") << " zone to stop on: " << bar.dump();
    script += Wait(n) + Press("Space") + "frames 1\n";
    state = LastState(script + "state\n");
    bar = state["components"]["SliderController"];
    ASSERT_EQ(bar[wantGood ? "good" : "bad"], 1) << bar.dump();
  }
  script += Press("Space") + "frames 2\nstate\n";
  state = LastState(script);
  bar = state["components"]["SliderController"];
  EXPECT_EQ(bar["try"], 3) << bar.dump();
  EXPECT_EQ(bar["good"].get<int>() + bar["bad"].get<int>(), 3);
  EXPECT_EQ(bar["shown"], false) << "the bar closed after its third try";
  EXPECT_EQ(state["components"]["MiniGameLauncher"]["offered"], true);
}
