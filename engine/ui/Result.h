#pragma once
// The outcome of a UI action requested by a script or a test: done, or why not.

#include <string>
#include <utility>

namespace engine::ui {

struct Result {
  bool ok = true;
  std::string reason;  // why the action failed; empty on success

  static Result Ok() { return {}; }
  static Result Fail(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace engine::ui
