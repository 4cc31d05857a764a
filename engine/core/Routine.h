#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a component's scene object; it is
// stopped when that object is deactivated or destroyed, or by its handle. Inside a routine:
//   co_await WaitForSeconds{2};          // game time: frozen while the time scale is 0
//   co_await WaitForSecondsRealtime{1};  // real time: runs on during a pause
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return ready; }};
//   co_await OtherRoutine();             // runs the nested routine to its end

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Component;
struct LifeToken;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Frame, GameTime, RealTime, Predicate };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t frame = 0;
    std::function<bool()> predicate;
    Handle child{};
    Handle parent{};
    Engine* engine = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle() const { return handle_; }

  // Awaiting a routine starts it at once and resumes the caller when it has finished.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() const& noexcept { return NestedAwaiter{handle_}; }

 private:
  Handle handle_{};
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Runs every started routine once per frame, after the components' Update.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopComponent(const Component& owner);
  void StopObject(const GameObject& owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  void Tick();

 private:
  struct Entry {
    std::uint64_t id;
    Routine::Handle top;
    const GameObject* object;
    const Component* component;
    std::shared_ptr<LifeToken> componentLife;
    bool running = false;
    bool stopped = false;
  };

  bool Ready(const Routine::promise_type& p) const;
  // Resumes the innermost waiting frame, and its parents as each one finishes.
  void Advance(Routine::Handle top);
  void Kill(Entry& entry);
  void Compact();

  Engine& engine_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 0;
  int ticking_ = 0;
};

}  // namespace engine
