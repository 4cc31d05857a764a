#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/LocalizationService.h"
#include "tests/game/foundation/LanguageFiles.h"

using Tarn::Localization::LocalizationService;

namespace {

const char* kEnglish = "headerKey,header text\ngreeting,Hello\nfarewell,Goodbye\n";
const char* kRussian = "headerKey,header text\ngreeting,Привет\n";

}  // namespace

TEST(LocalizationService,
     LanguageWithoutResourceFallsBackToEnglishAndThePreferenceKeepsTheRequest) {
  LanguageFiles files{{"English", kEnglish}, {"Russian", kRussian}};
  engine::Engine e(files.Options());
  e.prefs().SetString("localization", "Klingon");
  int changes = 0;

  LocalizationService& service = LocalizationService::Instance();
  service.OnChangeLocalization.Connect([&] { ++changes; });
  EXPECT_EQ(service.Localization(), "English");
  EXPECT_EQ(service.GetTextByKey("greeting"), "Hello");
  EXPECT_EQ(e.prefs().GetString("localization"), "Klingon");

  service.Localization("Russian");
  EXPECT_EQ(service.GetTextByKey("greeting"), "Привет");
  EXPECT_EQ(service.GetTextByKey("farewell"), "[ERROR KEY farewell]")
      << "no mixing in of English texts";
  service.Localization("Esperanto");
  EXPECT_EQ(service.Localization(), "English");
  EXPECT_EQ(service.GetTextByKey("farewell"), "Goodbye")
      << "the English table replaces the Russian one";
  EXPECT_EQ(e.prefs().GetString("localization"), "Esperanto");
  EXPECT_EQ(changes, 3) << "Russian, then the fallback's English, then the requested name";
}

TEST(LocalizationService, DeviceLanguageIsUsedWhenThereIsNoPreference) {
  LanguageFiles files{{"English", kEnglish}, {"Russian", kRussian}};
  engine::Engine e(files.Options());
  e.SetSystemLanguage("Russian");
  EXPECT_EQ(LocalizationService::Instance().GetTextByKey("greeting"), "Привет");
  EXPECT_EQ(LocalizationService::LocalizationFilePath(), "Localization/Russian");
}

TEST(LocalizationService, MarkersForEmptyMissingAndHeaderOnlyKeys) {
  LanguageFiles files{{"English", kEnglish}};
  engine::Engine e(files.Options());
  LocalizationService& service = LocalizationService::Instance();
  EXPECT_EQ(service.GetTextByKey(""), "[EMPTY]");
  EXPECT_EQ(service.GetTextByKeyWithLocalize("greeting", ""), "[EMPTY]");
  EXPECT_EQ(service.GetTextByKey("nope"), "[ERROR KEY nope]");
  EXPECT_EQ(service.GetTextByKey("headerKey"), "[ERROR KEY headerKey]")
      << "the header line is never loaded";
  EXPECT_EQ(service.GetTextByKeyWithLocalize("greeting", "Anything"), "Hello")
      << "the language argument only takes part in the emptiness test";
  EXPECT_EQ(service.GetLocalizations(), (std::vector<std::string>{"farewell", "greeting"}));
}

TEST(LocalizationService, WithoutAnyResourceEveryLookupIsAMarkerAndNothingBreaks) {
  LanguageFiles files;
  engine::Engine e(files.Options());
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  e.prefs().SetString("localization", "Russian");

  LocalizationService& service = LocalizationService::Instance();
  EXPECT_EQ(service.GetTextByKey("greeting"), "[ERROR KEY greeting]");
  EXPECT_EQ(service.GetTextByKey(""), "[EMPTY]");
  EXPECT_FALSE(service.localizationLibrary().has_value());
  EXPECT_TRUE(service.GetLocalizations().empty());
  EXPECT_FALSE(LocalizationService::GetLocalizationKeys().has_value());
  EXPECT_EQ(cap->Count(engine::LogLevel::Error), 1u)
      << "the missing English resource is reported once";
}

TEST(LocalizationService, DuplicateKeyInTheResourceIsLoggedOnceAtStartUp) {
  LanguageFiles files{{"English", "key,text\ndup,first\ndup,second\n"}};
  engine::Engine e(files.Options());
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  EXPECT_EQ(LocalizationService::Instance().GetTextByKey("dup"), "first");
  EXPECT_EQ(cap->Count(engine::LogLevel::Error), 1u);
}

TEST(LocalizationService, InstanceFindsTheSceneCopyElseMakesOneThatOutlivesSceneLoads) {
  LanguageFiles files{{"English", kEnglish}};
  engine::Engine e(files.Options());
  engine::Ref<LocalizationService> inScene;
  e.scenes().Register("withService", 0, [&](engine::Scene&) {
    inScene = e.CreateGameObject("Localization")->AddComponent<LocalizationService>();
  });
  e.scenes().Register("empty", 1, [](engine::Scene&) {});

  e.scenes().LoadSceneNow("withService");
  EXPECT_EQ(&LocalizationService::Instance(), inScene.get());

  e.scenes().LoadSceneNow("empty");
  EXPECT_FALSE(inScene) << "the scene's copy went with its scene";
  engine::Ref<LocalizationService> made = &LocalizationService::Instance();
  EXPECT_EQ(made->gameObject()->name(), "LocalizationService");
  EXPECT_EQ(made->GetTextByKey("greeting"), "Hello") << "initialised before Instance returns";

  e.scenes().LoadSceneNow("withService");
  EXPECT_TRUE(made);
  EXPECT_EQ(&LocalizationService::Instance(), made.get()) << "the remembered one is kept";
  EXPECT_EQ(e.FindObjectsOfType<LocalizationService>().size(), 2u);
}

// Every shipped language must offer every English key, and the game asks for some keys by
// name: a gap here is a label showing an error marker in play.
TEST(LocalizationService, ShippedLanguagesHoldEveryEnglishKey) {
  engine::Engine::Options options;
  options.dataDir = FISHING_DATA_DIR;
  engine::Engine e(std::move(options));
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  LocalizationService& service = LocalizationService::Instance();

  auto keysOf = [&](const std::string& language) {
    service.Localization(language);
    EXPECT_EQ(service.Localization(), language) << language << " has no resource";
    const auto keys = service.GetLocalizations();
    return std::set<std::string>(keys.begin(), keys.end());
  };
  const auto english = keysOf("English");
  std::vector<std::string> required = {"startFishingPoppup",
                                       "throwFishingButton",
                                       "loseFish",
                                       "loseLine",
                                       "catchRareFish",
                                       "firstCatchFish",
                                       "winGame",
                                       "loseGame",
                                       "startFishingButton",
                                       "sellFish",
                                       "playerName",
                                       "firstRunGame",
                                       "tournament",
                                       "startFreeFishing",
                                       "startSportFishing",
                                       "requiredLevel",
                                       "rareFishToOpen",
                                       "level",
                                       "getAchiv"};
  for (int i = 0; i < 10; ++i) required.push_back("botName" + std::to_string(i));
  for (const auto& key : required) EXPECT_TRUE(english.count(key)) << "English lacks " << key;

  for (const char* language : {"Russian", "ChineseSimplified"}) {
    const auto other = keysOf(language);
    for (const auto& key : english) EXPECT_TRUE(other.count(key)) << language << " lacks " << key;
  }
  EXPECT_EQ(cap->Count(engine::LogLevel::Error), 0u) << "no duplicate keys in the shipped files";
}
