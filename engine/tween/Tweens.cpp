#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

TweenSystem& SystemOf(Transform& transform) {
  return transform.gameObject().engine().System<TweenSystem>();
}

// A value read when the tween begins and eased towards end.
template <class T>
TweenHandle ValueTween(TweenSystem& system, const Object* target, std::function<T()> get,
                       std::function<void(T)> set, T end, float duration) {
  auto from = std::make_shared<T>();
  Tween::Hooks hooks;
  hooks.begin = [from, get] { *from = get(); };
  hooks.apply = [from, set, end](float e) { set(*from + (end - *from) * e); };
  TweenHandle tween = system.Create(duration, std::move(hooks));
  if (target) tween->SetTarget(*target);
  return tween;
}

TweenHandle TransformTween(Transform& t, std::function<float()> get, std::function<void(float)> set,
                           float end, float duration) {
  return ValueTween<float>(SystemOf(t), &t.gameObject(), std::move(get), std::move(set), end,
                           duration);
}

TweenHandle TransformTween(Transform& t, std::function<glm::vec3()> get,
                           std::function<void(glm::vec3)> set, const glm::vec3& end,
                           float duration) {
  return ValueTween<glm::vec3>(SystemOf(t), &t.gameObject(), std::move(get), std::move(set), end,
                               duration);
}

TweenHandle RotationTween(Transform& t, bool world, const glm::vec3& endEuler, float duration) {
  Transform* tr = &t;
  auto from = std::make_shared<glm::quat>();
  const glm::quat to = Transform::EulerToQuat(endEuler);
  Tween::Hooks hooks;
  hooks.begin = [from, tr, world] { *from = world ? tr->rotation() : tr->localRotation; };
  hooks.apply = [from, tr, world, to](float e) {
    const glm::quat q = glm::normalize(glm::slerp(*from, to, e));
    if (world) tr->SetRotation(q);
    else tr->localRotation = q;
  };
  TweenHandle tween = SystemOf(t).Create(duration, std::move(hooks));
  tween->SetTarget(t.gameObject());
  return tween;
}

// Swing offsets (Euler degrees) at evenly spaced moments, still at both ends. Each swing heads
// back roughly the way the last came, strayed by up to `randomness` degrees, which is what
// makes a shake read as a shake rather than a drift.
std::vector<glm::vec3> ShakeKeys(Random& random, float duration, const glm::vec3& strength,
                                 int vibrato, float randomness, bool fadeOut) {
  const int swings =
      std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  randomness = std::clamp(randomness, 0.f, 180.f);
  std::vector<glm::vec3> keys;
  keys.reserve(static_cast<std::size_t>(swings) + 1);
  keys.emplace_back(0.f);
  glm::vec3 dir = random.OnUnitSphere();
  for (int i = 1; i < swings; ++i) {
    if (i > 1) {
      dir = -dir;
      glm::vec3 axis = glm::cross(dir, random.OnUnitSphere());
      if (glm::length(axis) < 1e-4f) axis = glm::cross(dir, glm::vec3(0, 1, 0));
      if (glm::length(axis) < 1e-4f) axis = glm::vec3(1, 0, 0);
      const float angle = glm::radians(random.Range(-randomness, randomness));
      dir = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * dir);
    }
    const float fade = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(swings) : 1.f;
    keys.push_back(dir * strength * fade);
  }
  keys.emplace_back(0.f);
  return keys;
}

}  // namespace

TweenHandle ShakeRotation(Transform& transform, float duration, const glm::vec3& strength,
                          int vibrato, float randomness, bool fadeOut) {
  TweenSystem& system = SystemOf(transform);
  RotationShakes* shakes = &system.rotationShakes();
  const std::uint64_t key = shakes->NewKey();
  auto keys = std::make_shared<std::vector<glm::vec3>>(ShakeKeys(
      transform.gameObject().engine().random(), duration, strength, vibrato, randomness, fadeOut));
  GameObject* object = &transform.gameObject();
  Tween::Hooks hooks;
  hooks.apply = [shakes, key, keys, object](float e) {
    const int segments = static_cast<int>(keys->size()) - 1;
    const float at = std::clamp(e, 0.f, 1.f) * static_cast<float>(segments);
    const int s = std::min(segments - 1, static_cast<int>(at));
    const glm::vec3 euler =
        glm::mix((*keys)[static_cast<std::size_t>(s)], (*keys)[static_cast<std::size_t>(s) + 1],
                 at - static_cast<float>(s));
    shakes->Set(*object, key, Transform::EulerToQuat(euler));
  };
  hooks.end = [shakes, key] { shakes->Remove(key); };
  TweenHandle tween = system.Create(duration, std::move(hooks));
  tween->SetTarget(*object).SetEase(Ease::Linear);
  return tween;
}

