#pragma once
// What a click on a listed button asks the publisher for. The value is the index of the
// button-name list in the "btnManager" asset; the names are the publisher kit's own.

#include <array>
#include <string_view>

enum class ADType {
  OV都弹广告按钮 = 0,  // both phone brands' ads
  OPPO广告的按钮 = 1,  // the first brand's ad
  VIVO广告的按钮 = 2,  // the second brand's ad
  测试原生的按钮 = 3,  // test native ad
  测试插屏的按钮 = 4,  // test interstitial
  游戏操作的按钮 = 5,  // a game-operation button: the play ad instead of the anywhere ad
  激励广告的按钮 = 6,  // a rewarded-ad button: its own video, no anywhere ad
  不接广告的按钮 = 7,  // a button without ads
  更新列表的按钮 = 8,  // rescans the scenes for buttons made since the last scan
};

inline constexpr int kADTypeCount = 9;

inline constexpr std::array<std::string_view, kADTypeCount> kADTypeNames{
    "OV都弹广告按钮", "OPPO广告的按钮", "VIVO广告的按钮", "测试原生的按钮", "测试插屏的按钮",
    "游戏操作的按钮", "激励广告的按钮", "不接广告的按钮", "更新列表的按钮",
};

inline constexpr std::string_view NameOf(ADType type) {
  return kADTypeNames[static_cast<int>(type)];
}

// What a ClickAD component asks for; the activity's method has exactly this name.
enum class ADClass {
  ShowTestNative = 0,
  ShowTestTable = 1,
  ShowADOnPlay = 2,
  ShowADOnAnyWhere = 3,
  ShowOPPO = 4,
  ShowVIVO = 5,
  ShowOV = 6,
};

inline constexpr std::string_view NameOf(ADClass type) {
  constexpr std::array<std::string_view, 7> kNames{
      "ShowTestNative", "ShowTestTable", "ShowADOnPlay", "ShowADOnAnyWhere",
      "ShowOPPO",       "ShowVIVO",      "ShowOV"};
  return kNames[static_cast<int>(type)];
}
