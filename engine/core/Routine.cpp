#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (engine) engine->log().Error("Routine stopped by an exception: " + what);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  child.promise().parent = parent;
  child.promise().engine = parent.promise().engine;
  parent.promise().child = child;
  child.resume();
  if (child.done()) {
    parent.promise().child = {};
    return false;
  }
  return true;
}

namespace {
Clock& ClockOf(Routine::Handle h) { return h.promise().engine->clock(); }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::GameTime;
  p.until = ClockOf(h).time() + seconds;
  p.frame = ClockOf(h).frameCount();
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::RealTime;
  p.until = ClockOf(h).unscaledTime() + seconds;
  p.frame = ClockOf(h).frameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::Frame;
  p.frame = ClockOf(h).frameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::Predicate;
  p.predicate = predicate;
  p.frame = ClockOf(h).frameCount();
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine) return {};
  GameObject* object = owner.gameObject();
  if (!object || !object->activeInHierarchy()) {
    engine_.log().Warning("Routine couldn't be started because '" +
                          (object ? object->name() : std::string("?")) + "' is inactive");
    return {};
  }
  Routine::Handle top = routine.Release();
  top.promise().engine = &engine_;
  auto entry =
      std::make_unique<Entry>(Entry{++nextId_, top, object, &owner, owner.life(), false, false});
  const std::uint64_t id = entry->id;
  Entry* raw = entry.get();
  entries_.push_back(std::move(entry));
  // Like the first step of a routine, the code up to its first wait runs inside Start.
  raw->running = true;
  top.resume();
  Advance(top);
  raw->running = false;
  if (raw->stopped || top.done()) Kill(*raw);
  if (ticking_ == 0) Compact();
  return RoutineHandle{id};
}

void RoutineScheduler::Advance(Routine::Handle top) {
  // After a resume the innermost frame may have finished; hand control back up the chain.
  Routine::Handle h = top;
  while (h.promise().child) h = h.promise().child;
  while (h.done() && h.promise().parent) {
    Routine::Handle parent = h.promise().parent;
    parent.promise().child = {};
    h = parent;
    h.resume();
    while (h.promise().child) h = h.promise().child;
  }
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
  const Clock& clock = engine_.clock();
  if (clock.frameCount() <= p.frame) return false;
  switch (p.wait) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::Frame: return true;
    case Routine::WaitKind::GameTime: return clock.time() >= p.until;
    case Routine::WaitKind::RealTime: return clock.unscaledTime() >= p.until;
    case Routine::WaitKind::Predicate: return !p.predicate || p.predicate();
  }
  return true;
}

void RoutineScheduler::Tick() {
  ++ticking_;
  const std::size_t end = entries_.size();
  for (std::size_t i = 0; i < end; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped) continue;
    if (!e->componentLife->alive || !e->object->activeInHierarchy()) {
      Kill(*e);
      continue;
    }
    Routine::Handle h = e->top;
    while (h.promise().child) h = h.promise().child;
    if (!Ready(h.promise())) continue;
    h.promise().wait = Routine::WaitKind::None;
    h.promise().predicate = nullptr;
    e->running = true;
    h.resume();
    Advance(e->top);
    e->running = false;
    if (e->stopped || e->top.done()) Kill(*e);
  }
  if (--ticking_ == 0) Compact();
}

void RoutineScheduler::Kill(Entry& entry) {
  entry.stopped = true;
  // A routine that stops itself is still on the stack; its frame goes once it has suspended.
  if (entry.running || !entry.top) return;
  entry.top.destroy();
  entry.top = {};
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->top; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id && !e->stopped) Kill(*e);
  if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopComponent(const Component& owner) {
  for (auto& e : entries_)
    if (e->component == &owner && !e->stopped) Kill(*e);
  if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopObject(const GameObject& owner) {
  for (auto& e : entries_)
    if (e->object == &owner && !e->stopped) Kill(*e);
  if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
  for (auto& e : entries_)
    if (!e->stopped) Kill(*e);
  if (ticking_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& e : entries_)
    if (e->id == handle.id) return !e->stopped;
  return false;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += e->stopped ? 0 : 1;
  return n;
}

}  // namespace engine
