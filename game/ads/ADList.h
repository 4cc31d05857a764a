#pragma once
// The "btnManager" data asset: which button names ask for which ad. One name list per ADType,
// at the index of its value. The lists are game data; at run time they change only in memory
// (the key pairs of ShowADManager), never on disk.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ADType.h"

namespace engine {
class Engine;
}

class BtnList {
 public:
  BtnList() = default;
  explicit BtnList(ADType type) : name(NameOf(type)), m_adType(type) {}

  bool Contains(std::string_view btn_name) const;
  void Add(std::string btn_name);
  void Remove(std::string_view btn_name);
  ADType adType() const { return m_adType; }

  std::string name;  // the ADType value's name
  ADType m_adType = ADType::OV都弹广告按钮;
  std::vector<std::string> 按钮列表;  // object names
};

class ADList {
 public:
  ADList();

  // The asset by resource name; a missing or unreadable asset gives empty lists (every click
  // then asks for the anywhere ad), with a warning saying why.
  static std::shared_ptr<ADList> Load(engine::Engine& engine, std::string_view name = "btnManager");
  // The asset from its JSON text; entries that are not what they should be are skipped, each
  // with a line in warnings.
  static ADList Parse(std::string_view json, std::vector<std::string>* warnings = nullptr);

  BtnList& List(ADType type) { return 按钮列表[static_cast<int>(type)]; }
  const BtnList& List(ADType type) const { return 按钮列表[static_cast<int>(type)]; }

  bool 关闭Log = false;  // logging switches: nothing reads them
  bool 打印按钮名字 = true;
  bool 接口Log = false;
  std::array<BtnList, kADTypeCount> 按钮列表;
};
