#include "engine/ui/FocusNavigator.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyButton.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

constexpr Color kFrameColor{1.f, 0.84f, 0.3f, 1.f};
constexpr float kFrameWidth = 5.f;  // canvas units

bool IsAncestorOrSelf(const GameObject& ancestor, const GameObject* o) {
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o == &ancestor) return true;
  return false;
}

// A button drawn as a disc (the sprites the renderer draws round) gets a ring, not a box.
bool IsRound(const Selectable& s) {
  const auto* image = dynamic_cast<const Image*>(s.target());
  if (!image) return false;
  const std::string& sprite = image->sprite;
  for (const char* round : {"round", "circle", "knob", "dot"})
    if (sprite.find(round) != std::string::npos) return true;
  return false;
}

glm::vec2 CentreOf(const Selectable& s) {
  return RectTransform::Of(*s.gameObject()).screenCenter();
}

}  // namespace

bool FocusNavigator::IsReachable(Selectable& s) const {
  if (!s.isActiveAndEnabled() || !s.IsInteractable()) return false;
  if (!dynamic_cast<IPointerClickHandler*>(&s)) return false;
  GameObject* top = engine().System<EventSystem>().TopMostObject(CentreOf(s));
  return IsAncestorOrSelf(*s.gameObject(), top);
}

std::vector<Selectable*> FocusNavigator::Reachable() const {
  std::vector<Selectable*> out;
  for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>())
    if (IsReachable(*s)) out.push_back(s);
  return out;
}

Selectable* FocusNavigator::Default(const std::vector<Selectable*>& reachable) const {
  const glm::vec2 middle{engine().screen().width * 0.5f, engine().screen().height * 0.5f};
  Selectable* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Selectable* s : reachable)
    if (const float d = glm::length(CentreOf(*s) - middle); d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  return best;
}

void FocusNavigator::Focus(Selectable* target) { focused_ = target; }

void FocusNavigator::Move(glm::vec2 direction) {
  const std::vector<Selectable*> reachable = Reachable();
  Selectable* from = focused_.get();
  if (!from || !IsReachable(*from)) {
    focused_ = Default(reachable);
    return;
  }
  const glm::vec2 at = CentreOf(*from);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : reachable) {
    if (s == from) continue;
    const glm::vec2 offset = CentreOf(*s) - at;
    const float along = glm::dot(offset, direction);
    if (along <= 1.f) continue;
    // Straight ahead beats a shorter step off to the side.
    const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    if (const float score = along + 2.f * across; score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  if (best) focused_ = best;
}

void FocusNavigator::Submit() {
  Selectable* target = focused_.get();
  if (!target || !IsReachable(*target)) return;
  engine().System<EventSystem>().ClickObject(*target->gameObject());
}

void FocusNavigator::Update() {
  const Input& input = engine().System<Input>();
  if (input.pointerPressedThisFrame()) frameShown_ = false;
  if (yieldsToKeyButtons && KeyButton::AnyReady(engine(), "Space")) {
    frameShown_ = false;
    return;
  }
  struct Step {
    const char* key;
    glm::vec2 direction;
  };
  for (const Step& step : {Step{"Left", {-1.f, 0.f}}, Step{"Right", {1.f, 0.f}},
                           Step{"Up", {0.f, 1.f}}, Step{"Down", {0.f, -1.f}}})
    if (input.GetKeyDown(step.key)) {
      // The first press only shows where the focus is.
      if (frameShown_ && focused_ && IsReachable(*focused_)) Move(step.direction);
      else if (!focused_ || !IsReachable(*focused_)) focused_ = Default(Reachable());
      frameShown_ = true;
    }
  const bool space = input.GetKeyDown("Space") && !KeyButton::AnyReady(engine(), "Space");
  if (input.GetKeyDown("Return") || space) {
    if (!focused_ || !IsReachable(*focused_)) focused_ = Default(Reachable());
    frameShown_ = true;
    Submit();
  }
}

void FocusNavigator::LateUpdate() {
  // A modal that opened, or a screen that changed, moves the focus to what can be reached.
  if (frameShown_ && (!focused_ || !IsReachable(*focused_))) focused_ = Default(Reachable());
  PlaceFrame();
}

void FocusNavigator::PlaceFrame() {
  if (!frame_) {
    GameObject* frame = engine().CreateGameObject("FocusFrame", gameObject());
    auto& rect = RectTransform::Of(*frame);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.f, 0.f};
    const struct {
      const char* name;
      glm::vec2 min, max, size, pivot;
    } bars[] = {{"Top", {0.f, 1.f}, {1.f, 1.f}, {0.f, kFrameWidth}, {0.5f, 0.f}},
                {"Bottom", {0.f, 0.f}, {1.f, 0.f}, {0.f, kFrameWidth}, {0.5f, 1.f}},
                {"Left", {0.f, 0.f}, {0.f, 1.f}, {kFrameWidth, 2.f * kFrameWidth}, {1.f, 0.5f}},
                {"Right", {1.f, 0.f}, {1.f, 1.f}, {kFrameWidth, 2.f * kFrameWidth}, {0.f, 0.5f}}};
    for (const auto& bar : bars) {
      GameObject* b = engine().CreateGameObject(bar.name, frame);
      auto& r = RectTransform::Of(*b);
      r.anchorMin = bar.min;
      r.anchorMax = bar.max;
      r.pivot = bar.pivot;
      r.sizeDelta = bar.size;
      r.SetAnchoredPosition({0.f, 0.f});
      auto* image = b->AddComponent<Image>();
      image->SetColor(kFrameColor);
      image->raycastTarget = false;
    }
    // The ring lies just outside the disc, as the bars lie just outside a box.
    GameObject* ring = engine().CreateGameObject("Ring", frame);
    auto& r = RectTransform::Of(*ring);
    r.anchorMin = {0.f, 0.f};
    r.anchorMax = {1.f, 1.f};
    r.sizeDelta = {2.f * kFrameWidth, 2.f * kFrameWidth};
    r.SetAnchoredPosition({0.f, 0.f});
    auto* image = ring->AddComponent<Image>();
    image->sprite = "ring";
    image->SetColor(kFrameColor);
    image->raycastTarget = false;
    frame_ = frame;
  }
  GameObject* frame = frame_.get();
  Selectable* target = focused_.get();
  const bool show = frameShown_ && target && target->isActiveAndEnabled();
  if (frame->activeSelf() != show) frame->SetActive(show);
  if (!show) return;
  // Drawn over everything of the canvas.
  frame->transform().SetAsLastSibling();
  const bool round = IsRound(*target);
  for (Transform* part : frame->transform().children()) {
    GameObject& p = part->gameObject();
    const bool wanted = (p.name() == "Ring") == round;
    if (p.activeSelf() != wanted) p.SetActive(wanted);
  }
  const Rect r = RectTransform::Of(*target->gameObject()).canvasRect();
  auto& rect = RectTransform::Of(*frame);
  rect.sizeDelta = r.size();
  rect.SetAnchoredPosition(r.min());
}

std::optional<nlohmann::json> FocusNavigator::DescribeState() const {
  const Selectable* s = focused_.get();
  return nlohmann::json{
      {"focused", s ? nlohmann::json(s->gameObject()->Path()) : nlohmann::json()}};
}

}  // namespace engine::ui
