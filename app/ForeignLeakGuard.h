#pragma once
// The system libraries the window stands on (the GL driver, D-Bus inside SDL, fontconfig)
// keep a few allocations for the life of the process on purpose and never free them. In
// sanitizer builds the leak checker would report them and fail every windowed run; while one
// of these guards lives, allocations are not leak-checked. Only calls into those libraries
// go inside one, so the game's own leaks are still caught.

namespace app {

class ForeignLeakGuard {
 public:
  ForeignLeakGuard();
  ~ForeignLeakGuard();
  ForeignLeakGuard(const ForeignLeakGuard&) = delete;
  ForeignLeakGuard& operator=(const ForeignLeakGuard&) = delete;
};

}  // namespace app
