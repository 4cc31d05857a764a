#pragma once
// Every platform service is reached the same way: the one a test or the front end installed,
// or else the desktop stand-in, installed on first use so that a bare engine just works.

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

template <class Interface, class Desktop>
Interface& ServiceOrDesktop(Engine& engine) {
  if (Interface* installed = engine.Service<Interface>()) return *installed;
  auto desktop = std::make_shared<Desktop>(engine);
  Interface& service = *desktop;
  engine.SetService<Interface>(std::move(desktop));
  return service;
}

}  // namespace engine
