#pragma once
// Small tools of the publisher kit for finding which object asked for an ad: PressButton shows
// the name in the test panel.

#include <string>
#include <vector>

class ADTools {
 public:
  inline static bool _isInited = false;
  inline static std::vector<std::string> pressedBtnName;

  static void InitTools();
  static void PressButton(const std::string& _name = "UnKnowObject");
  static void PressButtonFinish(const std::string& _name = "UnKnowObject");
};
