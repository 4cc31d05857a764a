/*
 * Covers the buttons that talk to the platform activity, the video marks, the word filter and the
 * sliding panel. A service button sends its query when it is shown, passing its own object name
 * and a callback method, and the answer comes back through that name a frame later. Answers and
 * fields must therefore be set while the button is still inactive. The word filter is reached
 * through static calls that create it on first use from the current engine's data directory, so an
 * engine must exist first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "tests/game/publisher/PublisherFixture.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/BadWordTest.h"
#include "game/publisher/CleanPackageData.h"
#include "game/publisher/EmailManager.h"
#include "game/publisher/MoreGameManager.h"
#include "game/publisher/PlayVideoIcon.h"
#include "game/publisher/PolicyManager.h"
#include "game/publisher/PopOutController.h"

using engine::CaptureLogSink;
using engine::Engine;
using engine::LogLevel;

namespace {

using publisher_test::GameData;
using publisher_test::kFrame;

// A run with the desktop stand-in of the activity, which answers the queries with the value
// the button passed unless told otherwise.
struct Service {
  // Declared before the activity, which is constructed with it.
  Engine e{GameData()};
  std::shared_ptr<engine::DesktopPublisherActivity> activity =
      std::make_shared<engine::DesktopPublisherActivity>(e);
  std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
  Service() {
    e.SetService<engine::PublisherActivity>(activity);
    e.log().AddSink(log);
  }
  // Returns the component on an object that is still inactive. The caller sets fields and answers,
  // then activates it, and that activation sends the query.
  template <class T>
  T* Button(const char* name) {
    engine::GameObject* o = e.CreateGameObject(name);
    o->SetActive(false);
    o->AddComponent<engine::ui::Button>();
    return o->AddComponent<T>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
  }
};

}  // namespace

TEST(ServiceButtons, EachAsksWhenShownAndTheAnswerMinusOneHidesIt) {
  // The same scene runs once with the answer that keeps the buttons and once with the one that
  // hides them.
  for (const char* answer : {"1", "-1"}) {
    Service s;
    auto* policy = s.Button<PolicyManager>("Vesta_PolicyButton");
    auto* more = s.Button<MoreGameManager>("Vesta_MoreGameButton");
    auto* mail = s.Button<EmailManager>("Vesta_EmailButton");
    mail->EmailNum =
        s.e.CreateGameObject("Line", mail->gameObject())->AddComponent<engine::ui::Text>();
    // A text the answer has to replace when the button stays.
    mail->EmailNum->SetText("editor text");
    mail->mailDomain = "@example.com";
    for (const char* method : {"SetPolicy", "SetMoreGame"}) s.activity->SetAnswer(method, answer);
    s.activity->SetAnswer("SetEmail", answer == std::string("1") ? "help" : "-1");
    for (auto* c : {static_cast<engine::Component*>(policy), static_cast<engine::Component*>(more),
                    static_cast<engine::Component*>(mail)})
      c->gameObject()->SetActive(true);
    // One call for each button, in the order of activation, so index 0 is the policy and index 2
    // the mail. The arguments are the object to answer, the method to call there and the value
    // passed along.
    ASSERT_EQ(s.activity->calls().size(), 3u);
    EXPECT_EQ(s.activity->calls()[0].args,
              (std::vector<std::string>{"Vesta_PolicyButton", "setPolicy", "1"}));
    EXPECT_EQ(s.activity->calls()[2].args,
              (std::vector<std::string>{"Vesta_EmailButton", "setEmail", "1234567890"}));
    s.Frames(1);  // the answers come in the next frame
    // The std::string makes this a comparison of texts; two plain character pointers would be
    // compared by address.
    const bool shown = answer == std::string("1");
    EXPECT_EQ(policy->gameObject()->activeSelf(), shown) << answer;
    EXPECT_EQ(more->gameObject()->activeSelf(), shown) << answer;
    EXPECT_EQ(mail->gameObject()->activeSelf(), shown) << answer;
    if (shown) EXPECT_EQ(mail->EmailNum->text(), "Support: help@example.com");
    else EXPECT_TRUE(s.log->Contains(LogLevel::Info, "隐藏Vesta_EmailButton"));

    // Hidden buttons can't be pressed, so the press is tried only in the first round.
    if (shown) {
      policy->OnPointerDown({});
      more->OnPointerDown({});
      EXPECT_EQ(s.activity->CallCount("Policy"), 1);
      EXPECT_EQ(s.activity->CallCount("MoreGame"), 1);
    }
  }
}

// When the activity lacks the method, no answer comes: the button logs a warning naming the
// interface and stays visible with its old text.
TEST(ServiceButtons, AnActivityWithoutSetEmailLeavesTheLineAsTheSceneMadeIt) {
  Service s;
  s.activity->SetMissing("SetEmail");
  auto* mail = s.Button<EmailManager>("Vesta_EmailButton");
  mail->EmailNum =
      s.e.CreateGameObject("Line", mail->gameObject())->AddComponent<engine::ui::Text>();
  mail->EmailNum->SetText("editor text");
  mail->gameObject()->SetActive(true);
  // One frame more than an answer would need.
  s.Frames(2);
  EXPECT_TRUE(mail->gameObject()->activeSelf());
  EXPECT_EQ(mail->EmailNum->text(), "editor text");
  EXPECT_TRUE(s.log->Contains(
      LogLevel::Warning,
      "接口：SetEmail(String GameObjectName,String Method,String CallbackValue)没有实现"));
}

TEST(ServiceButtons, TheAccountButtonAsksToClearAndTheAnswerComesBackToIt) {
  Service s;
  // The object is created under the component's own name constant, and the answer is sent to an
  // object by name.
  auto* account = s.Button<CleanPackageData>(CleanPackageData::LogOutButton_Name);
  account->gameObject()->SetActive(true);
  s.Frames(1);
  account->GetComponent<engine::ui::Button>()->onClick.Raise();
  EXPECT_EQ(s.activity->CallCount("CleanPackageData"), 1);
  s.Frames(1);
  // A message without a receiver would leave a warning, so a count of zero shows that the answer
  // arrived.
  EXPECT_EQ(s.log->Count(LogLevel::Warning), 0u) << "the answer found its receiver";
}

TEST(PlayVideoIcon, AllShownIconsFollowTheSwitchTogether) {
  Engine e;
  // The mark is made before the icon component, and the object is activated last, so the icon
  // finds its child when it starts listening.
  auto icon = [&](const char* name) {
    engine::GameObject* o = e.CreateGameObject(name);
    o->SetActive(false);
    e.CreateGameObject("Mark", o);
    o->AddComponent<PlayVideoIcon>();
    o->SetActive(true);
    return o;
  };
  engine::GameObject* a = icon("A");
  engine::GameObject* b = icon("B");
  PlayVideoIcon::ShowVideoIcon(false);
  // The lookup includes inactive objects, since the marks being checked are hidden.
  EXPECT_FALSE(e.FindIncludingInactive("A/Mark")->activeSelf());
  EXPECT_FALSE(e.FindIncludingInactive("B/Mark")->activeSelf());
  b->SetActive(false);  // a hidden button no longer listens
  PlayVideoIcon::ShowVideoIcon(true);
  EXPECT_TRUE(e.FindIncludingInactive("A/Mark")->activeSelf());
  // B's mark reads its own flag, not that of its parent, so it would be true had B still been
  // listening.
  EXPECT_FALSE(e.FindIncludingInactive("B/Mark")->activeSelf());
  (void)a;
}

namespace {

// A data directory holding only a word list.
struct WordList {
  // Created by the constructor and removed with everything in it by the destructor, so it must
  // outlive the engine that reads from it.
  std::filesystem::path root;
  explicit WordList(const std::string& text) {
    std::string pattern = (std::filesystem::temp_directory_path() / "badword-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, which is why the pattern is a
    // mutable string.
    root = mkdtemp(pattern.data());
    // Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file is
    // closed and complete when the statement ends.
    std::ofstream(root / "BadWord.txt", std::ios::binary) << text;
  }
  ~WordList() { std::filesystem::remove_all(root); }
  engine::Engine::Options Options() const {
    engine::Engine::Options o;
    o.dataDir = root;
    return o;
  }
};

}  // namespace

// HaveBadWord looks for a listed word anywhere in the text, while IsBadWord wants the whole text
// to be one. The casino sentence contains a word but isn't one; cheat code is a single entry,
// space included. IsNotBadWord has to be the exact opposite of IsBadWord.
TEST(BadWordTest, FindsListedWordsInChineseAndLatinTextAndOnlyWholeWordsAreBadWords) {
  Engine e(GameData());
  struct Case {
    std::string text;
    bool have;
    bool is;
  };
  const std::vector<Case> cases{
      {"赌博", true, true},
      {"他在网上赌博被抓", true, false},
      {"This casino is fun", true, false},
      {"scam", true, true},
      {"cheat code", true, true},
      {"Casino", false, false},  // as listed, letter for letter
      {"钓鱼比赛真好玩", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BadWordTest::HaveBadWord(c.text), c.have) << c.text;
    EXPECT_EQ(BadWordTest::IsBadWord(c.text), c.is) << c.text;
    EXPECT_EQ(BadWordTest::IsNotBadWord(c.text), !c.is) << c.text;
  }
  // The many static calls above share a single filter object.
  EXPECT_EQ(e.FindObjectsOfType<BadWordTest>().size(), 1u) << "one filter, made on first use";

  // A long chat line: found at its very end, and a clean one passes.
  std::string huge(1 << 20, 'a');
  // A little over a million letters without a match, so the search has to run through to the end.
  EXPECT_FALSE(BadWordTest::HaveBadWord(huge));
  // The only match now sits in the last bytes of the text.
  huge += "外挂";
  EXPECT_TRUE(BadWordTest::HaveBadWord(huge));
}

// Six separators (two Windows line ends, a plain line end, two commas and a Chinese comma) cut the
// text into seven entries, four of them empty. The empty ones stay in the list but must not match,
// since every text contains the empty string.
TEST(BadWordTest, EmptyEntriesAndWindowsLineEndsBanNothingExtra) {
  WordList words("spam\r\nfoo,,bar、\r\n\n");
  Engine e(words.Options());
  const BadWordTest* filter = BadWordTest::CreateBadWordTestManager();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->BadWordList, (std::vector<std::string>{"spam", "foo", "", "bar", "", "", ""}));
  EXPECT_FALSE(BadWordTest::HaveBadWord("a clean line"));
  EXPECT_FALSE(BadWordTest::IsBadWord(""));
  // Would fail if the carriage return had stayed on the entry, as the text holds spam without one.
  EXPECT_TRUE(BadWordTest::HaveBadWord("no spam please"));
}

TEST(BadWordTest, WithoutAWordListNothingIsBannedAndTheLogSaysSo) {
  WordList words("x");
  // The directory stays and only the list goes, so the engine starts as usual and the filter finds
  // nothing to load.
  std::filesystem::remove(words.root / "BadWord.txt");
  Engine e(words.Options());
  auto log = std::make_shared<CaptureLogSink>();
  // Added before the first query, because that query creates the filter and logs the warning.
  e.log().AddSink(log);
  EXPECT_FALSE(BadWordTest::HaveBadWord("anything"));
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "没有加载屏蔽词文件"));
}

// The panel grows from its starting width of 40 by popSize 200 to 240 and then shrinks back; its
// height of 300 stays as it was.
TEST(PopOutController, TheTabSlidesThePanelOutAndBackAndIgnoresPressesWhileMoving) {
  Engine e;
  engine::GameObject* screen = e.CreateGameObject("Screen");
  engine::ui::RectTransform::Of(*screen);
  engine::GameObject* panel = e.CreateGameObject("Panel", screen);
  auto& rect = engine::ui::RectTransform::Of(*panel);
  rect.sizeDelta = {40.f, 300.f};
  // Inactive until the rectangle, the size and the label are set, since the starting width is
  // taken from them when it starts.
  panel->SetActive(false);
  auto* pop = panel->AddComponent<PopOutController>();
  pop->_rect = &rect;
  pop->popSize = 200.f;
  pop->Btn_text = e.CreateGameObject("Label", panel)->AddComponent<engine::ui::Text>();
  panel->SetActive(true);
  e.Step(kFrame);
  EXPECT_FLOAT_EQ(pop->initSize, 40.f);
  EXPECT_EQ(pop->Btn_text->text(), "<");

  pop->ChangePanelState();
  // 30 frames are half a second, in the middle of the slide, so the width lies strictly between
  // its two ends.
  for (int i = 0; i < 30; ++i) e.Step(kFrame);
  EXPECT_TRUE(pop->animating());
  const float midway = rect.size().x;
  EXPECT_GT(midway, 40.f);
  EXPECT_LT(midway, 240.f);
  // Had this press counted, the panel wouldn't end up open at its full width after the next 40
  // frames.
  pop->ChangePanelState();  // ignored while it moves
  for (int i = 0; i < 40; ++i) e.Step(kFrame);
  EXPECT_TRUE(pop->isOpen());
  EXPECT_FLOAT_EQ(rect.size().x, 240.f);
  EXPECT_FLOAT_EQ(rect.size().y, 300.f);
  // The label flips with the state: < while closed, > while open.
  EXPECT_EQ(pop->Btn_text->text(), ">");

  pop->ChangePanelState();
  // 70 frames again, as many as the opening was given, to let the way back finish.
  for (int i = 0; i < 70; ++i) e.Step(kFrame);
  EXPECT_FALSE(pop->isOpen());
  EXPECT_FLOAT_EQ(rect.size().x, 40.f);
}
