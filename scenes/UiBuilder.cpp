#include "scenes/UiBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/foundation/UILocalization.h"

namespace scenes {

engine::GameObject* UiBuilder::Canvas(std::string name, int sortOrder) {
  engine::GameObject* root = engine_.CreateGameObject(std::move(name));
  engine::ui::RectTransform::Of(*root);
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->sortOrder = sortOrder;
  canvas->referenceResolution = {1280.f, 720.f};
  return root;
}

engine::GameObject* UiBuilder::Rect(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                                    glm::vec2 offset, glm::vec2 size) {
  engine::GameObject* object = engine_.CreateGameObject(std::move(name), parent);
  auto& rect = engine::ui::RectTransform::Of(*object);
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(offset);
  return object;
}

engine::GameObject* UiBuilder::Stretch(std::string name, engine::GameObject* parent) {
  engine::GameObject* object = engine_.CreateGameObject(std::move(name), parent);
  auto& rect = engine::ui::RectTransform::Of(*object);
  rect.anchorMin = {0.f, 0.f};
  rect.anchorMax = {1.f, 1.f};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {0.f, 0.f};
  rect.SetAnchoredPosition({0.f, 0.f});
  return object;
}

engine::ui::Image* UiBuilder::Image(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                                    glm::vec2 offset, glm::vec2 size, engine::Color color) {
  auto* image =
      Rect(std::move(name), parent, anchor, offset, size)->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

engine::ui::Image* UiBuilder::Blocker(std::string name, engine::GameObject* parent,
                                      engine::Color color) {
  auto* image = Stretch(std::move(name), parent)->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  image->raycastTarget = true;
  return image;
}

engine::ui::Text* UiBuilder::Text(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                                  glm::vec2 offset, glm::vec2 size, int fontSize,
                                  engine::ui::TextAnchor alignment, engine::Color color) {
  auto* text =
      Rect(std::move(name), parent, anchor, offset, size)->AddComponent<engine::ui::Text>();
  text->fontSize = fontSize;
  text->alignment = alignment;
  text->SetColor(color);
  text->raycastTarget = false;
  return text;
}

engine::ui::Text* UiBuilder::Label(std::string name, engine::GameObject* parent,
                                   std::string_view key, glm::vec2 anchor, glm::vec2 offset,
                                   glm::vec2 size, int fontSize, engine::ui::TextAnchor alignment,
                                   engine::Color color) {
  engine::ui::Text* text =
      Text(std::move(name), parent, anchor, offset, size, fontSize, alignment, color);
  auto* label = text->gameObject()->AddComponent<Tarn::Localization::UILocalization>();
  label->_key = std::string(key);
  return text;
}

engine::ui::Button* UiBuilder::Button(std::string name, engine::GameObject* parent,
                                      glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                      engine::Color color, std::string_view captionKey,
                                      int fontSize) {
  engine::GameObject* object = Rect(std::move(name), parent, anchor, offset, size);
  auto* face = object->AddComponent<engine::ui::Image>();
  face->sprite = "button";
  face->SetColor(color);
  face->raycastTarget = true;
  auto* button = object->AddComponent<engine::ui::Button>();
  if (captionKey.empty()) Text("Caption", object, anchors::kCenter, {0.f, 0.f}, size, fontSize);
  else Label("Caption", object, captionKey, anchors::kCenter, {0.f, 0.f}, size, fontSize);
  return button;
}

engine::ui::Text* UiBuilder::CaptionOf(engine::ui::Selectable& button) {
  return button.gameObject()->GetComponentInChildren<engine::ui::Text>(true);
}

engine::ui::Toggle* UiBuilder::Choice(std::string name, engine::GameObject* parent,
                                      glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                      engine::Color color, std::string_view captionKey,
                                      int fontSize, engine::ui::ToggleGroup& group) {
  engine::GameObject* object = Rect(std::move(name), parent, anchor, offset, size);
  auto* face = object->AddComponent<engine::ui::Image>();
  face->sprite = "button";
  face->SetColor(color);
  face->raycastTarget = true;
  // Under the caption, so the word stays readable on the chosen face.
  engine::ui::Image* chosen =
      Image("Chosen", object, anchors::kCenter, {0.f, 0.f}, size, palette::kButtonGo);
  chosen->sprite = "button";
  auto* toggle = object->AddComponent<engine::ui::Toggle>();
  toggle->graphic = chosen;
  toggle->SetIsOnWithoutNotify(false);
  group.Add(*toggle);
  if (captionKey.empty()) Text("Caption", object, anchors::kCenter, {0.f, 0.f}, size, fontSize);
  else Label("Caption", object, captionKey, anchors::kCenter, {0.f, 0.f}, size, fontSize);
  return toggle;
}

UiBuilder::Modal UiBuilder::MakeModal(std::string name, engine::GameObject* parent,
                                      glm::vec2 boxSize) {
  Modal m;
  m.root = Stretch(std::move(name), parent);
  Blocker("Dim", m.root, palette::kDim);
  engine::ui::Image* box =
      Image("Box", m.root, anchors::kCenter, {0.f, 0.f}, boxSize, palette::kPanelSolid);
  box->sprite = "panel";
  m.box = box->gameObject();
  return m;
}

engine::ui::Toggle* UiBuilder::CheckBox(std::string name, engine::GameObject* parent,
                                        glm::vec2 anchor, glm::vec2 offset, float boxSize,
                                        float checkSize) {
  engine::ui::Image* box =
      Image(std::move(name), parent, anchor, offset, {boxSize, boxSize}, palette::kPanelSolid);
  box->sprite = "panel";
  box->raycastTarget = true;
  engine::ui::Image* check = Image("Check", box->gameObject(), anchors::kCenter, {0.f, 0.f},
                                   {checkSize, checkSize}, palette::kButtonGo);
  check->sprite = "round";
  auto* toggle = box->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->graphic = check;
  return toggle;
}

UiBuilder::Bar UiBuilder::ValueBar(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                                   glm::vec2 offset, glm::vec2 size, bool vertical,
                                   engine::Color back, engine::Color fill) {
  Bar bar;
  engine::GameObject* object = Rect(std::move(name), parent, anchor, offset, size);
  bar.background = Image("Background", object, anchors::kCenter, {0.f, 0.f}, size, back);
  engine::GameObject* fillObject = Stretch("Fill", object);
  bar.fill = fillObject->AddComponent<engine::ui::Image>();
  bar.fill->SetColor(fill);
  bar.fill->raycastTarget = false;
  bar.slider = object->AddComponent<engine::ui::Slider>();
  // A display, not a control: the player never drags it.
  bar.slider->interactable = false;
  bar.slider->direction = vertical ? engine::ui::Slider::Direction::BottomToTop
                                   : engine::ui::Slider::Direction::LeftToRight;
  bar.slider->fillRect = &engine::ui::RectTransform::Of(*fillObject);
  return bar;
}

}  // namespace scenes
