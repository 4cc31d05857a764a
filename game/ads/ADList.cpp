#include "game/ads/ADList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

bool BtnList::Contains(std::string_view btn_name) const {
  return std::find(按钮列表.begin(), 按钮列表.end(), btn_name) != 按钮列表.end();
}

void BtnList::Add(std::string btn_name) { 按钮列表.push_back(std::move(btn_name)); }

void BtnList::Remove(std::string_view btn_name) {
  // One occurrence, as a list's Remove does; Add never files a name twice anyway.
  auto it = std::find(按钮列表.begin(), 按钮列表.end(), btn_name);
  if (it != 按钮列表.end()) 按钮列表.erase(it);
}

ADList::ADList() {
  for (int i = 0; i < kADTypeCount; ++i) 按钮列表[i] = BtnList(static_cast<ADType>(i));
}

ADList ADList::Parse(std::string_view json, std::vector<std::string>* warnings) {
  auto warn = [&](std::string text) {
    if (warnings) warnings->push_back(std::move(text));
  };
  ADList list;
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) {
    warn("not a JSON object");
    return list;
  }
  auto flag = [&](const char* key, bool& field) {
    if (auto it = doc.find(key); it != doc.end()) {
      if (it->is_boolean()) field = it->get<bool>();
      else warn(std::string(key) + " is not true or false");
    }
  };
  flag("关闭Log", list.关闭Log);
  flag("打印按钮名字", list.打印按钮名字);
  flag("接口Log", list.接口Log);
  auto lists = doc.find("按钮列表");
  if (lists == doc.end()) return list;
  if (!lists->is_array()) {
    warn("按钮列表 is not a list");
    return list;
  }
  for (const auto& entry : *lists) {
    // Filed by its type, not by its place: an asset that leaves a type out stays readable.
    auto type = entry.is_object() ? entry.find("m_adType") : entry.end();
    if (!entry.is_object() || type == entry.end() || !type->is_number_integer() ||
        type->get<int>() < 0 || type->get<int>() >= kADTypeCount) {
      warn("a list without a valid m_adType (0.." + std::to_string(kADTypeCount - 1) +
           ") is skipped");
      continue;
    }
    BtnList& target = list.按钮列表[type->get<int>()];
    auto names = entry.find("按钮列表");
    if (names == entry.end()) continue;
    if (!names->is_array()) {
      warn(target.name + ": 按钮列表 is not a list");
      continue;
    }
    for (const auto& n : *names) {
      if (n.is_string()) target.Add(n.get<std::string>());
      else warn(target.name + ": a name that is not text is skipped");
    }
  }
  return list;
}

std::shared_ptr<ADList> ADList::Load(engine::Engine& engine, std::string_view name) {
  auto text = engine.resources().LoadText(name);
  if (!text) {
    engine.log().Warning("ADList: no asset \"" + std::string(name) +
                         "\"; every button asks for the anywhere ad");
    return std::make_shared<ADList>();
  }
  std::vector<std::string> warnings;
  auto list = std::make_shared<ADList>(Parse(*text, &warnings));
  for (const auto& w : warnings) engine.log().Warning("ADList \"" + std::string(name) + "\": " + w);
  return list;
}
