#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {

RecordingAudioBackend::Event Make(RecordingAudioBackend::Kind kind, VoiceId voice,
                                  float value = 0) {
  RecordingAudioBackend::Event e;
  e.kind = kind;
  e.voice = voice;
  e.value = value;
  return e;
}

}  // namespace

void RecordingAudioBackend::Start(VoiceId voice, const AudioClipPtr& clip,
                                  const VoiceParams& params) {
  Event e = Make(Kind::Start, voice, params.offset);
  e.clip = clip ? clip->name() : std::string();
  e.params = params;
  e.flag = params.loop;
  events.push_back(std::move(e));
}

void RecordingAudioBackend::Stop(VoiceId voice) { events.push_back(Make(Kind::Stop, voice)); }

void RecordingAudioBackend::SetPaused(VoiceId voice, bool paused) {
  events.push_back(Make(paused ? Kind::Pause : Kind::Resume, voice));
}

void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
  events.push_back(Make(Kind::Pitch, voice, pitch));
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  events.push_back(Make(Kind::Volume, voice, volume));
}

void RecordingAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Event e = Make(Kind::Loop, voice);
  e.flag = loop;
  events.push_back(std::move(e));
}

void RecordingAudioBackend::SetListenerVolume(float volume) {
  events.push_back(Make(Kind::ListenerVolume, 0, volume));
}

std::size_t RecordingAudioBackend::Count(Kind kind) const {
  std::size_t n = 0;
  for (const Event& e : events) n += e.kind == kind;
  return n;
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::OfKind(Kind kind) const {
  std::vector<Event> out;
  for (const Event& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

const RecordingAudioBackend::Event* RecordingAudioBackend::Last(Kind kind) const {
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->kind == kind) return &*it;
  return nullptr;
}

const char* AudioEventKindName(RecordingAudioBackend::Kind kind) {
  using K = RecordingAudioBackend::Kind;
  switch (kind) {
    case K::Start: return "Start";
    case K::Stop: return "Stop";
    case K::Pause: return "Pause";
    case K::Resume: return "Resume";
    case K::Pitch: return "Pitch";
    case K::Volume: return "Volume";
    case K::Loop: return "Loop";
    case K::ListenerVolume: return "ListenerVolume";
  }
  return "?";
}

}  // namespace engine
