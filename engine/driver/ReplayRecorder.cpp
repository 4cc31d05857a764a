#include "engine/driver/ReplayRecorder.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

ReplayRecorder::ReplayRecorder(Engine& engine, std::ostream& out, const ReplayFile& start)
    : engine_(engine), out_(out), screen_(engine.screen()) {
  start.WriteHeader(out_);
  auto screen = ReplayFile::Entry::Of(ReplayFile::Entry::Kind::Screen);
  screen.screen = screen_;
  ReplayFile::WriteEntry(out_, screen);
  Input& input = engine_.System<Input>();
  input.onPushed = [this](const Input::Queued& q) {
    auto e = ReplayFile::Entry::Of(ReplayFile::Entry::Kind::Input);
    e.input = q;
    ReplayFile::WriteEntry(out_, e);
  };
  input.onFrameBegin = [this] { FrameBegins(); };
  engine_.System<ui::EventSystem>().onObjectAction = [this](std::string_view action,
                                                            GameObject& object) {
    auto e = ReplayFile::Entry::Of(ReplayFile::Entry::Kind::Object);
    e.command = action;
    e.path = object.Path();
    // Paths need not be unique (a scene may hold two boxes of one name), so the entry says
    // which of the objects with that path it was.
    for (const auto& o : engine_.objects()) {
      if (o.get() == &object) break;
      if (o->IsAlive() && o->Path() == e.path) ++e.ordinal;
    }
    ReplayFile::WriteEntry(out_, e);
  };
}

ReplayRecorder::~ReplayRecorder() {
  if (Input* input = engine_.FindSystem<Input>()) {
    input->onPushed = nullptr;
    input->onFrameBegin = nullptr;
  }
  if (auto* events = engine_.FindSystem<ui::EventSystem>()) events->onObjectAction = nullptr;
  out_.flush();
}

void ReplayRecorder::Command(const std::string& line) {
  auto e = ReplayFile::Entry::Of(ReplayFile::Entry::Kind::Command);
  e.command = line;
  ReplayFile::WriteEntry(out_, e);
}

void ReplayRecorder::FrameBegins() {
  // The surface is read at the frame's start, as the frame's layout and hit tests will see it.
  const Screen& now = engine_.screen();
  if (now.width != screen_.width || now.height != screen_.height || now.dpi != screen_.dpi) {
    screen_ = now;
    auto e = ReplayFile::Entry::Of(ReplayFile::Entry::Kind::Screen);
    e.screen = now;
    ReplayFile::WriteEntry(out_, e);
  }
  auto step = ReplayFile::Entry::Of(ReplayFile::Entry::Kind::Step);
  step.seconds = engine_.clock().unscaledDeltaSeconds();
  ReplayFile::WriteEntry(out_, step);
}

ReplayFile ReplayRecorder::StartOf(Engine& engine, std::uint32_t seed, const std::string& scene) {
  ReplayFile start;
  start.seed = seed;
  start.dev = engine.isDevelopmentBuild();
  start.language = engine.systemLanguage();
  // The calendar is part of the run (the daily reward reads it): the run keeps a clock that
  // follows the loop, and the replay starts the same one at the same instant.
  const auto now = SteppedWallClock::Of(engine).Now();
  start.clockStart =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  start.scene = scene;
  for (const auto& [key, value] : engine.prefs().values()) start.prefs.emplace_back(key, value);
  return start;
}

}  // namespace engine
