#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) engine().Enable(*this);
  else engine().Disable(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { engine().routines().Stop(handle); }
void Component::StopAllCoroutines() { engine().routines().StopComponent(*this); }

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
  engine().delayedCalls().Add(*this, std::move(name), delay, -1.f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> fn) {
  engine().delayedCalls().Add(*this, std::move(name), delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
  engine().delayedCalls().Cancel(*this, name);
}
void Component::CancelInvoke() { engine().delayedCalls().CancelAll(*this); }
bool Component::IsInvoking(const std::string& name) const {
  return engine().delayedCalls().IsPending(*this, name);
}
bool Component::IsInvoking() const { return engine().delayedCalls().IsPending(*this); }

std::optional<nlohmann::json> Component::DescribeState() const { return std::nullopt; }

std::string Component::StateName() const {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : typeid(*this).name();
  // Namespaces add nothing for a reader of the state.
  if (const auto colon = text.rfind("::"); colon != std::string::npos) text.erase(0, colon + 2);
  return text;
}

}  // namespace engine
