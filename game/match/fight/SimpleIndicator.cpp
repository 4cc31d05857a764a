/*
 * Turns the indicator towards the main camera each frame and fades it with coroutines. Show and
 * Hide step a white colour's alpha over anim_time and pass it to the virtual SetSpriteColors,
 * through which a derived class adds its own sprites to the same fade.
 */
#include "game/match/fight/SimpleIndicator.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void SimpleIndicator::Update() {
  const engine::Camera* camera = engine::Camera::main(engine());
  if (!camera) return;
  transform().LookAt(camera->transform().position());
  // Only the yaw: the indicator stays upright whatever the camera's height.
  transform().SetEulerAngles({0.f, transform().eulerAngles().y, 0.f});
}

void SimpleIndicator::Init() {
  if (!inited) inited = true;
}

void SimpleIndicator::Show() { StartCoroutine(cr_Show()); }
void SimpleIndicator::Hide() { StartCoroutine(cr_Hide()); }

// Each step waits for a frame before it adds the frame's time. With anim_time at 0 the loop is
// skipped and no colour is written.
engine::Routine SimpleIndicator::cr_Show() {
  engine::Color c = engine::colors::white;
  float t = 0.f;
  while (t < anim_time) {
    co_await engine::NextFrame{};
    t += engine().clock().deltaTime();
    // The last frame overshoots the duration; alpha stops at opaque.
    c.a = std::min(t / anim_time, 1.f);
    SetSpriteColors(c);
  }
}

// Runs the time down instead of up; the object stays active at the end, with alpha 0.
engine::Routine SimpleIndicator::cr_Hide() {
  engine::Color c = engine::colors::white;
  float t = anim_time;
  while (t > 0.f) {
    co_await engine::NextFrame{};
    t -= engine().clock().deltaTime();
    c.a = std::max(t / anim_time, 0.f);
    SetSpriteColors(c);
  }
}

void SimpleIndicator::SetSpriteColors(const engine::Color& c) { SetSpriteColor(sr_back.get(), c); }

void SimpleIndicator::SetSpriteColor(engine::MeshRenderer* sprite, const engine::Color& c) {
  if (!sprite) return;
  if (!sprite->material) {
    sprite->material = engine::Material::Create(engine::Material::kUnlit, c);
    return;
  }
  // After the copy this sprite is the sole owner, so the later fade steps write in place without
  // cloning again.
  if (sprite->material.use_count() > 1) sprite->material = sprite->material->Clone();
  sprite->material->color = c;
}
