/*
 * Shows tips and runs the confirm flow that can follow them. A ShowTip overload fills the tip
 * panel, OnTipButton swaps it for the pause panel and requests the ads, and OnPauseButton closes
 * that and, if a request is pending, reaches CallBack after a short wait. The request lives in
 * four static fields that are set and cleared together; while it is pending, the other overloads
 * leave the tip panel's text alone. m_TimeScale holds the speed the game gets back at the end.
 */
#include "game/publisher/Vesta_PausePanelManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/platform/SceneMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/publisher/Vesta_PausePanelController.h"

namespace {

std::string Localized(const std::string& key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

engine::ui::Text* CaptionOf(engine::ui::Button& button) {
  return button.gameObject()->GetComponentInChildren<engine::ui::Text>(true);
}

}  // namespace

void Vesta_PausePanelManager::Awake() { Tarn::Utils::ClaimInstance(instance, *this, 跨场景展示); }

void Vesta_PausePanelManager::OnDestroy() {
  // A duplicate that did not become the instance must not wipe the request held for the registered
  // manager.
  if (instance.get() != this) return;
  instance.reset();
  // A request left open points into this run; the next run starts with none.
  CallBackObject.reset();
  preObjectName.clear();
  MethodName.clear();
  CallBackValue.clear();
}

void Vesta_PausePanelManager::Start() {
  // Likewise a duplicate connects no buttons and starts no timer.
  if (instance.get() != this) return;
  if (!PausePanel)
    if (engine::Transform* found = transform().Find(Vesta_PausePanelController::PanelName))
      PausePanel = &found->gameObject();
  if (auto* b = TipButton.get())
    tipClicked_ = b->onClick.ConnectScoped(this, &Vesta_PausePanelManager::OnTipButton);
  if (auto* b = PauseButton.get())
    pauseClicked_ = b->onClick.ConnectScoped(this, &Vesta_PausePanelManager::OnPauseButton);
  if (auto* p = TipPanel.get()) p->SetActive(false);
  if (auto* p = PausePanel.get()) p->SetActive(false);
  // With TipDelay at 30 the first reminder comes after 45 seconds; ShowTip then schedules each
  // next one 30 seconds on.
  if (定时提示) Invoke("ShowTip", static_cast<float>(TipDelay) * 1.5f, [this] { ShowTip(); });
}

void Vesta_PausePanelManager::OnTipButton() {
  if (auto* p = TipPanel.get()) p->SetActive(false);
  // With no pictures listed, the panel keeps the sprite it already has.
  if (auto sprite = RandomImage(); sprite && PauseImage) PauseImage->sprite = *sprite;
  if (auto* p = PausePanel.get()) p->SetActive(true);
  ShowOV();
}

void Vesta_PausePanelManager::OnPauseButton() {
  // On real time: a request made while the game was paused would otherwise never return.
  if (pending()) StartCoroutine(CallBackSoon());
  if (auto* p = PausePanel.get()) p->SetActive(false);
  // Set after the panel is hidden: if hiding it runs a Vesta_PausePanelController's OnDisable,
  // that writes its own saved scale first and this value is the one that stays.
  engine().clock().SetTimeScale(m_TimeScale);
}

engine::Routine Vesta_PausePanelManager::CallBackSoon() {
  co_await engine::WaitForSecondsRealtime{0.1f};
  CallBack();
}

// The pending check is left to the callers: reminders and plain tips make it, while a confirm tip
// writes its text regardless, since it has just become the pending request itself.
void Vesta_PausePanelManager::ShowTipText(const std::string& key) {
  if (auto* text = TipPanelText.get()) text->SetText(Localized(key));
  if (auto* p = TipPanel.get()) p->SetActive(true);
}

void Vesta_PausePanelManager::ShowTip() {
  // Recorded even when a pending request keeps the reminder from being shown, so OnPauseButton and
  // CallBack restore the latest scale seen here.
  m_TimeScale = engine().clock().timeScale();
  if (!pending()) ShowTipText(健康提示);
  Invoke("ShowTip", static_cast<float>(TipDelay), [this] { ShowTip(); });
}

void Vesta_PausePanelManager::ShowTip(const std::string& info) {
  m_TimeScale = engine().clock().timeScale();
  engine().log().Info(preObjectName);
  if (!pending()) ShowTipText(info);
}

void Vesta_PausePanelManager::ShowTip(const std::string& info, int Delay) {
  m_TimeScale = engine().clock().timeScale();
  StartCoroutine(ButtonCountdown(Delay));
  engine().log().Info(preObjectName);
  if (!pending()) ShowTipText(info);
}

engine::Routine Vesta_PausePanelManager::ButtonCountdown(int Delay) {
  engine::ui::Button* button = TipButton.get();
  engine::ui::Text* label = button ? CaptionOf(*button) : nullptr;
  if (!button) co_return;
  engine::Ref<engine::ui::Button> held = button;
  engine::Ref<engine::ui::Text> heldLabel = label;
  // The caption is saved before the loop alters it. With "OK" and a Delay of 3 the button reads
  // OK(3), OK(2), OK(1) and then OK again; a Delay of 0 or less skips the loop and releases the
  // button at once.
  const std::string text = label ? label->text() : std::string();
  button->interactable = false;
  for (int i = Delay; i >= 1; --i) {
    if (auto* l = heldLabel.get()) l->SetText(text + "(" + std::to_string(i) + ")");
    co_await engine::WaitForSecondsRealtime{1.f};
  }
  if (auto* l = heldLabel.get()) l->SetText(text);
  if (auto* b = held.get()) b->interactable = true;
}

void Vesta_PausePanelManager::ShowTip(engine::GameObject& object, const std::string& method,
                                      const std::string& value, const std::string& info) {
  engine().log().Info(object.name() + "(" + object.name() + Vesta_TYPE + ")的 " + method +
                      " 方法调用了弹窗.\n值为：" + value + " ,提示信息为： " + info);
  // One request at a time: an earlier one is dropped, but its requester gets its name back.
  if (auto* earlier = CallBackObject.get(); earlier && earlier != &object)
    earlier->SetName(preObjectName);
  // Stored before the suffix is added, and after the earlier requester has got its name back from
  // this same field. A first request from "Shop" keeps "Shop" here and renames the object
  // "Shop_XMVesta".
  preObjectName = object.name();
  CallBackObject = &object;
  MethodName = method;
  CallBackValue = value;
  object.SetName(object.name() + Vesta_TYPE);
  ShowTipText(info);
}

void Vesta_PausePanelManager::CallBack() {
  engine().clock().SetTimeScale(m_TimeScale);
  engine().log().Info("CallBack");
  if (!pending()) return;
  // Local copies, because the fields are emptied before the message is sent.
  const engine::Ref<engine::GameObject> requester = CallBackObject;
  const std::string method = MethodName, value = CallBackValue, name = preObjectName;
  // Cleared first: the method may well ask for the next confirm tip.
  CallBackObject.reset();
  preObjectName.clear();
  MethodName.clear();
  CallBackValue.clear();
  // The plain name returns before the method runs, so a new request made inside it starts from
  // "Shop" and not from "Shop_XMVesta".
  if (auto* o = requester.get()) o->SetName(name);
  engine::GameObject* target = requester.get();
  // The search by suffixed name is used only when the reference yields no object.
  if (!target) target = engine().Find(name + Vesta_TYPE);
  if (target) engine::SceneMessages::Of(engine()).Send(*target, method, value);
  engine().log().Info("CallBack：" + preObjectName + MethodName + CallBackValue);
}

void Vesta_PausePanelManager::ShowOV() {
  ShowAD("ShowOPPO");
  ShowAD("ShowVIVO");
}

void Vesta_PausePanelManager::ShowAD(const std::string& ADName) {
  // Being static, this needs no manager; without a current engine the request is simply dropped.
  if (engine::Engine* e = engine::Engine::CurrentOrNull())
    engine::PublisherActivity::Of(*e).Call(ADName);
}

std::optional<std::string> Vesta_PausePanelManager::RandomImage() {
  if (宣传图.empty()) return std::nullopt;
  return 宣传图[static_cast<std::size_t>(
      engine().random().Range(0, static_cast<int>(宣传图.size())))];
}

std::optional<nlohmann::json> Vesta_PausePanelManager::DescribeState() const {
  // Only the registered manager reports. pendingConfirm carries the name saved without the suffix
  // added for the request, or an empty string when nothing is pending.
  if (instance.get() != this) return std::nullopt;
  return nlohmann::json{{"tipShown", TipPanel && TipPanel->activeInHierarchy()},
                        {"pausePanelShown", PausePanel && PausePanel->activeInHierarchy()},
                        {"pendingConfirm", pending() ? preObjectName : std::string()}};
}
