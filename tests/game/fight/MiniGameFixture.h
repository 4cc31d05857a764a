/*
 * Builds the objects the arrow game and the catch bar work on, and records what they do in
 * counters, a captured log and a snapshot taken at the end of a series. A test calls MakeArrows or
 * MakeSlides and then moves time with Frame or Run. Both makers keep the holder inactive until its
 * fields and end listener are set, so the controller never wakes half wired. Both listeners add to
 * the same ends counter.
 */
#pragma once
// The two mini-games laid out the way the HUD lays them out, on a bare engine with a camera
// 1280 pixels wide: arrow templates that count what they made, grade texts with a UI text,
// and the catch bar's nine zones.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/effects/GradientLeftRight.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/fight/SliderController.h"

// The templates and listeners capture this, so a scene must stay where it was built while its
// controllers are in use.
struct MiniGameScene {
  // Static because it runs in the initializer of e, before the other members exist.
  static engine::Engine::Options DataOptions() {
    engine::Engine::Options options;
    options.dataDir = FISHING_DATA_DIR;  // the grade texts come from the game's language files
    return options;
  }

  MiniGameScene() {
    // Attached first, so that messages from the rest of the set-up are captured too.
    e.log().AddSink(log);
    engine::GameObject* camera = e.CreateGameObject("MainCamera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    canvas = e.CreateGameObject("HUD");
    canvas->AddComponent<engine::ui::Canvas>();
  }

  void Frame() { e.Step(1.0 / 60); }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 2.9 s is 174 steps, even if the product lands just
    // under 174.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }

  UiTemplate TextTemplate() {
    return [this](engine::GameObject* parent) {
      // GradeTexts finds these objects by this exact name, so the two must change together.
      engine::GameObject* o = e.CreateGameObject("GradeText", parent);
      o->AddComponent<engine::ui::Text>();
      return o;
    };
  }

  ArrowController* MakeArrows() {
    engine::GameObject* strip = e.CreateGameObject("Strip", canvas);
    engine::ui::RectTransform::Of(*strip);
    engine::GameObject* anchor = e.CreateGameObject("GradeAnchor", canvas);
    engine::ui::RectTransform::Of(*anchor).SetAnchoredPosition({0.f, 50.f});
    engine::GameObject* holder = e.CreateGameObject("ArrowGame");
    holder->SetActive(false);
    auto* arrows = holder->AddComponent<ArrowController>();
    arrows->arrowsContainer = strip;
    for (int i = 0; i < 4; ++i)
      arrows->arrows.push_back([this](engine::GameObject* parent) {
        ++arrowsMade;
        engine::GameObject* o = e.CreateGameObject("Arrow", parent);
        o->AddComponent<engine::ui::Image>();
        return o;
      });
    arrows->arrowInfoTextTransform = anchor;
    arrows->arrowInfoTextGO = TextTemplate();
    arrows->EndArrows.Connect([this] { ++ends; });
    holder->SetActive(true);
    return arrows;
  }

  // Puts arrow k at local x and keeps it there.
  static void Place(ArrowController& arrows, int k, float x) {
    // Call this only after the arrows have spawned, with k below their count: the index is not
    // checked.
    engine::ui::RectTransform* rect =
        arrows.spawnedArrowsTransforms[static_cast<std::size_t>(k)].get();
    // A tween still running would move the arrow off x again on the next frame, so it is ended
    // before the position is set.
    engine::KillTweens(rect->transform());
    rect->SetAnchoredPosition({x, 0.f});
  }

  SliderController* MakeSlides() {
    engine::GameObject* panel = e.CreateGameObject("CatchBar", canvas);
    engine::GameObject* zones = e.CreateGameObject("Zones", panel);
    for (int i = 0; i < 9; ++i) {
      engine::GameObject* zone = e.CreateGameObject("Zone" + std::to_string(i), zones);
      // The zones and the slider below start at sizes other than their final ones, so a test can
      // tell that opening the bar lays them out: zones go from 60 to 600 / 9 wide, the slider from
      // 300 to 600.
      engine::ui::RectTransform::Of(*zone).sizeDelta = {60.f, 80.f};
      zone->AddComponent<engine::ui::Image>();
      // Only the two outer zones fade towards an edge, so only they carry a gradient.
      if (i == 0 || i == 8) zone->AddComponent<GradientLeftRight>();
    }
    engine::GameObject* track = e.CreateGameObject("Handle", panel);
    engine::ui::RectTransform::Of(*track).sizeDelta = {300.f, 40.f};
    auto* slider = track->AddComponent<engine::ui::Slider>();
    catchButton = e.CreateGameObject("CatchButton", panel);
    engine::GameObject* anchor = e.CreateGameObject("GradeAnchor", canvas);

    engine::GameObject* holder = e.CreateGameObject("SlideGame");
    holder->SetActive(false);
    auto* slides = holder->AddComponent<SliderController>();
    slides->SlidesGO = panel;
    slides->zoneContainer = zones;
    slides->slider = slider;
    slides->cathButtonGO = catchButton;
    slides->slidesInfoTextTransform = anchor;
    slides->slidesInfoTextGO = TextTemplate();
    // The panel and the handle are read inside the event because the end of a series goes on to
    // hide the one and reset the other to 0; after the call both values would be gone.
    slides->EndSlides.Connect([this, slides] {
      ++ends;
      // What the world looks like to a listener of the end.
      endSawPanel = slides->SlidesGO->activeSelf();
      endSawValue = slides->slider->value();
    });
    holder->SetActive(true);
    return slides;
  }

  // The texts of the grade texts alive now.
  std::vector<std::string> GradeTexts() const {
    std::vector<std::string> out;
    for (auto* t : e.FindObjectsOfType<engine::ui::Text>())
      if (t->gameObject()->name() == "GradeText") out.push_back(t->text());
    return out;
  }
  // Matches the whole message, not a part of it.
  bool Logged(const std::string& line) const {
    for (const auto& entry : log->entries)
      if (entry.message == line) return true;
    return false;
  }

  engine::Engine e{DataOptions()};
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  engine::GameObject* canvas = nullptr;
  engine::GameObject* catchButton = nullptr;
  int arrowsMade = 0;
  int ends = 0;
  bool endSawPanel = false;
  // Outside the slider's 0..1 travel, so it means that no series has ended yet.
  float endSawValue = -1.f;
};
