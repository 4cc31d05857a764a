// SDL events as the window delivers them, through the mapper into the engine's input model.

#include <gtest/gtest.h>

#include <SDL.h>

#include "app/InputMapper.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

using app::InputMapper;

class InputMapperTest : public ::testing::Test {
 protected:
  engine::Engine e;
  engine::Input& input = e.System<engine::Input>();
  InputMapper mapper{e};

  void Frame() {
    mapper.BeginFrame();
    e.Step(1.0 / 60);
  }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
      ev.motion.x = x;
      ev.motion.y = y;
    } else {
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = x;
      ev.button.y = y;
    }
    EXPECT_TRUE(mapper.Handle(ev));
  }
  void Key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.scancode = sc;
    ev.key.repeat = repeat ? 1 : 0;
    mapper.Handle(ev);
  }
  void Pad(Uint32 type, Uint8 what, Sint16 value = 0) {
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_CONTROLLERAXISMOTION) {
      ev.caxis.axis = what;
      ev.caxis.value = value;
    } else {
      ev.cbutton.button = what;
    }
    mapper.Handle(ev);
  }
};

TEST_F(InputMapperTest, WindowPointsBecomeDrawablePixelsWithYUp) {
  // A high-DPI window: 640 x 360 points over 1280 x 720 pixels.
  mapper.SetSurface(1280, 720, 640, 360);
  EXPECT_EQ(mapper.ToPixels(0, 0), glm::vec2(0, 720));
  EXPECT_EQ(mapper.ToPixels(320, 90), glm::vec2(640, 540));

  Mouse(SDL_MOUSEBUTTONDOWN, 320, 90);
  Frame();
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(640, 540));
  Mouse(SDL_MOUSEBUTTONUP, 320, 90);
  Frame();
  EXPECT_TRUE(input.pointerReleasedThisFrame());
}

TEST_F(InputMapperTest, KeysUseTheModelsNamesIgnoreRepeatsAndShareHolds) {
  struct Case {
    SDL_Scancode sc;
    const char* name;
  };
  for (const Case c : {Case{SDL_SCANCODE_SPACE, "Space"}, Case{SDL_SCANCODE_ESCAPE, "Escape"},
                       Case{SDL_SCANCODE_W, "W"}, Case{SDL_SCANCODE_LEFT, "Left"},
                       Case{SDL_SCANCODE_F1, "F1"}, Case{SDL_SCANCODE_KP_ENTER, "Return"},
                       Case{SDL_SCANCODE_0, "0"}, Case{SDL_SCANCODE_LCTRL, "LeftControl"}}) {
    const auto name = InputMapper::KeyName(c.sc);
    ASSERT_TRUE(name) << c.name;
    EXPECT_EQ(*name, c.name);
    EXPECT_TRUE(engine::Input::IsKnownKey(*name)) << c.name;
  }
  EXPECT_FALSE(InputMapper::KeyName(SDL_SCANCODE_VOLUMEUP));

  // Space on the keyboard and A on the pad are the same key: it stays held until both let go.
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Frame();
  EXPECT_TRUE(input.GetKeyDown("Space"));
  Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, /*repeat=*/true);
  Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  Frame();
  EXPECT_FALSE(input.GetKeyDown("Space"));
  Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
  Frame();
  EXPECT_TRUE(input.GetKey("Space"));
  Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
  Frame();
  EXPECT_TRUE(input.GetKeyUp("Space"));
  EXPECT_FALSE(input.GetKey("Space"));
}

TEST_F(InputMapperTest, LeftStickDrivesTheAxesWithADeadZone) {
  Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.f);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.f);
  Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // resting drift
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.f);
  mapper.ReleaseAll();
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.f);
}

TEST_F(InputMapperTest, AFlickOfTheRightStickPlaysOneSwipeAsAFingerDrag) {
  mapper.SetSurface(1280, 720, 1280, 720);
  Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  std::vector<engine::TouchPhase> phases;
  glm::vec2 first{0.f}, last{0.f};
  for (int i = 0; i < 12; ++i) {
    Frame();
    for (const auto& t : input.touches()) {
      if (t.fingerId != InputMapper::kSwipeFinger) continue;
      if (phases.empty()) first = t.position;
      phases.push_back(t.phase);
      last = t.position;
    }
  }
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases.front(), engine::TouchPhase::Began);
  EXPECT_EQ(phases.back(), engine::TouchPhase::Ended);
  EXPECT_EQ(first, glm::vec2(640, 360));
  EXPECT_GT(last.x - first.x, 100.f);  // to the right, well past any tap
  EXPECT_FLOAT_EQ(last.y, first.y);

  // Held out, the stick makes no second swipe; back to rest and out again, it does.
  const auto swipesOver = [&](int frames) {
    int began = 0;
    for (int i = 0; i < frames; ++i) {
      Frame();
      for (const auto& t : input.touches())
        if (t.fingerId == InputMapper::kSwipeFinger && t.phase == engine::TouchPhase::Began)
          ++began;
    }
    return began;
  };
  EXPECT_EQ(swipesOver(10), 0);
  Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_RIGHTX, 0);
  Frame();
  Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_RIGHTY, -32767);  // up
  EXPECT_EQ(swipesOver(10), 1);
}

}  // namespace
