#pragma once
// Calling a callback that may not be set. Optional callbacks are everywhere (a panel's
// "closed" handler, an event nobody listens to); this keeps the emptiness check in one place.

#include <functional>
#include <type_traits>

#include "engine/core/Event.h"

namespace Tarn::Utils {

class SafetyAction {
 public:
  static void SafeInvoke(const std::function<void()>& action);

  template <class A>
  static void SafeInvoke(const std::function<void(A)>& action, std::type_identity_t<A> arg) {
    if (action) action(arg);
  }

  template <class A, class B>
  static void SafeInvoke(const std::function<void(A, B)>& action, std::type_identity_t<A> a,
                         std::type_identity_t<B> b) {
    if (action) action(a, b);
  }

  // Events are multicast; raising one without handlers already does nothing.
  template <class... Args>
  static void SafeInvoke(engine::Event<Args...>& event, std::type_identity_t<Args>... args) {
    if (!event.Empty()) event.Raise(args...);
  }
};

}  // namespace Tarn::Utils
