// A language switched live relabels every text on screen: after the switch no active text is
// left in the script of the language before (numbers, names and each language's own name on its
// button aside).

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/match/controller/GameController.h"

using scenes_test::SceneRun;

namespace {

enum class Script { Latin, Cyrillic, Han };

// Whether text holds a word of two or more letters of the script.
bool HasWordIn(const std::string& text, Script script) {
  int run = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    unsigned int cp = c;
    std::size_t n = 1;
    if (c >= 0xF0) {
      n = 4;
      cp = c & 0x07u;
    } else if (c >= 0xE0) {
      n = 3;
      cp = c & 0x0Fu;
    } else if (c >= 0xC0) {
      n = 2;
      cp = c & 0x1Fu;
    }
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    i += n;
    bool in = false;
    switch (script) {
      case Script::Latin: in = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'); break;
      case Script::Cyrillic: in = cp >= 0x400 && cp <= 0x4FF; break;
      case Script::Han: in = cp >= 0x4E00 && cp <= 0x9FFF; break;
    }
    run = in ? run + 1 : 0;
    // One Han character is already a word.
    if (run >= (script == Script::Han ? 1 : 2)) return true;
  }
  return false;
}

std::string PathOf(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// Texts the same in every language: the game's name, each language's own name, the pause sign.
const std::set<std::string> kSameEverywhere = {"Fishing", "English", "Русский", "简体中文", "II"};

// The active texts still in the script of `before`.
std::vector<std::string> LeftIn(SceneRun& run, Script before) {
  std::set<std::string> names = kSameEverywhere;
  // Rivals keep the names they came with.
  if (GameController* match = GameController::insctance.get())
    for (std::size_t i = 1; i < match->playerNames.size(); ++i) names.insert(match->playerNames[i]);
  std::vector<std::string> out;
  for (engine::ui::Text* t : run.e.FindObjectsOfType<engine::ui::Text>()) {
    if (!t->enabled() || t->text().empty() || names.count(t->text())) continue;
    if (HasWordIn(t->text(), before)) out.push_back(PathOf(*t->gameObject()) + ": " + t->text());
  }
  return out;
}

struct Switch {
  const char* from;
  const char* to;
  Script before;
};
constexpr Switch kSwitches[] = {{"English", "Russian", Script::Latin},
                                {"Russian", "ChineseSimplified", Script::Cyrillic},
                                {"ChineseSimplified", "English", Script::Han}};

}  // namespace

TEST(LanguageSwitch, TheMenuRelabelsEveryTextOnScreen) {
  for (const Switch& sw : kSwitches) {
    SceneRun run;
    run.e.prefs().SetString("localization", sw.from);
    run.Load("Menu");
    run.Frames(2);
    if (run.e.Find("MenuCanvas/MessageBox/OkButton")) run.Click("MenuCanvas/MessageBox/OkButton");
    run.Click("MenuCanvas/MainScreen/SideBar/SettingsButton");
    run.Frames(1);
    run.Click(std::string("MenuCanvas/SettingsScreen/LanguageRow/") + sw.to + "Button");
    run.Frames(1);
    EXPECT_EQ(LeftIn(run, sw.before), std::vector<std::string>{}) << sw.from << " -> " << sw.to;
    run.Click("MenuCanvas/SettingsScreen/BackButton");
    run.Frames(1);
    EXPECT_EQ(LeftIn(run, sw.before), std::vector<std::string>{})
        << "main screen, " << sw.from << " -> " << sw.to;
  }
}

TEST(LanguageSwitch, TheMatchHudRelabelsEveryTextOnScreen) {
  for (const Switch& sw : kSwitches) {
    SceneRun run;
    run.e.prefs().SetString("localization", sw.from);
    run.Load("game");
    run.Frames(2);
    for (int i = 0; i < 10 && run.e.Find("HUD/MessageBox/OkButton"); ++i) {
      run.Click("HUD/MessageBox/OkButton");
      run.Frames(1);
    }
    run.Click("HUD/PauseButton");
    run.Frames(1);
    run.Click("HUD/PausePanel/Box/SettingsButton");
    run.Frames(1);
    run.Click(std::string("MatchSettings/Panel/LanguageRow/") + sw.to + "Button");
    run.Frames(1);
    EXPECT_EQ(LeftIn(run, sw.before), std::vector<std::string>{}) << sw.from << " -> " << sw.to;
    run.Click("MatchSettings/Panel/BackButton");
    run.Click("HUD/PausePanel/Box/ResumeButton");
    run.Frames(2);
    EXPECT_EQ(LeftIn(run, sw.before), std::vector<std::string>{})
        << "the HUD, " << sw.from << " -> " << sw.to;
  }
}
