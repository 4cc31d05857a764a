/*
 * Keeps one panel behind static functions: showing goes through Ensure, which finds the live
 * instance or builds one from the registered template, and Open then sets the text and starts the
 * animation inherited from SlideOutPanel. The label's original text is saved so that a call
 * without text can bring it back. SetTemplate has to run before the first show, or Ensure logs a
 * warning and nothing opens.
 */
#include "game/publisher/NativeTestManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/foundation/ClaimInstance.h"

namespace {
// A function-local static is constructed on first use, so registration works even during another
// file's static initialization.
NativeTestManager::Template& TemplateSlot() {
  static NativeTestManager::Template slot;
  return slot;
}
}  // namespace

void NativeTestManager::SetTemplate(Template make) { TemplateSlot() = std::move(make); }

void NativeTestManager::Awake() {
  if (!Tarn::Utils::ClaimInstance(instance, *this, true)) return;
  RememberDefault();
}

void NativeTestManager::Start() { SetSize(initSize); }

void NativeTestManager::RememberDefault() {
  // Only the first text counts: once Open has replaced the label, reading it again would save a
  // caller's message as the default.
  if (defaultTaken_) return;
  if (auto* text = _infoText.get()) {
    _defaultInfo = text->text();
    defaultTaken_ = true;
  }
}

NativeTestManager* NativeTestManager::Ensure(engine::Engine& engine) {
  if (NativeTestManager* live = Tarn::Utils::LiveInstance(instance, engine)) return live;
  if (!TemplateSlot()) {
    engine.log().Warning("NativeTestManager: no VestaTestCanvas template, the test panel is off");
    return nullptr;
  }
  engine::GameObject* made = TemplateSlot()(engine);
  NativeTestManager* manager =
      made ? made->GetComponentInChildren<NativeTestManager>(true) : nullptr;
  // Taken here as well as in Awake, before the caller's Open overwrites the label; the second call
  // changes nothing once the text is saved.
  if (manager) manager->RememberDefault();
  // Looks the instance up afresh rather than returning manager, so callers get the registered
  // panel or null.
  return Tarn::Utils::LiveInstance(instance, engine);
}

void NativeTestManager::ShowTestNative() {
  if (engine::Engine* e = engine::Engine::CurrentOrNull())
    if (NativeTestManager* m = Ensure(*e)) m->Open(m->_defaultInfo);
}

void NativeTestManager::ShowTestNative(const std::string& info) {
  if (engine::Engine* e = engine::Engine::CurrentOrNull())
    if (NativeTestManager* m = Ensure(*e)) m->Open(info);
}

void NativeTestManager::CloseTestNative() {
  if (NativeTestManager* m = Tarn::Utils::CurrentInstance(instance)) m->ClosePanel();
}

void NativeTestManager::Open(const std::string& info) {
  if (auto* text = _infoText.get()) text->SetText(info);
  OpenPanel();
}

std::optional<nlohmann::json> NativeTestManager::DescribeState() const {
  if (instance.get() != this) return std::nullopt;
  const std::string shown = _infoText ? _infoText->text() : std::string();
  return nlohmann::json{{"open", _openPanel}, {"text", shown}};
}
