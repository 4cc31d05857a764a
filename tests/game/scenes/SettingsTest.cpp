// The settings screen: each setting takes effect at once, is there again after a restart, and
// the left-handed layout puts the fishing controls under the left thumb without overlaps.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/publisher/Vesta_BgmManager.h"
#include "game/foundation/LocalizationService.h"
#include "game/settings/GameSettings.h"

using scenes_test::SceneRun;

namespace {

// The name holds only the process id, so each call in this process gives the same path. Removing
// the file first keeps one test's settings out of the next; removing a file that is not there is
// no error.
std::filesystem::path FreshSave() {
  // Named for this process: other checkouts run the same tests at the same time.
  const auto p = std::filesystem::temp_directory_path() /
                 ("fishing-settings-" + std::to_string(static_cast<long>(::getpid())) + ".db");
  std::filesystem::remove(p);
  return p;
}

// Call it before the scene is loaded, so that what the scene reads as it starts comes from this
// file.
void UseSave(SceneRun& run, const std::filesystem::path& save) {
  run.e.SetPreferenceStore(engine::PreferenceStore::Open(save, run.e.log()));
}

// The menu, its first box closed, then the settings screen from the side bar.
void OpenMenuSettings(SceneRun& run) {
  run.Load("Menu");
  run.Frames(2);
  // The box appears only in some runs, and Click would fail on a missing one, so it is looked for
  // first.
  if (run.e.Find("MenuCanvas/MessageBox/OkButton")) run.Click("MenuCanvas/MessageBox/OkButton");
  run.Click("MenuCanvas/MainScreen/SideBar/SettingsButton");
  run.Frames(1);
}

// A missing object or component gives a message with the path in place of the text, so a
// comparison fails readably instead of crashing on a null pointer.
std::string TextAt(SceneRun& run, const std::string& path) {
  engine::GameObject* o = run.e.FindIncludingInactive(path);
  auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
  return t ? t->text() : "<no text at " + path + ">";
}

// Records a failure for a missing object and goes on with an empty rectangle. A fatal check cannot
// be used here, since those need a function that returns void.
engine::ui::Rect ScreenRect(SceneRun& run, const std::string& path) {
  engine::GameObject* o = run.e.FindIncludingInactive(path);
  EXPECT_NE(o, nullptr) << path;
  return o ? engine::ui::RectTransform::Of(*o).screenRect() : engine::ui::Rect{};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning x
// from 0 to 100 and one starting at 100 fail the test 100 < 100.
bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Makes the settings in one run and looks for them in a second one on the same save file. What the
// first run changes is checked twice: at once through the system it affects, and after the
// restart.
TEST(Settings, TakeEffectAtOnceAndAreKeptAfterARestart) {
  const auto save = FreshSave();
  {
    // The inner block destroys the first engine before the second one opens the file, as a restart
    // would.
    SceneRun run;
    UseSave(run, save);
    OpenMenuSettings(run);
    ASSERT_TRUE(run.e.Find("MenuCanvas/SettingsScreen")) << "the side bar button opens the screen";

    GameSettings* settings = GameSettings::instance.get();
    ASSERT_NE(settings, nullptr);
    // Volumes are whole steps of a tenth, so 3 becomes 0.3 in the audio system.
    settings->SetSoundVolume(3);
    EXPECT_FLOAT_EQ(run.e.System<engine::AudioSystem>().volume(), 0.3f);

    run.Click("MenuCanvas/SettingsScreen/LanguageRow/RussianButton");
    run.Frames(1);
    EXPECT_EQ(TextAt(run, "MenuCanvas/SettingsScreen/Title"), "Настройки")
        << "labels relabel at once";

    run.Click("MenuCanvas/SettingsScreen/TextSizeRow/Size2");
    EXPECT_FLOAT_EQ(engine::ui::UiLayout::Of(run.e).textScale(), GameSettings::TextScale(2))
        << "texts grow at once";
    run.Click("MenuCanvas/SettingsScreen/Assists/SwipeRow/Step2");
    // The fallback of -1 is not a level, so a key that was never written cannot pass for a stored
    // choice.
    EXPECT_EQ(run.e.prefs().GetInt(GameSettings::AssistSwipeKey, -1), 2);

    // Both switches flip what is there: on a fresh save the left-handed layout starts off and
    // rumble starts on, hence the opposite expectations below.
    run.Click("MenuCanvas/SettingsScreen/LeftHandedRow/Switch");
    run.Click("MenuCanvas/SettingsScreen/RumbleRow/Switch");
    EXPECT_TRUE(GameSettings::LeftHanded(run.e.prefs()));
    EXPECT_FALSE(GameSettings::Rumble(run.e.prefs()));
    GameSettings::RumbleIfAllowed(run.e, 1.f, 0.2f);
    // The cast is unchecked and relies on this windowless engine using the recording haptics; an
    // engine set up with another kind would make it invalid.
    auto& haptics = static_cast<engine::RecordingHaptics&>(engine::Haptics::Of(run.e));
    EXPECT_TRUE(haptics.requests().empty()) << "rumble off means no rumble";
    // Writes the store out explicitly, so this test is about reading the settings back. That each
    // one reaches the disk without this call is the next test's subject.
    run.e.prefs().Save();
  }
  SceneRun again;
  UseSave(again, save);
  again.Load("Menu");
  again.Frames(2);
  // Checked before the settings screen is opened, so the stored volume has to be applied by the
  // start of the game and not by the screen.
  EXPECT_FLOAT_EQ(again.e.System<engine::AudioSystem>().volume(), 0.3f) << "applied at start";
  if (again.e.Find("MenuCanvas/MessageBox/OkButton")) again.Click("MenuCanvas/MessageBox/OkButton");
  again.Click("MenuCanvas/MainScreen/SideBar/SettingsButton");
  again.Frames(1);
  EXPECT_EQ(TextAt(again, "MenuCanvas/SettingsScreen/Title"), "Настройки");
  EXPECT_TRUE(GameSettings::LeftHanded(again.e.prefs()));
  EXPECT_FALSE(GameSettings::Rumble(again.e.prefs()));
  EXPECT_FLOAT_EQ(engine::ui::UiLayout::Of(again.e).textScale(), GameSettings::TextScale(2));
  // The screen opens with the stored choices chosen, and shown so.
  const auto chosen = [&](const std::string& path) {
    // Takes a path below the settings screen and checks that the toggle's state and its visible
    // "Chosen" mark agree, then returns the state. Each expectation below therefore covers both.
    // The path must exist, as nothing here tests for null.
    const engine::GameObject* o =
        again.e.FindIncludingInactive("MenuCanvas/SettingsScreen/" + path);
    const auto* toggle = o->GetComponent<engine::ui::Toggle>();
    const auto* face =
        o->transform().Find("Chosen")->gameObject().GetComponent<engine::ui::Image>();
    EXPECT_EQ(toggle->isOn(), face->enabled()) << path;
    return toggle->isOn();
  };
  EXPECT_TRUE(chosen("TextSizeRow/Size2"));
  // The neighbours are checked too, since a row that marked all its choices would pass the
  // positive checks alone.
  EXPECT_FALSE(chosen("TextSizeRow/Size0"));
  EXPECT_TRUE(chosen("LanguageRow/RussianButton"));
  EXPECT_FALSE(chosen("LanguageRow/EnglishButton"));
  EXPECT_TRUE(chosen("Assists/SwipeRow/Step2"));
  EXPECT_FALSE(chosen("Assists/SwipeRow/Step0"));
  EXPECT_TRUE(chosen("Assists/BandRow/Step0")) << "an assist left alone is off";
  std::filesystem::remove(save);
}

// A phone may kill the game at any moment after a setting is made, long before the next save
// point: what another reader of the save file sees while the game still runs is what a
// restart after that kill would find.
TEST(Settings, EachIsOnDiskAsSoonAsItIsMade) {
  const auto save = FreshSave();
  SceneRun run;
  UseSave(run, save);
  OpenMenuSettings(run);
  // Each row gives the control to press, the key it writes and the value expected in the file.
  // Numbers are held as text so that they can share a column with the language, which is stored as
  // a string.
  const struct {
    const char* click;
    std::string key;
    std::string stored;
  } cases[] = {
      {"TextSizeRow/Size2", GameSettings::TextSizeKey, "2"},
      {"Assists/BandRow/Step1", GameSettings::AssistBandKey, "1"},
      {"Assists/DriftRow/Step3", GameSettings::AssistDriftKey, "3"},
      {"Assists/SwipeRow/Step2", GameSettings::AssistSwipeKey, "2"},
      {"LeftHandedRow/Switch", GameSettings::LeftHandedKey, "1"},
      {"RumbleRow/Switch", GameSettings::RumbleKey, "0"},
      {"LanguageRow/RussianButton", "localization", "Russian"},
  };
  for (const auto& c : cases) {
    run.Click(std::string("MenuCanvas/SettingsScreen/") + c.click);
    // A second store opened on the same file while the run's own is still open. It sees only what
    // has reached the file, not what the first store holds in memory, and it is opened anew for
    // each case so that it reads the latest state.
    auto reader = engine::PreferenceStore::Open(save, run.e.log());
    ASSERT_NE(reader, nullptr);
    // The language is read as a string and the rest as integers. A missing number becomes "-1",
    // which matches none of the expected values.
    const std::string onDisk = c.key == "localization" ? reader->GetString(c.key)
                                                       : std::to_string(reader->GetInt(c.key, -1));
    EXPECT_EQ(onDisk, c.stored) << c.click;
  }
  std::filesystem::remove(save);
}

// Writes bad numbers straight into the store, with no scene loaded, so the limiting has to happen
// when a setting is read: 4000 comes back as the maximum and -7 as 0.
TEST(Settings, ADamagedVolumeFallsBackIntoItsRange) {
  SceneRun run;
  run.e.prefs().SetInt(GameSettings::SoundVolumeKey, 4000);
  EXPECT_EQ(GameSettings::SoundVolume(run.e.prefs()), GameSettings::kMaxVolume);
  run.e.prefs().SetInt(GameSettings::SoundVolumeKey, -7);
  EXPECT_EQ(GameSettings::SoundVolume(run.e.prefs()), 0);
  run.e.prefs().SetInt(GameSettings::TextSizeKey, 99);
  // Text sizes are numbered from zero, so the largest valid one is the count less one.
  EXPECT_EQ(GameSettings::TextSize(run.e.prefs()), GameSettings::kTextSizes - 1);
  run.e.prefs().SetInt(GameSettings::AssistBandKey, -1);
  EXPECT_EQ(GameSettings::AssistLevel(run.e.prefs(), GameSettings::Assist::WiderBand), 0);
}

TEST(Settings, ThePausePanelOpensThemInAMatchAndTheyApplyThere) {
  SceneRun run;
  // Stored before the match is loaded, so the slider has a value to show that the test chose.
  run.e.prefs().SetInt(Vesta_BgmManager::BGM_VOLUME_TYPE, 6);
  run.Load("game");
  run.Frames(2);
  if (run.e.Find("HUD/MessageBox/OkButton")) run.Click("HUD/MessageBox/OkButton");
  run.Click("HUD/PauseButton");
  run.Frames(1);
  run.Click("HUD/PausePanel/Box/SettingsButton");
  run.Frames(1);
  ASSERT_TRUE(run.e.Find("MatchSettings/Panel"));

  // The music's volume here is the one the boot screen and the menu show.
  auto* music = run.e.Find("MatchSettings/Panel/MusicSettings/VolumeSlider")
                    ->GetComponent<engine::ui::Slider>();
  EXPECT_FLOAT_EQ(music->value(), 6.f);
  // Moves the slider as a change of value, not by a press; the store must follow without a frame
  // being stepped.
  music->SetValue(2.f);
  EXPECT_EQ(run.e.prefs().GetInt(Vesta_BgmManager::BGM_VOLUME_TYPE, -1), 2);

  // The fishing button's centre is compared with the middle of the screen, which tells the side it
  // is on without tying the test to exact positions.
  const float middle = static_cast<float>(run.e.screen().width) * 0.5f;
  EXPECT_GT(ScreenRect(run, "HUD/FishingButton").center().x, middle);
  run.Click("MatchSettings/Panel/LeftHandedRow/Switch");
  // No frame is stepped after the switch, so the new position must already be there when the
  // rectangle is read.
  EXPECT_LT(ScreenRect(run, "HUD/FishingButton").center().x, middle) << "mirrored at once";
  run.Click("MatchSettings/Panel/LeftHandedRow/Switch");
  EXPECT_GT(ScreenRect(run, "HUD/FishingButton").center().x, middle) << "and back";

  run.Click("MatchSettings/Panel/Assists/BandRow/Step3");
  EXPECT_EQ(GameSettings::AssistLevel(run.e.prefs(), GameSettings::Assist::WiderBand), 3);
  run.Click("MatchSettings/Panel/BackButton");
  run.Frames(1);
  EXPECT_FALSE(run.e.Find("MatchSettings/Panel"));
  EXPECT_TRUE(run.e.Find("HUD/PausePanel")) << "back leads to the pause panel, still paused";

  // Goes from the paused match to the menu within the same engine, so the 2 set in the match has
  // to reach the menu's slider through the shared setting.
  OpenMenuSettings(run);
  auto* menuMusic = run.e.Find("MenuCanvas/SettingsScreen/MusicSettings/VolumeSlider")
                        ->GetComponent<engine::ui::Slider>();
  EXPECT_FLOAT_EQ(menuMusic->value(), 2.f);
}

// Loads the match in both layouts at three screen sizes. The controls must change sides and stay
// clear of everything listed, and the overlaps among the remaining items must be the same in both
// layouts.
TEST(Settings, LeftHandedHudMirrorsTheControlsWithoutNewOverlapsAtEverySize) {
  const std::vector<std::string> controls = {"HUD/FishingButton", "HUD/Reel", "HUD/TensionBar",
                                             "HUD/Joystick"};
  const std::vector<std::string> others = {"HUD/PauseButton", "HUD/Leaderboard", "HUD/Clock"};
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1280, 720}, Size{640, 360}, Size{720, 1280}}) {
    // Index 0 collects the right-handed layout's overlaps and index 1 the left-handed one's. Both
    // are filled by the same loops in the same order, so the lists can be compared directly.
    std::vector<std::string> overlaps[2];
    for (const bool left : {false, true}) {
      SceneRun run;
      run.e.screen().width = size.width;
      run.e.screen().height = size.height;
      // Stored before loading, so the layout is the one the match starts with; the switch pressed
      // during a match is covered by the pause panel's test.
      run.e.prefs().SetInt(GameSettings::LeftHandedKey, left ? 1 : 0);
      run.Load("game");
      run.Frames(2);
      const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) +
                             (left ? " left-handed" : " right-handed");
      const float middle = static_cast<float>(size.width) * 0.5f;
      const auto onLeft = [&](const std::string& path) {
        return ScreenRect(run, path).center().x < middle;
      };
      EXPECT_EQ(onLeft("HUD/FishingButton"), left) << at;
      EXPECT_EQ(onLeft("HUD/TensionBar"), left) << at;
      // The joystick is for the other hand, so it always sits opposite the fishing button and the
      // tension bar.
      EXPECT_EQ(onLeft("HUD/Joystick"), !left) << at;
      // The controls must come first, because the check below tells them from the others by index
      // alone.
      std::vector<std::string> all = controls;
      all.insert(all.end(), others.begin(), others.end());
      // Each pair is visited once, with i the lower index. There are four controls, so i of 4 or
      // more means that neither item is one: the joystick (3) over the pause button (4) fails,
      // while the pause button over the leaderboard (5) is only noted for the comparison.
      for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
          if (Overlap(ScreenRect(run, all[i]), ScreenRect(run, all[j]))) {
            // The thumb's controls never overlap anything.
            EXPECT_GE(i, controls.size()) << all[i] << " and " << all[j] << " at " << at;
            overlaps[left ? 1 : 0].push_back(all[i] + " & " + all[j]);
          }
    }
    EXPECT_EQ(overlaps[1], overlaps[0]) << "mirroring adds no overlap and takes none away";
  }
}

