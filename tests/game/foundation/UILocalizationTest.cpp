/*
 * Checks how a label looks up its key and writes the result to a UI text and a 3D text on the same
 * object. The fixture feeds the engine two small language files, and Label() builds an object and
 * steps once so that the first lookup is done. The tests then change the key or the service's
 * language and read the widgets back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/foundation/UILocalization.h"
#include "tests/game/foundation/LanguageFiles.h"

using Tarn::Localization::LocalizationService;
using Tarn::Localization::UILocalization;

namespace {

class UILocalizationTest : public testing::Test {
 protected:
  // A label on an object with a UI text and a 3D text, as the scene would build it.
  UILocalization* Label(const std::string& key) {
    engine::GameObject* o = e.CreateGameObject("label");
    // The fixture's refs follow the label built last, so a second call to Label() leaves the first
    // label's widgets out of their reach.
    text = o->AddComponent<engine::ui::Text>();
    mesh = o->AddComponent<engine::TextMesh>();
    auto* label = o->AddComponent<UILocalization>();
    // Set between adding the component and the step, so that the key is there for the first
    // lookup.
    label->_key = key;
    e.Step(1.0 / 60);  // the label localizes when it starts
    return label;
  }

  // Declared before the engine, which is built from its options. In twoLines the file holds a
  // backslash and an n, not a line break.
  LanguageFiles files{{"English", "key,text\ngreeting,Hello\ntwoLines,one\\ntwo\n"},
                      {"Russian", "key,text\ngreeting,Привет\n"}};
  engine::Engine e{files.Options()};
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::TextMesh> mesh;
};

}  // namespace

TEST_F(UILocalizationTest, ShowsTheTextOnBothWidgetsWithLineBreaksAndLeavesTheColour) {
  Label("twoLines");
  EXPECT_EQ(text->text(), "one\ntwo");
  EXPECT_EQ(mesh->text(), "one\ntwo");
  EXPECT_EQ(text->color(), engine::colors::white);
  EXPECT_EQ(mesh->color(), engine::colors::white);
}

TEST_F(UILocalizationTest, MissingOrEmptyKeyShowsTheMarkerInRedAndStaysRed) {
  UILocalization* label = Label("nope");
  EXPECT_EQ(text->text(), "[ERROR KEY nope]");
  EXPECT_EQ(text->color(), engine::colors::red);
  EXPECT_EQ(mesh->color(), engine::colors::red);

  // No step follows, so the new key has to reach the widgets within the call.
  label->Key("greeting");
  EXPECT_EQ(text->text(), "Hello");
  EXPECT_EQ(text->color(), engine::colors::red) << "a real text does not restore the colour";

  UILocalization* empty = Label("");
  EXPECT_EQ(empty->GetComponent<engine::ui::Text>()->text(), "[EMPTY]");
  EXPECT_EQ(empty->GetComponent<engine::ui::Text>()->color(), engine::colors::red);
}

TEST_F(UILocalizationTest, FollowsLanguageChangesUntilItIsDestroyed) {
  UILocalization* label = Label("greeting");
  LocalizationService& service = LocalizationService::Instance();
  // Counted while the label is listening, so the destruction must lower it by exactly one, whoever
  // else listens.
  const auto listeners = service.OnChangeLocalization.Count();

  service.Localization("Russian");
  EXPECT_EQ(text->text(), "Привет");
  service.Localization("English");
  EXPECT_EQ(mesh->text(), "Hello");

  e.Destroy(label->gameObject());
  e.Step(1.0 / 60);
  EXPECT_EQ(service.OnChangeLocalization.Count(), listeners - 1);
  service.Localization("Russian");  // must not reach the destroyed label
}

TEST_F(UILocalizationTest, LabelWithoutWidgetsLooksUpButShowsNothing) {
  engine::GameObject* o = e.CreateGameObject("bare");
  auto* label = o->AddComponent<UILocalization>();
  label->_key = "greeting";
  e.Step(1.0 / 60);
  EXPECT_FALSE(label->IsHasOutputHelper());
  // With no widget to write to, the change only has to pass without failing.
  LocalizationService::Instance().Localization("Russian");
}
