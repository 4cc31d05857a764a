#pragma once
// A scene's message box (the Poppup under its PoppupController), laid over everything else of
// the canvas: the text in a framed box and an OK button at MessageBox/OkButton. Hidden until
// something shows a message.

namespace engine {
class GameObject;
}

class PoppupController;

namespace scenes {

class UiBuilder;

PoppupController* BuildMessageBox(UiBuilder& ui, engine::GameObject* canvas);

}  // namespace scenes
