#pragma once
// The tweens the game makes, by what they move. Each returns the running tween so that it can
// be shaped at once (ease, loops, delay, real time, callbacks) and killed later. Tweens of a
// transform are bound to its scene object, tweens of a component to the component: they die
// with it. All use the default OutQuad curve unless told otherwise; the shakes are linear.

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Component;
class Engine;
class GameObject;
class Object;
class Transform;
namespace ui {
class CanvasGroup;
}

// Shakes the local rotation about its start: strength in degrees per axis, vibrato shakes per
// second, randomness how far (0..180 degrees) each swing may stray from straight back, and
// fadeOut letting the swings die down. The rotation is back at its start when the shake ends
// or is killed. Swings are drawn from engine.random().
TweenHandle ShakeRotation(Transform& transform, float duration, const glm::vec3& strength,
                          int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenHandle ShakeRotation(Transform& transform, float duration, float strength = 90,
                          int vibrato = 10, float randomness = 90, bool fadeOut = true);

// World position.
TweenHandle Move(Transform& transform, const glm::vec3& end, float duration);
TweenHandle MoveX(Transform& transform, float end, float duration);
TweenHandle MoveY(Transform& transform, float end, float duration);
TweenHandle MoveZ(Transform& transform, float end, float duration);
// Position relative to the parent.
TweenHandle LocalMove(Transform& transform, const glm::vec3& end, float duration);
TweenHandle LocalMoveX(Transform& transform, float end, float duration);
TweenHandle LocalMoveY(Transform& transform, float end, float duration);
TweenHandle LocalMoveZ(Transform& transform, float end, float duration);
// Rotation to Euler angles in degrees, along the shortest way.
TweenHandle Rotate(Transform& transform, const glm::vec3& endEuler, float duration);
TweenHandle LocalRotate(Transform& transform, const glm::vec3& endEuler, float duration);
TweenHandle Scale(Transform& transform, const glm::vec3& end, float duration);
TweenHandle Scale(Transform& transform, float end, float duration);

// Vertical field of view in degrees.
TweenHandle FieldOfView(Camera& camera, float end, float duration);
// Group transparency 0..1.
TweenHandle Fade(ui::CanvasGroup& group, float end, float duration);

// Any value through a getter and a setter, on the current engine. Bind it with SetTarget when
// the setter reaches into an object that may be destroyed.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
               float duration);
TweenHandle To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
               const glm::vec2& end, float duration);
TweenHandle To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
               const glm::vec3& end, float duration);
TweenHandle To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
               const glm::vec4& end, float duration);

// Kills every tween bound to the target (for a transform: to its scene object); returns how
// many there were.
int KillTweens(const Object& target, bool complete = false);
int KillTweens(Transform& transform, bool complete = false);

}  // namespace engine
