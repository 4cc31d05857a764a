#include "engine/platform/PlatformPump.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

PlatformPump& PlatformPump::Of(Engine& engine) { return engine.System<PlatformPump>(); }

void PlatformPump::Add(std::weak_ptr<const void> life, std::function<void()> work) {
  entries_.push_back(Entry{std::move(life), std::move(work)});
}

void PlatformPump::BeginFrame() {
  // By index: a hand-over may install a service, which registers here in the middle of the pass.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].life.expired()) continue;
    auto work = entries_[i].work;
    work();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
}

}  // namespace engine