// Checks that the blocks, the title and the back button lie inside the screen and clear of one
// another, then checks which of the two arrangements the screen's shape has led to.
TEST(Settings, TheRowsFitEveryScreenAndStackOnAnUprightOne) {
  const std::vector<std::string> blocks = {"SoundRow",    "MusicSettings", "LanguageRow",
                                           "TextSizeRow", "LeftHandedRow", "RumbleRow",
                                           "Assists"};
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1280, 720}, Size{640, 360}, Size{720, 1280}}) {
    SceneRun run;
    run.e.screen().width = size.width;
    run.e.screen().height = size.height;
    run.Load("Menu");
    run.Frames(2);
    // Closes message boxes for as long as they come, at most five, so that a box which kept
    // returning could not hang the test.
    for (int i = 0; i < 5 && run.e.Find("MenuCanvas/MessageBox/OkButton"); ++i)
      run.Click("MenuCanvas/MessageBox/OkButton");
    if (run.e.Find("MenuCanvas/DailyRewardPanel/CollectButton"))
      run.Click("MenuCanvas/DailyRewardPanel/CollectButton");
    run.Click("MenuCanvas/MainScreen/SideBar/SettingsButton");
    run.Frames(1);
    const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
    std::vector<std::string> all = blocks;
    all.push_back("Title");
    all.push_back("BackButton");
    for (std::size_t i = 0; i < all.size(); ++i) {
      const engine::ui::Rect r = ScreenRect(run, "MenuCanvas/SettingsScreen/" + all[i]);
      EXPECT_GE(r.x, 0.f) << all[i] << " at " << at;
      EXPECT_GE(r.y, 0.f) << all[i] << " at " << at;
      EXPECT_LE(r.x + r.width, static_cast<float>(size.width)) << all[i] << " at " << at;
      EXPECT_LE(r.y + r.height, static_cast<float>(size.height)) << all[i] << " at " << at;
      // Starting at i + 1 compares each pair once and never an item with itself.
      for (std::size_t j = i + 1; j < all.size(); ++j)
        EXPECT_FALSE(Overlap(r, ScreenRect(run, "MenuCanvas/SettingsScreen/" + all[j])))
            << all[i] << " and " << all[j] << " at " << at;
    }
    // Upright, one column whose rows are drawn larger than the wide layout's half size.
    const engine::ui::Rect sound = ScreenRect(run, "MenuCanvas/SettingsScreen/SoundRow");
    // Screen y grows upwards, so a rectangle's top is y + height, and one block is below another
    // when its top is less than the other's y.
    const engine::ui::Rect assists = ScreenRect(run, "MenuCanvas/SettingsScreen/Assists");
    if (size.height > size.width) {
      EXPECT_GT(assists.y + assists.height, 0.f);
      EXPECT_LT(assists.y + assists.height, sound.y) << "the assists below the rest";
      // On the 720 wide upright screen the row has to be wider than 540, which a row in a
      // two-column layout could not be.
      EXPECT_GT(sound.width, 0.75f * static_cast<float>(size.width)) << "and wider";
    } else {
      EXPECT_GT(assists.x, sound.x + sound.width) << "two columns";
    }
  }
}

