#include "game/ads/ADTools.h"

#include <algorithm>

#include "game/publisher/NativeTestManager.h"

void ADTools::InitTools() {
  pressedBtnName.clear();
  _isInited = true;
}

void ADTools::PressButton(const std::string& _name) {
  if (!_isInited) InitTools();
  if (std::find(pressedBtnName.begin(), pressedBtnName.end(), _name) == pressedBtnName.end())
    NativeTestManager::ShowTestNative("触发弹窗的对象名称为：" + _name);
}

void ADTools::PressButtonFinish(const std::string& _name) {
  if (!_isInited) InitTools();
  std::erase(pressedBtnName, _name);
}
