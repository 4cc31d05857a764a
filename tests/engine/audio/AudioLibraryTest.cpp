#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

TEST(AudioLibrary, FindsRecipesOnceAndPrefersAddedClips) {
  engine::Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  engine::AudioSystem& audio = e.System<engine::AudioSystem>();

  const engine::AudioClipPtr splash = audio.Clip("splash");
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(audio.Clip("splash"), splash);

  auto own = std::make_shared<const engine::AudioClip>("splash", std::vector<float>(100, 0.f));
  audio.library().Add(own);
  EXPECT_EQ(audio.Clip("splash"), own);

  EXPECT_EQ(audio.Clip("kazoo"), nullptr);
  EXPECT_EQ(audio.Clip("kazoo"), nullptr);
  EXPECT_EQ(cap->Count(engine::LogLevel::Warning), 1u) << "one warning per unknown name";
}

}  // namespace
