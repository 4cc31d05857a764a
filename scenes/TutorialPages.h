#pragma once
// The first match's lesson over the HUD: the pages (Tutorial/Page1..PageN, each a framed box
// with its text and a NextButton, the last one saying it is done) and the help button beside
// pause that shows them again. Over the match's panels, under its message box, so that a
// notice raised while a page is up is still read.

namespace engine {
class GameObject;
}

class Tutorial;

namespace scenes {

class UiBuilder;

Tutorial* BuildTutorial(UiBuilder& ui, engine::GameObject* hudRoot);

}  // namespace scenes
