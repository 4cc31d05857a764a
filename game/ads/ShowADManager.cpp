#include "game/ads/ShowADManager.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ADList.h"
#include "game/ads/VestaADManager.h"
#include "game/ads/Vesta_KuoZhan.h"
#include "game/foundation/ClaimInstance.h"

namespace {

struct KeyPair {
  std::string_view first;
  std::string_view second;
};

// The key pair that files a clicked name under each ADType, in value order.
constexpr std::array<KeyPair, kADTypeCount> kFilingKeys{{
    {"A", "N"},
    {"A", "O"},
    {"A", "V"},
    {"T", "N"},
    {"T", "I"},
    {"T", "P"},
    {"T", "V"},
    {"H", "D"},
    {"T", "C"},
}};

bool BothHeld(std::string_view a, std::string_view b) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return false;
  const engine::Input& input = e->System<engine::Input>();
  return input.GetKey(a) && input.GetKey(b);
}

}  // namespace

void ShowADManager::Awake() {
  if (!Tarn::Utils::ClaimInstance(_instance, *this, true)) return;
  _ADList = ADList::Load(engine());
  // A loaded scene is made while the one it replaces still exists, so it never shares the
  // address of the scene wired last.
  sceneLoaded_ =
      engine().scenes().sceneLoaded.ConnectScoped([this](engine::Scene&) { isNewScene(); });
  isNewScene();
}

void ShowADManager::OnDestroy() {
  if (_instance.get() != this) return;
  _ADList.reset();
}

void ShowADManager::Reset() {
  Vesta_KuoZhan::Zero(transform());
  engine().log().Info("按钮检测器已就绪");
  if (!GetComponent<VestaADManager>()) gameObject()->AddComponent<VestaADManager>();
  gameObject()->SetName("Vesta_ADManager");
}

void ShowADManager::SetUpAdObject(engine::GameObject& object) {
  object.AddComponent<VestaADManager>()->Reset();
  if (!object.GetComponent<ShowADManager>()) object.AddComponent<ShowADManager>();
}

ShowADManager* ShowADManager::ShowADOnAnyWhereInstance() {
  return Tarn::Utils::CurrentInstance(_instance);
}

void ShowADManager::isNewScene() {
  engine().log().Info("检测场景加载是否完成");
  engine::Scene& active = engine().scenes().GetActiveScene();
  if (&active == _thisScene) return;
  if (active.isLoaded()) {
    CreateListener();
  } else {
    Invoke("isNewScene", 0.5f, [this] { isNewScene(); });
  }
}

void ShowADManager::CreateListener() {
  _allButton.clear();
  _allToggle.clear();
  engine::Scene& active = engine().scenes().GetActiveScene();
  _thisScene = &active;
  engine().log().Info("新场景已加载，场景名字" + active.name());
  for (engine::ui::Button* b : engine().FindObjectsOfType<engine::ui::Button>(true)) {
    _allButton.emplace_back(b);
    Wire(*b);
  }
  for (engine::ui::Toggle* t : engine().FindObjectsOfType<engine::ui::Toggle>(true)) {
    _allToggle.emplace_back(t);
    Wire(*t);
  }
}

bool ShowADManager::MarkWired(engine::Component& widget) {
  std::erase_if(wired_, [](const auto& r) { return !r; });
  if (std::any_of(wired_.begin(), wired_.end(), [&](const auto& r) { return r.get() == &widget; }))
    return false;
  wired_.emplace_back(&widget);
  return true;
}

bool ShowADManager::Wire(engine::ui::Button& button) {
  if (!MarkWired(button)) return false;
  // The name is read at the click: an object renamed since (a pending confirm tip) reports
  // the name it has then.
  engine::Ref<engine::GameObject> object = button.gameObject();
  button.onClick.Connect([object] {
    if (auto* o = object.get()) ClickEvent(o->name());
  });
  return true;
}

bool ShowADManager::Wire(engine::ui::Toggle& toggle) {
  if (!MarkWired(toggle)) return false;
  engine::Ref<engine::GameObject> object = toggle.gameObject();
  toggle.onValueChanged.Connect([object](bool) {
    if (auto* o = object.get()) ClickEvent(o->name());
  });
  return true;
}

void ShowADManager::RefreshBtnList() {
  engine().log().Info("更新列表");
  Invoke("RefreshBtnList_Con", 1.f, [this] { RefreshBtnList_Con(); });
}

void ShowADManager::RefreshBtnList_Con() {
  std::erase_if(_allButton, [](const auto& r) { return !r; });
  std::erase_if(_allToggle, [](const auto& r) { return !r; });
  for (engine::ui::Button* b : engine().FindObjectsOfType<engine::ui::Button>(true))
    if (Wire(*b)) _allButton.emplace_back(b);
  for (engine::ui::Toggle* t : engine().FindObjectsOfType<engine::ui::Toggle>(true))
    if (Wire(*t)) _allToggle.emplace_back(t);
}

bool ShowADManager::checkButton(ADType ad_type, std::string_view btn_name) {
  return _ADList && _ADList->List(ad_type).Contains(btn_name);
}

void ShowADManager::AdAddBtn(std::string_view key_1, std::string_view key_2, ADType adType,
                             const std::string& btn_name) {
  if (!_ADList || !BothHeld(key_1, key_2)) return;
  BtnList& list = _ADList->List(adType);
  if (!list.Contains(btn_name)) list.Add(btn_name);
}

void ShowADManager::AdRemoveBtn(std::string_view key_1, std::string_view key_2,
                                std::string_view btn_name) {
  if (!_ADList || !BothHeld(key_1, key_2)) return;
  for (BtnList& list : _ADList->按钮列表)
    while (list.Contains(btn_name)) list.Remove(btn_name);
}

void ShowADManager::ClickEvent(const std::string& btn_name) {
  for (int t = 0; t < kADTypeCount; ++t)
    AdAddBtn(kFilingKeys[t].first, kFilingKeys[t].second, static_cast<ADType>(t), btn_name);
  AdRemoveBtn("T", "D", btn_name);

  checkButton(ADType::OV都弹广告按钮, btn_name, [] { VestaADManager::ShowOV(); });
  checkButton(ADType::OPPO广告的按钮, btn_name, [] { VestaADManager::ShowOPPO(); });
  checkButton(ADType::VIVO广告的按钮, btn_name, [] { VestaADManager::ShowVIVO(); });
  checkButton(ADType::测试原生的按钮, btn_name, [] { VestaADManager::ShowTestNative(); });
  checkButton(ADType::测试插屏的按钮, btn_name, [] { VestaADManager::ShowTestTable(); });
  checkButton(ADType::更新列表的按钮, btn_name, [] {
    if (ShowADManager* self = ShowADOnAnyWhereInstance()) self->RefreshBtnList();
  });

  if (checkButton(ADType::游戏操作的按钮, btn_name)) {
    VestaADManager::ShowADOnPlay();
    return;
  }
  if (checkButton(ADType::激励广告的按钮, btn_name) ||
      checkButton(ADType::不接广告的按钮, btn_name))
    return;
  VestaADManager::ShowADOnAnyWhere();
}

std::optional<nlohmann::json> ShowADManager::DescribeState() const {
  if (_instance.get() != this) return std::nullopt;
  nlohmann::json lists = nlohmann::json::object();
  if (_ADList)
    for (const BtnList& l : _ADList->按钮列表)
      if (!l.按钮列表.empty()) lists[l.name] = l.按钮列表;
  return nlohmann::json{
      {"buttons", _allButton.size()}, {"toggles", _allToggle.size()}, {"lists", lists}};
}
