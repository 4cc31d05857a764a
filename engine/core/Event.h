#pragma once
// Multicast callbacks. Handlers run in the order they were attached. A handler removed while
// the event is being raised is not called afterwards (its owner may be gone); one attached
// while it is being raised waits for the next raise. Raising with no handlers does nothing.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identifies one attachment, for handlers that are lambdas rather than member functions.
struct Connection {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Connection Connect(Handler handler) { return Attach(std::move(handler), nullptr, {}); }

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
};

}  // namespace engine
