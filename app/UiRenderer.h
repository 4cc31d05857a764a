#pragma once
// Draws the UI model, the world's texts and the front end's own overlays through Dear ImGui's
// draw lists (only its drawing and fonts; none of its widgets). Coordinates arrive in the
// engine's pixels, y up, and are flipped to ImGui's y down here and nowhere else.
//
// A frame goes: Prepare (collects the characters on screen, rebuilding the font atlas when new
// ones appear, which must happen outside an ImGui frame), then the Draw calls, then Render.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "app/DrawDataPass.h"
#include "app/FontAtlas.h"
#include "app/PictureTextures.h"
#include "engine/core/Color.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

struct ImDrawList;
struct ImFont;

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace app {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // With the GL context current. The font is read here; texts of every language file under
  // dataDir/Localization go into the atlas from the start.
  bool Init(const std::optional<FontAtlas::FontFile>& font, const engine::ResourceStore& resources);
  // Makes the GL objects (program, buffers, font texture) anew in a new context; the old
  // ones went with the old context.
  void RecreateGpuObjects();
  const FontAtlas& fonts() const { return fonts_; }

  // Everything drawn this frame must have passed through here (or Require) first, before
  // the 3D pass, which takes veil() from here.
  void Prepare(const std::vector<engine::ui::CanvasDrawList>& canvases,
               const engine::RenderScene& scene, int width, int height);
  // The colour the top-most full-screen flat layer of the UI lays over everything beneath it
  // (alpha 0 when there is no such layer, 1 when it hides everything). The 3D pass and the UI
  // below the layer draw this tint into their own colours, and the layer itself is not filled:
  // on a software rasteriser one full-screen blend costs as much as the whole HUD.
  engine::Color veil() const { return cover_.colour; }
  void Require(std::string_view text) { fonts_.Require(text); }

  void BeginFrame(int width, int height, float deltaSeconds);
  // The player's text size (the UI layout's text scale), for the texts drawn from now on.
  void SetTextScale(float scale) { textScale_ = std::max(1.f, scale); }
  // The canvases, bottom first, as Prepare saw them.
  void DrawCanvases(const std::vector<engine::ui::CanvasDrawList>& canvases);
  // World texts over the 3D view and under the UI, facing the camera.
  void DrawWorldTexts(const engine::RenderScene& scene);

  // A full-screen dimmer with a caption and a close button; returns the close button's rect
  // in engine pixels (y up) so the front end can hit-test clicks.
  engine::ui::Rect DrawAdOverlay(const std::string& caption, glm::vec2 pointer, bool pressed);
  // A panel of two-column rows (what, how) with a title.
  void DrawHelp(const std::string& title,
                const std::vector<std::pair<std::string, std::string>>& rows);

  void Render();

  // The scale the overlays use: 1 at 720 pixels of height.
  float overlayScale() const;

 private:
  // A text's box on screen in ImGui coordinates: top-left corner and unit axes (x right
  // along the text, y down across the lines).
  struct Frame {
    glm::vec2 topLeft{0.f};
    glm::vec2 ex{1.f, 0.f};
    glm::vec2 ey{0.f, 1.f};
    float width = 0, height = 0;
  };
  struct TextStyle {
    float pixelSize = 14;
    float lineSpacing = 1;
    engine::ui::TextAnchor alignment = engine::ui::TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    bool bestFit = false;
    int bestFitMin = 10, bestFitMax = 40;
    float scale = 1;  // pixels per canvas unit, for best fit
    engine::ui::FontStyle fontStyle = engine::ui::FontStyle::Normal;
    // Corner colours bottom-left, top-left, top-right, bottom-right (gradients).
    engine::Color corners[4] = {engine::colors::white, engine::colors::white, engine::colors::white,
                                engine::colors::white};
  };

  glm::vec2 ToImGui(glm::vec2 engine) const { return {engine.x, height_ - engine.y}; }
  void DrawImage(ImDrawList& dl, const engine::ui::DrawItem& item, engine::ui::SelectionState state,
                 bool selectable);
  void DrawRadial(ImDrawList& dl, const engine::ui::DrawItem& item, const engine::Color& colour);
  void DrawStateCue(ImDrawList& dl, const engine::ui::DrawItem& item,
                    engine::ui::SelectionState state);
  void DrawText(ImDrawList& dl, std::string_view text, const Frame& frame, const TextStyle& style);
  Frame FrameOf(const engine::ui::DrawItem& item) const;
  void FillRect(ImDrawList& dl, glm::vec2 min, glm::vec2 max, const engine::Color& colour,
                float rounding = 0.f);

  struct Cover {
    std::size_t canvas = 0, item = 0;
    engine::Color colour{0.f, 0.f, 0.f, 0.f};
  };
  Cover FindCover(const std::vector<engine::ui::CanvasDrawList>& canvases, int width,
                  int height) const;
  // Lays the veil over everything already in the list.
  static void TintBeneath(ImDrawList& dl, const engine::Color& veil);

  FontAtlas fonts_;
  Cover cover_;
  PictureTextures pictures_;
  bool contextMade_ = false;
  std::unique_ptr<DrawDataPass> pass_;
  float width_ = 1280, height_ = 720;
  float textScale_ = 1.f;
};

}  // namespace app