// Counts the click sounds started in the audio backend around two presses, one of a button and one
// of a toggle.
TEST(UiClickSounds, EveryPressedButtonOrToggleClicks) {
  SceneRun run;
  auto backend = std::make_shared<engine::RecordingAudioBackend>();
  // Put in place before the scene is loaded, so that every sound the menu starts goes to the
  // recorder.
  run.e.System<engine::AudioSystem>().SetBackend(backend);
  run.Load("Menu");
  run.Frames(2);
  // Counts from the beginning of the recording and only starts of the "click" clip, so music or
  // other sounds do not disturb the number. Callers compare two readings.
  const auto clicks = [&] {
    int n = 0;
    for (const auto& entry : backend->OfKind(engine::RecordingAudioBackend::Kind::Start))
      if (entry.clip == "click") ++n;
    return n;
  };
  if (run.e.Find("MenuCanvas/MessageBox/OkButton")) run.Click("MenuCanvas/MessageBox/OkButton");
  run.Frames(1);
  // The box may or may not have been there to press, so the count is taken after it and only the
  // difference is checked.
  const int afterBox = clicks();
  run.Click("MenuCanvas/MainScreen/SideBar/SettingsButton");
  run.Frames(1);
  run.Click("MenuCanvas/SettingsScreen/RumbleRow/Switch");
  run.Frames(1);
  EXPECT_EQ(clicks() - afterBox, 2) << "a button and a toggle";
}
