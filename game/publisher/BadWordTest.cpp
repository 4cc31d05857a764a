#include "game/publisher/BadWordTest.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"

namespace {
constexpr std::string_view kIdeographicComma = "\u3001";
}

void BadWordTest::Awake() { Tarn::Utils::ClaimInstance(instance, *this, true); }

std::vector<std::string> BadWordTest::Split(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  auto finish = [&] {
    // A file saved with Windows line ends would otherwise leave "\r" on every word.
    if (!current.empty() && current.back() == '\r') current.pop_back();
    out.push_back(std::move(current));
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, kIdeographicComma.size(), kIdeographicComma) == 0) {
      finish();
      i += kIdeographicComma.size();
    } else if (text[i] == ',' || text[i] == '\n') {
      finish();
      ++i;
    } else {
      current += text[i++];
    }
  }
  finish();
  return out;
}

BadWordTest* BadWordTest::CreateBadWordTestManager() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return nullptr;
  BadWordTest* filter = Tarn::Utils::LiveInstance(instance, *e);
  if (!filter) {
    e->log().Info("敏感词检测器不存在，创建敏感词检测器");
    filter = e->CreateGameObject("BadWordTest")->AddComponent<BadWordTest>();
    e->log().Info("敏感词检测器已创建");
  }
  filter->LoadText();
  filter->BuildList();
  return filter;
}

void BadWordTest::LoadText() {
  if (textLoaded) {
    engine().log().Info("已加载屏蔽词文件");
    return;
  }
  if (auto text = engine().resources().LoadText("BadWord")) {
    badWordText = std::move(*text);
    textLoaded = true;
    engine().log().Info("屏蔽词文件加载成功");
  } else {
    engine().log().Warning("没有加载屏蔽词文件");
  }
}

void BadWordTest::BuildList() {
  if (listBuilt) {
    engine().log().Info("已加载屏蔽词列表");
    return;
  }
  if (!textLoaded) {
    engine().log().Warning("没有加载屏蔽词列表");
    return;
  }
  BadWordList = Split(badWordText);
  listBuilt = true;
  engine().log().Info("屏蔽词列表加载成功");
}

bool BadWordTest::HaveBadWord(std::string_view s) {
  const BadWordTest* filter = CreateBadWordTestManager();
  if (!filter) return false;
  return std::any_of(filter->BadWordList.begin(), filter->BadWordList.end(),
                     [&](const std::string& word) {
                       return !word.empty() && s.find(word) != std::string_view::npos;
                     });
}

bool BadWordTest::IsBadWord(std::string_view s) {
  const BadWordTest* filter = CreateBadWordTestManager();
  if (!filter) return false;
  return std::any_of(filter->BadWordList.begin(), filter->BadWordList.end(),
                     [&](const std::string& word) { return !word.empty() && s == word; });
}
