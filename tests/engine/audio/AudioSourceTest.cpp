#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::AudioSystem;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

constexpr double kFrame = 0.25;  // coarse frames keep the arithmetic readable

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    audio.SetBackend(rec);
    e.Step(0);
    rec->Clear();
  }

  static AudioClipPtr Clip(float seconds, const char* name = "tone") {
    return std::make_shared<const AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kDefaultSampleRate),
                                 0.1f));
  }

  AudioSource* Source(float seconds = 1, bool loop = false) {
    AudioSource* s = e.CreateGameObject("speaker")->AddComponent<AudioSource>();
    s->SetClip(Clip(seconds));
    s->SetLoop(loop);
    return s;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
  }

  engine::Engine e;
  std::shared_ptr<engine::RecordingAudioBackend> rec =
      std::make_shared<engine::RecordingAudioBackend>();
  AudioSystem& audio = e.System<AudioSystem>();
};

TEST_F(AudioSourceTest, SettingsChangeThePlayingVoiceWithoutARestart) {
  AudioSource* s = Source(10);
  s->Play();
  Frames(1);
  ASSERT_EQ(rec->Count(Kind::Start), 1u);
  const engine::VoiceId voice = rec->Last(Kind::Start)->voice;

  // As the match controller does: the same pitch every frame, then a new one.
  s->SetPitch(1.2f);
  Frames(1);
  s->SetPitch(1.2f);
  Frames(1);
  s->SetPitch(0.6f);
  s->SetVolume(0.5f);
  s->SetMute(true);
  s->SetLoop(true);
  Frames(1);

  EXPECT_EQ(rec->Count(Kind::Start), 1u) << "no second start";
  EXPECT_EQ(rec->Count(Kind::Stop), 0u);
  const auto pitches = rec->OfKind(Kind::Pitch);
  ASSERT_EQ(pitches.size(), 2u) << "a repeated pitch is not sent again";
  EXPECT_FLOAT_EQ(pitches[0].value, 1.2f);
  EXPECT_FLOAT_EQ(pitches[1].value, 0.6f);
  EXPECT_EQ(pitches[1].voice, voice);
  ASSERT_NE(rec->Last(Kind::Volume), nullptr);
  EXPECT_FLOAT_EQ(rec->Last(Kind::Volume)->value, 0.f) << "mute silences without stopping";
  ASSERT_NE(rec->Last(Kind::Loop), nullptr);
  EXPECT_TRUE(rec->Last(Kind::Loop)->flag);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PositionAdvancesByRealTimeTimesPitch) {
  AudioSource* s = Source(10);
  s->SetPitch(2);
  s->Play();
  e.clock().SetTimeScale(0);  // a paused game does not hold its sounds
  Frames(2);
  EXPECT_NEAR(s->time(), 2 * kFrame * 2, 1e-5);
  s->SetPitch(0);
  Frames(2);
  EXPECT_NEAR(s->time(), 1.0, 1e-5) << "pitch 0 holds the sound still";
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
  AudioSource* s = Source(10);
  s->Play();
  Frames(2);
  EXPECT_NEAR(s->time(), 0.5, 1e-5);
  const engine::VoiceId first = rec->Last(Kind::Start)->voice;

  s->Play();
  EXPECT_EQ(s->time(), 0.f);
  Frames(1);
  const auto starts = rec->OfKind(Kind::Start);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NE(starts[1].voice, first) << "a restart is a new voice";
  EXPECT_EQ(starts[1].params.offset, 0.f);
  ASSERT_EQ(rec->Count(Kind::Stop), 1u);
  EXPECT_EQ(rec->Last(Kind::Stop)->voice, first);
  EXPECT_NEAR(s->time(), kFrame, 1e-5);
}

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthAndALoopKeepsGoing) {
  AudioSource* once = Source(1);
  AudioSource* looped = Source(1, true);
  once->Play();
  looped->Play();

  Frames(3);
  EXPECT_TRUE(once->isPlaying());
  Frames(1);
  EXPECT_FALSE(once->isPlaying()) << "1 s clip after 1 s";
  EXPECT_EQ(once->time(), 0.f);
  EXPECT_EQ(rec->Count(Kind::Stop), 1u) << "the finished voice is released";

  Frames(6);  // 2.5 s in all
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_NEAR(looped->time(), 0.5, 1e-5);
  EXPECT_EQ(rec->Count(Kind::Start), 2u);
  EXPECT_EQ(rec->Count(Kind::Stop), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumesTheSameVoice) {
  AudioSource* s = Source(10);
  s->Play();
  Frames(1);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  Frames(2);
  EXPECT_NEAR(s->time(), kFrame, 1e-5);
  s->UnPause();
  Frames(1);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 2 * kFrame, 1e-5);
  EXPECT_EQ(rec->Count(Kind::Pause), 1u);
  EXPECT_EQ(rec->Count(Kind::Resume), 1u);
  EXPECT_EQ(rec->Count(Kind::Start), 1u);

  s->Pause();
  s->Play();
  EXPECT_TRUE(s->isPlaying()) << "Play on a paused source starts it over";
  EXPECT_EQ(s->time(), 0.f);
}

