#include "game/ads/TouchDetection.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/ads/ShowADManager.h"
#include "game/foundation/ClaimInstance.h"
#include "game/publisher/NativeTestManager.h"

void TouchDetection::Awake() { Tarn::Utils::ClaimInstance(instance, *this, true); }

void TouchDetection::Update() {
  if (instance.get() != this) return;
  const engine::Input& input = engine().System<engine::Input>();
  const std::vector<engine::Camera*> cameras = engine().FindObjectsOfType<engine::Camera>();
  if (input.GetKeyDown("P")) {
    std::string names;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
      const std::string& name = cameras[i]->gameObject()->name();
      engine().log().Info("Camera " + std::to_string(i + 1) + " Name:" + name);
      names += name + ";";
    }
    NativeTestManager::ShowTestNative("正在使用的摄像机们为：\n" + names);
  }
  if (input.GetKeyDown("L")) NativeTestManager::CloseTestNative();

  for (const engine::Touch& touch : input.touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    std::string hits;
    for (engine::Camera* camera : cameras) {
      engine::RaycastHit hit;
      if (!engine().System<engine::PhysicsWorld>().Raycast(camera->ScreenPointToRay(touch.position),
                                                           hit, 10.f))
        continue;
      const std::string name = hit.gameObject() ? hit.gameObject()->name() : std::string();
      hits += name + ";\n";
      ShowADManager::ClickEvent(name);
    }
    ++n;
    NativeTestManager::ShowTestNative(std::to_string(n) + "你点击到了这些按钮：\n" + hits);
  }
}
