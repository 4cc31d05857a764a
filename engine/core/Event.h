#pragma once
// Multicast callbacks. Handlers run in the order they were attached. A handler removed while
// the event is being raised is not called afterwards (its owner may be gone); one attached
// while it is being raised waits for the next raise. Raising with no handlers does nothing.
//
// A component keeps what it connects as ScopedConnection members: each ends its attachment
// when it goes, so no handler outlives the object it calls into, and nothing needs undoing by
// hand in OnDestroy. A scoped connection may outlive its event (the other object went first).

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one attachment, for handlers that are lambdas rather than member functions.
struct Connection {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// One attachment, ended when this goes (or on Disconnect). Move-only.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ~ScopedConnection() { Disconnect(); }
  ScopedConnection(ScopedConnection&& other) noexcept
      : life_(std::move(other.life_)), end_(std::move(other.end_)) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      life_ = std::move(other.life_);
      end_ = std::move(other.end_);
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;

  // Ends the attachment now; nothing when it has ended already or its event is gone.
  void Disconnect() {
    if (!life_.expired() && end_) end_();
    life_.reset();
    end_ = nullptr;
  }
  bool connected() const { return !life_.expired() && end_ != nullptr; }

 private:
  template <class...>
  friend class Event;
  ScopedConnection(std::weak_ptr<const void> life, std::function<void()> end)
      : life_(std::move(life)), end_(std::move(end)) {}

  std::weak_ptr<const void> life_;  // the event's: expired once the event is destroyed
  std::function<void()> end_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy has handlers of its own, and a life of its own for scoped connections to watch.
  Event(const Event& other) : slots_(other.slots_), nextId_(other.nextId_), live_(other.live_) {}
  Event& operator=(const Event& other) {
    if (this != &other) {
      slots_ = other.slots_;
      nextId_ = other.nextId_;
      live_ = other.live_;
    }
    return *this;
  }

  Connection Connect(Handler handler) { return Attach(std::move(handler), nullptr, {}); }

  // Attaches handler for as long as the returned object lives.
  [[nodiscard]] ScopedConnection ConnectScoped(Handler handler) {
    const Connection c = Connect(std::move(handler));
    return ScopedConnection(life_, [this, c] { Disconnect(c); });
  }

  // Attaches owner->fn for as long as the returned object lives: a component's member, so
  // that the handler goes with the owner it calls into.
  template <class T>
  [[nodiscard]] ScopedConnection ConnectScoped(T* owner, void (T::*fn)(Args...)) {
    const Connection c = Connect(owner, fn);
    return ScopedConnection(life_, [this, c] { Disconnect(c); });
  }

  // Attaches owner->fn; Disconnect(owner, fn) removes it again, like "-=" on a delegate.
  template <class T>
  Connection Connect(T* owner, void (T::*fn)(Args...)) {
    return Attach([owner, fn](Args... args) { (owner->*fn)(args...); }, owner, KeyOf(fn));
  }

  void Disconnect(Connection connection) {
    for (auto& slot : slots_)
      if (slot.id == connection.id) Kill(slot);
  }

  // Removes the most recent matching attachment, as removing a delegate does.
  template <class T>
  void Disconnect(T* owner, void (T::*fn)(Args...)) {
    const auto key = KeyOf(fn);
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
      if (it->handler && it->owner == owner && it->key == key) {
        Kill(*it);
        return;
      }
    }
  }

  // Drops every handler that belongs to owner, whichever member it calls.
  void DisconnectOwner(const void* owner) {
    for (auto& slot : slots_)
      if (slot.owner == owner) Kill(slot);
  }

  void DisconnectAll() {
    for (auto& slot : slots_) Kill(slot);
  }

  bool Empty() const { return live_ == 0; }
  std::size_t Count() const { return live_; }

  void operator()(Args... args) { Raise(args...); }

  void Raise(Args... args) {
    const std::size_t end = slots_.size();
    ++depth_;
    for (std::size_t i = 0; i < end; ++i) {
      if (!slots_[i].handler) continue;
      // Copy so that a handler which disconnects itself does not destroy the running callable.
      Handler handler = slots_[i].handler;
      handler(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Slot {
    std::uint64_t id;
    Handler handler;
    const void* owner;
    Key key;
  };

  template <class F>
  static Key KeyOf(F fn) {
    static_assert(sizeof(F) <= sizeof(Key), "member function pointer too large");
    Key key{};
    std::memcpy(key.data(), &fn, sizeof(F));
    return key;
  }

  Connection Attach(Handler handler, const void* owner, Key key) {
    const std::uint64_t id = ++nextId_;
    slots_.push_back(Slot{id, std::move(handler), owner, key});
    ++live_;
    return Connection{id};
  }

  void Kill(Slot& slot) {
    if (!slot.handler) return;
    slot.handler = nullptr;
    slot.owner = nullptr;
    --live_;
    if (depth_ == 0) Compact();
  }

  void Compact() {
    std::erase_if(slots_, [](const Slot& s) { return !s.handler; });
  }

  std::vector<Slot> slots_;
  std::uint64_t nextId_ = 0;
  std::size_t live_ = 0;
  int depth_ = 0;
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace engine