TEST_F(AudioSourceTest, ListenerVolumeAndPause) {
  AudioSource* effect = Source(10);
  AudioSource* music = Source(10, true);
  music->ignoreListenerPause = true;
  effect->Play();
  music->Play();
  Frames(1);

  audio.SetVolume(0.5f);
  audio.SetPaused(true);
  Frames(2);
  ASSERT_NE(rec->Last(Kind::ListenerVolume), nullptr);
  EXPECT_FLOAT_EQ(rec->Last(Kind::ListenerVolume)->value, 0.5f);
  EXPECT_NEAR(effect->time(), kFrame, 1e-5) << "held by the listener pause";
  EXPECT_TRUE(effect->isPlaying()) << "the source itself was not paused";
  EXPECT_NEAR(music->time(), 3 * kFrame, 1e-5);
  EXPECT_EQ(rec->Count(Kind::Pause), 1u);

  audio.SetPaused(false);
  audio.SetVolume(7);
  Frames(1);
  EXPECT_EQ(audio.volume(), 1.f);
  EXPECT_EQ(rec->Count(Kind::Resume), 1u);
  EXPECT_NEAR(effect->time(), 2 * kFrame, 1e-5);
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsAndADisabledSourceCannotPlay) {
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  AudioSource* s = Source(10);
  s->Play();
  Frames(1);

  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  Frames(1);
  EXPECT_EQ(rec->Count(Kind::Stop), 1u);
  s->Play();
  s->Play();
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(rec->Count(Kind::Start), 1u);
  EXPECT_EQ(cap->Count(engine::LogLevel::Warning), 1u) << "one warning per source";

  s->SetEnabled(true);
  Frames(1);
  EXPECT_FALSE(s->isPlaying()) << "enabling again does not resume";

  s->Play();
  Frames(1);
  s->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(rec->Count(Kind::Stop), 2u);
}

TEST_F(AudioSourceTest, DestroyingTheObjectReleasesItsVoice) {
  AudioSource* s = Source(10, true);
  s->Play();
  Frames(1);
  e.Destroy(s->gameObject());
  Frames(1);
  EXPECT_EQ(rec->Count(Kind::Stop), 1u);
  EXPECT_TRUE(audio.sources().empty());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldSound) {
  AudioSource* s = Source(10);
  s->Play();
  Frames(1);
  s->SetClip(Clip(5, "other"));
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  Frames(1);
  ASSERT_EQ(rec->Count(Kind::Start), 2u);
  EXPECT_EQ(rec->Last(Kind::Start)->clip, "other");
  EXPECT_EQ(rec->Count(Kind::Stop), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
  engine::GameObject* o = e.CreateGameObject("ambience");
  o->SetActive(false);
  AudioSource* s = o->AddComponent<AudioSource>();
  s->SetClip(Clip(3));
  s->playOnAwake = true;
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(s->isPlaying());

  AudioSource* silent = Source();
  EXPECT_FALSE(silent->isPlaying()) << "sources stay silent unless asked";
}

TEST_F(AudioSourceTest, SeekingRestartsTheVoiceAtTheNewPosition) {
  AudioSource* s = Source(10);
  s->Play();
  Frames(1);
  s->SetTime(4);
  Frames(1);
  ASSERT_EQ(rec->Count(Kind::Start), 2u);
  EXPECT_FLOAT_EQ(rec->Last(Kind::Start)->params.offset, 4.f);
  EXPECT_NEAR(s->time(), 4 + kFrame, 1e-5);
}

TEST_F(AudioSourceTest, ANewBackendPicksUpWhatIsPlaying) {
  AudioSource* s = Source(10, true);
  s->SetPitch(1.5f);
  s->Play();
  Frames(2);
  auto next = std::make_shared<engine::RecordingAudioBackend>();
  audio.SetBackend(next);
  EXPECT_EQ(rec->Count(Kind::Stop), 1u) << "the old backend lets go of its voice";
  Frames(1);
  ASSERT_EQ(next->Count(Kind::Start), 1u);
  const auto& start = *next->Last(Kind::Start);
  EXPECT_FLOAT_EQ(start.params.offset, 0.75f);
  EXPECT_FLOAT_EQ(start.params.pitch, 1.5f);
  EXPECT_TRUE(start.params.loop);
  EXPECT_EQ(next->Count(Kind::ListenerVolume), 1u);
}

TEST_F(AudioSourceTest, PlayingNeedsOnlyTheLengthNotTheSamples) {
  // Headless runs and game tests play the music without ever paying for rendering it.
  const engine::AudioClipPtr music = engine::Synth::Make("music");
  AudioSource* s = Source();
  s->SetClip(music);
  s->SetLoop(true);
  s->Play();
  Frames(4);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(music->isRendered());
}

}  // namespace