TweenHandle ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                          float randomness, bool fadeOut) {
  return ShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

TweenHandle Move(Transform& t, const glm::vec3& end, float duration) {
  Transform* tr = &t;
  return TransformTween(
      t, std::function<glm::vec3()>([tr] { return tr->position(); }),
      [tr](glm::vec3 v) { tr->SetPosition(v); }, end, duration);
}

namespace {

TweenHandle MoveAxis(Transform& t, int axis, bool world, float end, float duration) {
  Transform* tr = &t;
  return TransformTween(
      t, std::function<float()>([tr, axis, world] {
        return (world ? tr->position() : tr->localPosition)[axis];
      }),
      [tr, axis, world](float v) {
        if (world) {
          glm::vec3 p = tr->position();
          p[axis] = v;
          tr->SetPosition(p);
        } else {
          tr->localPosition[axis] = v;
        }
      },
      end, duration);
}

}  // namespace

TweenHandle MoveX(Transform& t, float end, float duration) {
  return MoveAxis(t, 0, true, end, duration);
}
TweenHandle MoveY(Transform& t, float end, float duration) {
  return MoveAxis(t, 1, true, end, duration);
}
TweenHandle MoveZ(Transform& t, float end, float duration) {
  return MoveAxis(t, 2, true, end, duration);
}

TweenHandle LocalMove(Transform& t, const glm::vec3& end, float duration) {
  Transform* tr = &t;
  return TransformTween(
      t, std::function<glm::vec3()>([tr] { return tr->localPosition; }),
      [tr](glm::vec3 v) { tr->localPosition = v; }, end, duration);
}

TweenHandle LocalMoveX(Transform& t, float end, float duration) {
  return MoveAxis(t, 0, false, end, duration);
}
TweenHandle LocalMoveY(Transform& t, float end, float duration) {
  return MoveAxis(t, 1, false, end, duration);
}
TweenHandle LocalMoveZ(Transform& t, float end, float duration) {
  return MoveAxis(t, 2, false, end, duration);
}

TweenHandle Rotate(Transform& t, const glm::vec3& endEuler, float duration) {
  return RotationTween(t, true, endEuler, duration);
}

TweenHandle LocalRotate(Transform& t, const glm::vec3& endEuler, float duration) {
  return RotationTween(t, false, endEuler, duration);
}

TweenHandle Scale(Transform& t, const glm::vec3& end, float duration) {
  Transform* tr = &t;
  return TransformTween(
      t, std::function<glm::vec3()>([tr] { return tr->localScale; }),
      [tr](glm::vec3 v) { tr->localScale = v; }, end, duration);
}

TweenHandle Scale(Transform& t, float end, float duration) {
  return Scale(t, glm::vec3(end), duration);
}

TweenHandle FieldOfView(Camera& camera, float end, float duration) {
  Camera* cam = &camera;
  return ValueTween<float>(
      camera.engine().System<TweenSystem>(), cam, [cam] { return cam->fieldOfView; },
      [cam](float v) { cam->fieldOfView = v; }, end, duration);
}

TweenHandle Fade(ui::CanvasGroup& group, float end, float duration) {
  ui::CanvasGroup* g = &group;
  return ValueTween<float>(
      group.engine().System<TweenSystem>(), g, [g] { return g->alpha(); },
      [g](float v) { g->SetAlpha(v); }, end, duration);
}

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
               float duration) {
  return ValueTween<float>(Engine::Current().System<TweenSystem>(), nullptr, std::move(getter),
                           std::move(setter), end, duration);
}

TweenHandle To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
               const glm::vec2& end, float duration) {
  return ValueTween<glm::vec2>(Engine::Current().System<TweenSystem>(), nullptr, std::move(getter),
                               std::move(setter), end, duration);
}

TweenHandle To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
               const glm::vec3& end, float duration) {
  return ValueTween<glm::vec3>(Engine::Current().System<TweenSystem>(), nullptr, std::move(getter),
                               std::move(setter), end, duration);
}

TweenHandle To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
               const glm::vec4& end, float duration) {
  return ValueTween<glm::vec4>(Engine::Current().System<TweenSystem>(), nullptr, std::move(getter),
                               std::move(setter), end, duration);
}

int KillTweens(const Object& target, bool complete) {
  Engine* engine = Engine::CurrentOrNull();
  if (const auto* object = dynamic_cast<const GameObject*>(&target)) engine = &object->engine();
  else if (const auto* component = dynamic_cast<const Component*>(&target);
           component && component->gameObject())
    engine = &component->engine();
  if (!engine) return 0;
  TweenSystem* system = engine->FindSystem<TweenSystem>();
  return system ? system->Kill(target, complete) : 0;
}

int KillTweens(Transform& transform, bool complete) {
  return KillTweens(static_cast<const Object&>(transform.gameObject()), complete);
}

}  // namespace engine
