#include "scenes/MessageBox.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/GrowToFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "scenes/UiBuilder.h"

namespace scenes {

PoppupController* BuildMessageBox(UiBuilder& ui, engine::GameObject* canvas) {
  engine::Engine& e = canvas->engine();
  engine::GameObject* holder = e.CreateGameObject("PoppupController", canvas);
  auto* poppupController = holder->AddComponent<PoppupController>();
  auto* poppup = e.CreateGameObject("Poppup", holder)->AddComponent<Poppup>();
  poppupController->poppup = poppup;
  const UiBuilder::Modal box = ui.MakeModal("MessageBox", canvas, {680.f, 330.f});
  // An upright phone would show the box at the landscape size, its words at about 19 px.
  box.root->AddComponent<engine::ui::GrowToFit>()->fitted =
      &engine::ui::RectTransform::Of(*box.box);
  // The box's parts sit straight under it, so that its close control reads MessageBox/OkButton.
  auto* message = ui.Text("Text", box.box, anchors::kTop, {0.f, -24.f}, {630.f, 180.f}, 34);
  engine::ui::Button* ok = ui.Button("OkButton", box.root, anchors::kCenter, {0.f, -100.f},
                                     {260.f, 80.f}, palette::kButtonGo, "okButton", 34);
  ok->onClick.Connect(poppup, &Poppup::Hide);
  poppup->poppupGO = box.root;
  poppup->messageText = message;
  poppup->autoHideTime = 2.f;
  box.root->SetActive(false);
  return poppupController;
}

}  // namespace scenes
