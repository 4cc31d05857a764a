/*
 * Turns canvas items, world labels and two overlays into Dear ImGui vertices and hands them to a
 * DrawDataPass. Prepare gathers characters and looks for a flat full-screen layer, BeginFrame
 * rebuilds the font atlas if needed and fixes the frame's size, the draw calls fill ImGui's
 * background and foreground lists, and Render submits them. The layer found, kept in cover_ as
 * canvas and item indexes, lets DrawCanvases skip or tint what lies under it, so both calls must
 * get the same lists. World texts share the background list with the canvases and must be drawn
 * first, to lie beneath them and take the tint.
 */
#include "app/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <imgui.h>

#include "app/ForeignLeakGuard.h"
#include "app/TextLayout.h"
#include "engine/render/Camera.h"

namespace app {

namespace {

using engine::Color;
using engine::ui::SelectionState;

ImU32 ToU32(const Color& c) {
  const auto byte = [](float v) {
    return static_cast<unsigned>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
  };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

ImVec2 Im(glm::vec2 v) { return {v.x, v.y}; }

// Moves a colour 60% of the way to its own brightness and leaves alpha alone, so disabled widgets
// keep a trace of their hue. Pure red has grey 0.3 and becomes (0.58, 0.18, 0.18).
Color Greyed(Color c) {
  const float grey = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
  return {glm::mix(c.r, grey, 0.6f), glm::mix(c.g, grey, 0.6f), glm::mix(c.b, grey, 0.6f), c.a};
}

// Case-insensitive on one side only: the haystack is lowered, the needle is compared as given, so
// needles must be written in lower case. An empty needle matches any haystack, an empty haystack
// matches no other needle.
bool Contains(std::string_view haystack, std::string_view needle) {
  if (needle.size() > haystack.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < needle.size() && same; ++j)
      same = std::tolower(static_cast<unsigned char>(haystack[i + j])) == needle[j];
    if (same) return true;
  }
  return false;
}

// Sprites drawn as discs: their outlines (the ring of a focus frame, the cue of a held
// button) follow the disc, not the rect.
bool IsRoundSprite(std::string_view sprite) {
  return Contains(sprite, "knob") || Contains(sprite, "circle") || Contains(sprite, "round") ||
         Contains(sprite, "dot");
}

// Points round the ellipse inscribed in a quad given by its top-left corner and its two
// edges, shrunk by `inset` pixels.
std::vector<ImVec2> EllipseIn(glm::vec2 tl, glm::vec2 tr, glm::vec2 bl, float inset) {
  const float w = glm::length(tr - tl), h = glm::length(bl - tl);
  std::vector<ImVec2> points;
  // A collapsed quad has no axes to divide by; the empty result makes AddPolyline draw nothing.
  if (w <= 0.f || h <= 0.f) return points;
  const glm::vec2 ex = (tr - tl) / w, ey = (bl - tl) / h;
  const glm::vec2 c = tl + ex * (w * 0.5f) + ey * (h * 0.5f);
  // The inset may exceed half of a tiny quad, so the radii stop at one pixel instead of turning
  // negative and mirroring the ellipse.
  const float rx = std::max(w * 0.5f - inset, 1.f), ry = std::max(h * 0.5f - inset, 1.f);
  // One point for every two pixels of the longer side, within limits: 100 pixels give 50 points,
  // anything under 48 gets 24 and anything over 192 gets 96.
  const int n = std::clamp(static_cast<int>(std::max(w, h) * 0.5f), 24, 96);
  for (int i = 0; i < n; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    points.push_back(ImVec2(c.x + ex.x * std::cos(a) * rx + ey.x * std::sin(a) * ry,
                            c.y + ex.y * std::cos(a) * rx + ey.y * std::sin(a) * ry));
  }
  return points;
}

// Points of the unit square's edge where a ray from `centre` at `angle` leaves it.
glm::vec2 SquareExit(glm::vec2 centre, float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  float t = 1e9f;
  // The small threshold matters for pivots on an edge. Along the bottom edge, sin(pi) in floats is
  // a tiny negative number; without the threshold the bottom side would count as hit at distance 0
  // and the point would collapse onto the pivot.
  if (d.x > 1e-6f) t = std::min(t, (1.f - centre.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.f - centre.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
  return centre + d * t;
}

// RenderText drops glyphs outside its clip rectangle. DrawText emits glyphs in the frame's local
// coordinates and moves them to the screen afterwards, so a real screen rectangle would reject the
// wrong ones.
const ImVec4 kNoClip(-1e6f, -1e6f, 1e6f, 1e6f);

}  // namespace

UiRenderer::~UiRenderer() {
  pass_.reset();  // its GL objects go while the context is still current
  // Init may never have run, and then there is no context to destroy.
  if (contextMade_) ImGui::DestroyContext();
}

// Returns false if the draw pass cannot be set up, and also if the font failed to load. In the
// second case the rest has still been set up, because the load result is held back until the end.
bool UiRenderer::Init(const std::optional<FontAtlas::FontFile>& font,
                      const engine::ResourceStore& resources) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  contextMade_ = true;
  ImGuiIO& io = ImGui::GetIO();
  // With null names ImGui writes no settings or log file of its own.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  const bool loaded = fonts_.Load(font, &resources);
  // Printable ASCII, then the printable upper half of Latin-1.
  fonts_.RequireRange(0x20, 0x7E);
  fonts_.RequireRange(0xA0, 0xFF);
  fonts_.RequireRange(0x400, 0x45F);    // Cyrillic
  fonts_.RequireRange(0x2010, 0x2027);  // dashes, quotes, ellipsis
  fonts_.RequireRange(0x2190, 0x2193);  // arrows (the help overlay)
  fonts_.Require("×·•€₽¥→←↑↓✓");
  for (const std::string& file : resources.List("Localization")) {
    if (!file.ends_with(".txt")) continue;
    // The whole file goes in as text, keys and markup included; that costs little and needs no
    // parser. A file that cannot be read is passed over.
    if (const auto text = resources.LoadBytes("Localization/" + file)) fonts_.Require(*text);
  }
  // The atlas has to be built before UploadFonts below can send its texture.
  fonts_.RebuildIfNeeded(*io.Fonts);
  pass_ = std::make_unique<DrawDataPass>();
  if (!pass_->Init()) return false;
  pass_->UploadFonts(*io.Fonts);
  return loaded;
}

void UiRenderer::RecreateGpuObjects() {
  // The context that held the pass's programs, buffers and font texture is gone: the pass is
  // made again in the new one.
  if (!pass_) return;
  const ForeignLeakGuard guard;
  // Deleting names the new context never made is ignored by GL, so the old pass may go.
  pass_.reset();
  // ImGui's context and the atlas live in ordinary memory and outlast the GL context, so uploading
  // the font texture again is enough and no glyph is collected anew.
  pass_ = std::make_unique<DrawDataPass>();
  if (pass_->Init()) pass_->UploadFonts(*ImGui::GetIO().Fonts);
}

void UiRenderer::Prepare(const std::vector<engine::ui::CanvasDrawList>& canvases,
                         const engine::RenderScene& scene, int width, int height) {
  // Require may leave the atlas due for a rebuild; that is carried out in BeginFrame, before the
  // ImGui frame opens.
  for (const auto& canvas : canvases)
    for (const auto& item : canvas.items)
      if (item.text) fonts_.Require(item.text->text);
  for (const auto& text : scene.texts) fonts_.Require(text.text);
  // The size comes in as arguments because width_ and height_ still hold the previous frame's
  // values until BeginFrame.
  cover_ = FindCover(canvases, width, height);
}

// Walks canvases and items from last to first, the reverse of drawing order, so the first match is
// the top-most layer. Layers further down need no search: the match is drawn over them anyway.
UiRenderer::Cover UiRenderer::FindCover(const std::vector<engine::ui::CanvasDrawList>& canvases,
                                        int width, int height) const {
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  // Testing and then decrementing lets an unsigned index run down to 0 without wrapping; an empty
  // list skips the loop.
  for (std::size_t c = canvases.size(); c-- > 0;) {
    const auto& items = canvases[c].items;
    for (std::size_t i = items.size(); i-- > 0;) {
      const engine::ui::DrawItem& item = items[i];
      // A flat rectangle only: no text, no shape from a sprite's name, no radial fill, no state
      // cue or greying of a widget, one colour at all four corners.
      if (item.text || item.vertices.size() != 4 || item.selection) continue;
      if (item.image &&
          (!item.image->sprite.empty() || item.image->type == engine::ui::Image::Type::Filled))
        continue;
      const Color colour = item.vertices[0].color;
      // An alpha of 0.002 is about half of one 8-bit step, so a layer this faint is as good as
      // absent and must not end the search.
      bool flat = colour.a > 0.002f;
      for (const auto& v : item.vertices) flat = flat && v.color == colour;
      if (!flat) continue;
      // Square to the screen and over all of it.
      const auto& k = item.corners;
      // Corners run bottom-left, top-left, top-right, bottom-right. The four tests ask for upright
      // left and right edges and level top and bottom ones, which rules out rotated layers whose
      // bounding rectangle would still cover the screen.
      const bool square = std::abs(k[0].x - k[1].x) < 0.01f && std::abs(k[2].x - k[3].x) < 0.01f &&
                          std::abs(k[1].y - k[2].y) < 0.01f && std::abs(k[0].y - k[3].y) < 0.01f;
      const engine::ui::Rect& r = item.screenRect;
      if (!square || r.x > 0.f || r.y > 0.f || r.x + r.width < w || r.y + r.height < h) continue;
      Cover cover{c, i, colour};
      // Snaps a nearly opaque layer to exactly 1, since DrawCanvases and DrawWorldTexts decide by
      // comparing with 1 whether to skip what is beneath.
      if (cover.colour.a >= 0.999f) cover.colour.a = 1.f;
      return cover;
    }
  }
  // The default Cover has alpha 0, which stands for no layer; its zero indexes mean nothing then.
  return {};
}

// Blends the veil into vertex colours instead of drawing it over them: a channel of 200 under
// black at alpha 0.5 becomes 100. Vertex alpha stays as it was. For solid colours this equals a
// blend on top, provided the picture behind is tinted likewise, which is why the 3D pass takes
// veil() too. It changes the entire list, so it must run before anything above the layer is added.
void UiRenderer::TintBeneath(ImDrawList& dl, const Color& veil) {
  const auto mix = [&](ImU32 col, int shift, float to) {
    const float v = static_cast<float>((col >> shift) & 0xFF) / 255.f;
    const float out = v + (to - v) * veil.a;
    return static_cast<ImU32>(std::clamp(out, 0.f, 1.f) * 255.f + 0.5f) << shift;
  };
  for (ImDrawVert& v : dl.VtxBuffer)
    v.col = mix(v.col, IM_COL32_R_SHIFT, veil.r) | mix(v.col, IM_COL32_G_SHIFT, veil.g) |
            mix(v.col, IM_COL32_B_SHIFT, veil.b) | (v.col & IM_COL32_A_MASK);
}

// A height of 1080 gives 1.5; from 360 pixels down the scale stays at 0.5 so that overlay text
// does not shrink further.
float UiRenderer::overlayScale() const { return std::max(0.5f, height_ / 720.f); }

void UiRenderer::BeginFrame(int width, int height, float deltaSeconds) {
  pictures_.Collect();
  ImGuiIO& io = ImGui::GetIO();
  // ImGui locks the atlas between NewFrame and Render, so a rebuild has to happen here, and the
  // texture must be uploaded again to match the new glyph positions.
  if (fonts_.needsRebuild()) {
    fonts_.RebuildIfNeeded(*io.Fonts);
    if (pass_) pass_->UploadFonts(*io.Fonts);
  }
  // A minimised window can report 0; at least one pixel keeps the later divisions and scales
  // meaningful.
  width_ = static_cast<float>(std::max(1, width));
  height_ = static_cast<float>(std::max(1, height));
  io.DisplaySize = ImVec2(width_, height_);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui asserts on a time step that is not positive, which two frames on the same clock tick
  // would give.
  io.DeltaTime = std::max(deltaSeconds, 1e-4f);
  ImGui::NewFrame();
}

void UiRenderer::Render() {
  // Closes the ImGui frame and completes the draw data read below; nothing may be added to the
  // lists after this.
  ImGui::Render();
  const ForeignLeakGuard guard;  // as for the 3D draws: the driver's lazy set-up
  if (pass_)
    pass_->Render(*ImGui::GetDrawData(), static_cast<int>(width_), static_cast<int>(height_));
}

// Takes ImGui coordinates, y down, with min as the top-left corner; callers holding engine pixels
// convert first.
void UiRenderer::FillRect(ImDrawList& dl, glm::vec2 min, glm::vec2 max, const Color& colour,
                          float rounding) {
  dl.AddRectFilled(Im(min), Im(max), ToU32(colour), rounding);
}

// Derives the text box from three corners, so rotation and scale are already in it. The axes are
// unit length, which lets DrawText lay out in pixels.
UiRenderer::Frame UiRenderer::FrameOf(const engine::ui::DrawItem& item) const {
  Frame f;
  const glm::vec2 bl = ToImGui(item.corners[0]), tl = ToImGui(item.corners[1]),
                  tr = ToImGui(item.corners[2]);
  f.topLeft = tl;
  f.width = glm::length(tr - tl);
  f.height = glm::length(bl - tl);
  const float angle = glm::radians(-item.rotation);  // y flips, so the turn does too
  // A box with no width has no direction of its own, so the item's rotation supplies it. The y
  // axis falls back to the perpendicular of x: (1, 0) gives (0, 1), downwards on screen.
  f.ex = f.width > 1e-4f ? (tr - tl) / f.width : glm::vec2(std::cos(angle), std::sin(angle));
  f.ey = f.height > 1e-4f ? (bl - tl) / f.height : glm::vec2(-f.ex.y, f.ex.x);
  return f;
}

// ---- Canvases -------------------------------------------------------------------------------

void UiRenderer::DrawCanvases(const std::vector<engine::ui::CanvasDrawList>& canvases) {
  // The background list is drawn before the foreground list used by the overlays, so those end up
  // on top whatever the order of calls.
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  const bool veiled = cover_.colour.a > 0.f;
  for (std::size_t c = 0; c < canvases.size(); ++c) {
    const auto& canvas = canvases[c];
    for (std::size_t i = 0; i < canvas.items.size(); ++i) {
      const auto& item = canvas.items[i];
      // Compares positions in drawing order: an earlier canvas, or the same canvas and an earlier
      // item.
      const bool beneath = veiled && (c < cover_.canvas || (c == cover_.canvas && i < cover_.item));
      // Under an opaque layer nothing shows; under a translucent one the tint is laid on
      // what was drawn so far, in place of the layer.
      if (beneath && cover_.colour.a >= 1.f) continue;
      // The layer itself is not filled. An opaque one can be left out because its colour is passed
      // on through veil().
      if (veiled && c == cover_.canvas && i == cover_.item) {
        if (cover_.colour.a < 1.f) TintBeneath(dl, cover_.colour);
        continue;
      }
      // The item's colour alone does not settle visibility: vertices carry their own colours, so
      // items that have them go on.
      if (item.color.a <= 0.002f && item.vertices.empty()) continue;
      const bool selectable = item.selection.has_value();
      const SelectionState state = item.selection.value_or(SelectionState::Normal);
      if (item.text) {
        const engine::ui::TextLook& t = *item.text;
        TextStyle style;
        // Font sizes are in canvas units and become pixels here. The best-fit limits below stay in
        // canvas units, as DrawText multiplies the size it finds by the scale.
        style.pixelSize = static_cast<float>(t.fontSize) * item.scale;
        style.lineSpacing = t.lineSpacing;
        style.alignment = t.alignment;
        style.wrap = t.horizontalOverflow == engine::ui::HorizontalWrapMode::Wrap;
        style.truncate = t.verticalOverflow == engine::ui::VerticalWrapMode::Truncate;
        style.bestFit = t.bestFit;
        style.bestFitMin = t.resizeTextMinSize;
        style.bestFitMax = t.resizeTextMaxSize;
        style.scale = item.scale;
        style.fontStyle = t.fontStyle;
        // Per-corner colours apply when the item has exactly one quad; otherwise the four corners
        // share the item's colour.
        for (std::size_t k = 0; k < 4; ++k)
          style.corners[k] = item.vertices.size() == 4 ? item.vertices[k].color : item.color;
        if (selectable && state == SelectionState::Disabled)
          for (Color& corner : style.corners) corner = Greyed(corner);
        DrawText(dl, t.text, FrameOf(item), style);
      } else {
        DrawImage(dl, item, state, selectable);
      }
      // Comes after the item so that the outline is not covered by its fill.
      if (selectable) DrawStateCue(dl, item, state);
    }
  }
}

// Tries the most specific form first: a real picture, then a radial fill, then quads whose shape
// is chosen from the sprite's name.
void UiRenderer::DrawImage(ImDrawList& dl, const engine::ui::DrawItem& item, SelectionState state,
                           bool selectable) {
  const engine::ui::ImageLook* image = item.image ? &*item.image : nullptr;
  const bool disabled = selectable && state == SelectionState::Disabled;
  if (image && image->picture && item.vertices.size() >= 4) {
    // A texture of 0 means there is none to draw; control then falls through to the shapes below.
    if (const std::uint32_t texture = pictures_.TextureOf(image->picture)) {
      const auto& v = item.vertices;
      const engine::Color tint = disabled ? Greyed(item.color) : item.color;
      // Vertices run bottom-left, top-left, top-right, bottom-right; the picture's rows run from
      // the top.
      dl.AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)),
                      Im(ToImGui(v[1].position)), Im(ToImGui(v[2].position)),
                      Im(ToImGui(v[3].position)), Im(ToImGui(v[0].position)), ImVec2(0.f, 0.f),
                      ImVec2(1.f, 0.f), ImVec2(1.f, 1.f), ImVec2(0.f, 1.f), ToU32(tint));
      return;
    }
  }
  // Horizontal and vertical fills carry on to the quad loop and are drawn from their vertices; the
  // other methods need a fan around a pivot.
  if (image && image->type == engine::ui::Image::Type::Filled &&
      image->fillMethod != engine::ui::Image::FillMethod::Horizontal &&
      image->fillMethod != engine::ui::Image::FillMethod::Vertical) {
    DrawRadial(dl, item, disabled ? Greyed(item.color) : item.color);
    return;
  }
  const auto& v = item.vertices;
  // Takes vertices in whole groups of four; an incomplete group at the end is ignored and an empty
  // list draws nothing.
  for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
    Color colours[4];
    bool uniform = true;
    for (std::size_t i = 0; i < 4; ++i) {
      colours[i] = disabled ? Greyed(v[q + i].color) : v[q + i].color;
      // The ring, disc and panel shapes take a single colour, so a quad with differing corners
      // goes to the plain quad at the end, which can show a gradient.
      uniform = uniform && colours[i] == colours[0];
    }
    if (uniform && colours[0].a <= 0.002f) continue;
    const glm::vec2 bl = ToImGui(v[q].position), tl = ToImGui(v[q + 1].position),
                    tr = ToImGui(v[q + 2].position), br = ToImGui(v[q + 3].position);
    const std::string_view sprite = image ? std::string_view(image->sprite) : std::string_view();
    const float w = glm::length(tr - tl), h = glm::length(bl - tl);
    // Sprites are not shipped as pictures: a named sprite is drawn as the shape its name
    // suggests (round knobs and dots), otherwise a panel with softened corners; a flat colour
    // (no sprite) stays a sharp rectangle, as backgrounds and bars expect.
    if (uniform && Contains(sprite, "ring") && w > 2 && h > 2) {
      // An outline of the ellipse in the rect: the focus frame around a round button.
      const float thickness = std::max(1.f, 5.f * item.scale);
      // The stroke is centred on its path, so insetting by half the thickness keeps its outer edge
      // inside the rect.
      const std::vector<ImVec2> ring = EllipseIn(tl, tr, bl, thickness * 0.5f);
      dl.AddPolyline(ring.data(), static_cast<int>(ring.size()), ToU32(colours[0]),
                     ImDrawFlags_Closed, thickness);
      continue;
    }
    if (uniform && !sprite.empty() && w > 2 && h > 2) {
      const glm::vec2 ex = (tr - tl) / w, ey = (bl - tl) / h;
      std::vector<ImVec2> points;
      const bool round = IsRoundSprite(sprite);
      if (round) {
        const glm::vec2 c = tl + ex * (w * 0.5f) + ey * (h * 0.5f);
        const int n = std::clamp(static_cast<int>(std::max(w, h) * 0.5f), 12, 64);
        for (int i = 0; i < n; ++i) {
          const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
          points.push_back(Im(c + ex * (std::cos(a) * w * 0.5f) + ey * (std::sin(a) * h * 0.5f)));
        }
      } else {
        // The radius is at most a quarter of the shorter side, so small panels keep straight
        // edges: 200 by 20 pixels at scale 1 gives min(8, 50, 5) = 5.
        const float r = std::min({8.f * item.scale, w * 0.25f, h * 0.25f});
        // Arc centres in local pixels, y down: top-right, bottom-right, bottom-left, top-left. The
        // order must match the angles below.
        const glm::vec2 centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
        for (int corner = 0; corner < 4; ++corner) {
          for (int s = 0; s <= 4; ++s) {
            // Each corner spans a quarter turn in five points. Corner 0 runs from -90 degrees (up)
            // to 0 (right), corner 3 from 180 to 270, so the 20 points go clockwise on screen, as
            // ImGui's anti-aliased convex fill expects.
            const float a = glm::half_pi<float>() *
                            (static_cast<float>(corner) - 1.f + static_cast<float>(s) / 4.f);
            const glm::vec2 local = centres[corner] + glm::vec2(std::cos(a), std::sin(a)) * r;
            points.push_back(Im(tl + ex * local.x + ey * local.y));
          }
        }
      }
      dl.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), ToU32(colours[0]));
      continue;
    }
    // Solid shapes sample the white pixel of the font atlas, so they share a texture with the text
    // and need no switch between draws.
    const ImVec2 uv = ImGui::GetIO().Fonts->TexUvWhitePixel;
    // The reservation must equal what is written below: two triangles, six indexes, four vertices.
    dl.PrimReserve(6, 4);
    // Read after PrimReserve, which may restart the numbering, and before the vertex writes, which
    // advance it.
    const ImDrawIdx base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
    dl.PrimWriteIdx(base);
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
    dl.PrimWriteIdx(base);
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 3));
    dl.PrimWriteVtx(Im(bl), uv, ToU32(colours[0]));
    dl.PrimWriteVtx(Im(tl), uv, ToU32(colours[1]));
    dl.PrimWriteVtx(Im(tr), uv, ToU32(colours[2]));
    dl.PrimWriteVtx(Im(br), uv, ToU32(colours[3]));
  }
}

// Builds a triangle fan in a unit square with y up, then maps it onto the item's corners. The
// caller must make sure the item has an image. For example, Radial360 from the bottom, clockwise,
// at 0.25 starts at -90 degrees and sweeps -90, filling the bottom-left quarter.
void UiRenderer::DrawRadial(ImDrawList& dl, const engine::ui::DrawItem& item, const Color& colour) {
  const engine::ui::ImageLook& image = *item.image;
  const float amount = image.fillAmount;
  if (amount <= 0.f || colour.a <= 0.002f) return;
  using Method = engine::ui::Image::FillMethod;
  // Brings any origin into 0..3, negative ones too: -1 becomes 3. The tables below are indexed
  // with it.
  const int origin = ((image.fillOrigin % 4) + 4) % 4;
  const float pi = glm::pi<float>();
  glm::vec2 centre(0.5f);
  float start = 0, range = 2 * pi;
  if (image.fillMethod == Method::Radial360) {
    // Origins bottom, right, top, left: where the sweep begins.
    const float starts[4] = {-pi / 2, 0, pi / 2, pi};
    start = starts[origin];
  } else if (image.fillMethod == Method::Radial180) {
    // The pivot sits on the middle of the origin's edge and sweeps over the half beyond it.
    const glm::vec2 centres[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    const float inward[4] = {pi / 2, pi, -pi / 2, 0};
    centre = centres[origin];
    range = pi;
    // The inward angle points straight into the square from the pivot; the sweep begins a quarter
    // turn to one side and crosses to the other. From the bottom edge, clockwise, it runs from 180
    // degrees down to 0.
    start = inward[origin] + (image.fillClockwise ? pi / 2 : -pi / 2);
  } else {
    // The pivot sits on a corner: bottom-left, top-left, top-right, bottom-right.
    const glm::vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float inward[4] = {pi / 4, -pi / 4, -3 * pi / 4, 3 * pi / 4};
    centre = centres[origin];
    range = pi / 2;
    // The same idea with an eighth of a turn: bottom-left, clockwise, starts at 45 + 45 = 90
    // degrees, along the left edge, and ends at 0, along the bottom.
    start = inward[origin] + (image.fillClockwise ? pi / 4 : -pi / 4);
  }
  // Angles grow anticlockwise while y points up, hence the negative sign for clockwise.
  const float sweep = range * amount * (image.fillClockwise ? -1.f : 1.f);
  const glm::vec2 bl = item.corners[0], tl = item.corners[1], br = item.corners[3];
  // Three corners are enough to place any point, since the edges leaving bottom-left span the
  // whole quad, rotated or not. The y flip comes last.
  const auto at = [&](glm::vec2 uv) {
    return Im(ToImGui(bl + (br - bl) * uv.x + (tl - bl) * uv.y));
  };
  // Slices of at most 4 degrees keep the fan close to the square's corners. A sweep of 90 degrees
  // takes 23 steps: 25 vertices and 69 indexes.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / glm::radians(4.f))));
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  const ImU32 col = ToU32(colour);
  dl.PrimReserve(steps * 3, steps + 2);
  const auto base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
  dl.PrimWriteVtx(at(centre), white, col);
  // The pivot comes first, at base; the rim points follow from base + 1 to base + 1 + steps, one
  // more than there are triangles.
  for (int i = 0; i <= steps; ++i) {
    const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
    dl.PrimWriteVtx(at(SquareExit(centre, a)), white, col);
  }
  for (int i = 0; i < steps; ++i) {
    dl.PrimWriteIdx(base);
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
    dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
  }
}

void UiRenderer::DrawStateCue(ImDrawList& dl, const engine::ui::DrawItem& item,
                              SelectionState state) {
  // The tint the model puts on a widget is subtle for hover; an outline makes each state
  // readable at a glance: light when the pointer is over it, dark while held.
  if (state != SelectionState::Highlighted && state != SelectionState::Pressed) return;
  const Color colour = state == SelectionState::Highlighted ? Color(1, 1, 1, 0.75f)
                                                            : Color(0.05f, 0.08f, 0.15f, 0.7f);
  const float thickness = std::max(1.5f, 2.5f * item.scale);
  if (item.image && IsRoundSprite(item.image->sprite)) {
    // A round button's outline is a ring, never a box around the disc.
    const glm::vec2 bl = ToImGui(item.corners[0]), tl = ToImGui(item.corners[1]),
                    tr = ToImGui(item.corners[2]);
    const std::vector<ImVec2> ring = EllipseIn(tl, tr, bl, thickness * 0.5f);
    dl.AddPolyline(ring.data(), static_cast<int>(ring.size()), ToU32(colour), ImDrawFlags_Closed,
                   thickness);
    return;
  }
  // The outline is centred on the item's real corners, so it turns with a rotated widget and half
  // of it lies outside.
  ImVec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = Im(ToImGui(item.corners[static_cast<std::size_t>(i)]));
  dl.AddPolyline(points, 4, ToU32(colour), ImDrawFlags_Closed, thickness);
}

// ---- Text -----------------------------------------------------------------------------------

void UiRenderer::DrawText(ImDrawList& dl, std::string_view text, const Frame& frame,
                          const TextStyle& style) {
  // Settles the size, breaks the text into lines, draws them upright in the frame's own
  // coordinates, then recolours and moves the new vertices onto the screen. Working on vertices is
  // what allows rotation, slant and gradients that ImGui's text call does not offer.
  if (text.empty()) return;
  bool visible = false;
  for (const Color& c : style.corners) visible = visible || c.a > 0.002f;
  if (!visible) return;
  float pixels = style.pixelSize;
  ImFont* font = fonts_.FontFor(pixels);
  if (!font) return;
  if (style.bestFit) {
    // A text that finds its own size may find a larger one, within the same rect.
    const int most = std::max(style.bestFitMin,
                              static_cast<int>(static_cast<float>(style.bestFitMax) * textScale_));
    // The upper limit grows with the player's text size: 40 at a scale of 1.25 allows 50. The
    // result is in canvas units, hence the multiplication after it.
    const int size = TextLayout::BestFit(*font, text, style.bestFitMin, most, style.scale,
                                         style.lineSpacing, frame.width, frame.height, style.wrap);
    pixels = static_cast<float>(size) * style.scale;
    font = fonts_.FontFor(pixels);
  } else if (textScale_ > 1.f) {
    pixels = TextLayout::GrownSize(*font, text, pixels, textScale_, style.lineSpacing, frame.width,
                                   frame.height, style.wrap);
    // The font is asked for again because the size has changed since the first lookup.
    font = fonts_.FontFor(pixels);
  }
  if (pixels < 1.f) return;
  auto lines = TextLayout::Lines(*font, pixels, text, style.wrap ? frame.width : 0.f);
  const float lineHeight = pixels * style.lineSpacing;
  if (style.truncate && lines.size() > 1) {
    // Only whole lines show; the first always does, so a tight rect still says something.
    const float room = (frame.height - pixels) / std::max(lineHeight, 1e-3f) + 1.001f;
    // Counts the first line by its height and the others by their spacing. With 20-pixel text in a
    // height of 50, 30 / 20 + 1.001 gives 2 lines; a height of 60 gives 3.001, where the extra
    // 0.001 keeps rounding from losing the third.
    const auto keep = static_cast<std::size_t>(std::max(1.f, std::floor(room)));
    if (lines.size() > keep) lines.resize(keep);
  }
  // The last line counts its own height and not the spacing after it, so centred and
  // bottom-aligned text sits true.
  const float total = lineHeight * static_cast<float>(lines.size() - 1) + pixels;
  const glm::vec2 anchor = engine::ui::AnchorFraction(style.alignment);
  // The anchor's y counts from the bottom: 1 puts the block at the top, 0 at the bottom. Text
  // taller than its frame gives a negative value and spills over the top unless anchored there.
  const float top = (1.f - anchor.y) * (frame.height - total);
  const bool bold = style.fontStyle == engine::ui::FontStyle::Bold ||
                    style.fontStyle == engine::ui::FontStyle::BoldAndItalic;
  const bool italic = style.fontStyle == engine::ui::FontStyle::Italic ||
                      style.fontStyle == engine::ui::FontStyle::BoldAndItalic;
  const float w = std::max(frame.width, 1e-3f), h = std::max(frame.height, 1e-3f);
  const bool gradient =
      !(style.corners[0] == style.corners[1] && style.corners[1] == style.corners[2] &&
        style.corners[2] == style.corners[3]);
  const ImU32 flat = ToU32(style.corners[0]);

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    if (line.text.empty()) continue;
    const float lx = anchor.x * (frame.width - line.width);
    const float ly = top + lineHeight * static_cast<float>(i);
    // Marks where this line's vertices begin, so the loop below leaves alone those already moved
    // to the screen.
    const int first = dl.VtxBuffer.Size;
    const char* b = line.text.data();
    const char* e = b + line.text.size();
    font->RenderText(&dl, pixels, ImVec2(lx, ly), IM_COL32_WHITE, kNoClip, b, e);
    // Without a bold face, a second pass a hair to the right thickens the strokes.
    if (bold)
      font->RenderText(&dl, pixels, ImVec2(lx + std::max(1.f, pixels * 0.05f), ly), IM_COL32_WHITE,
                       kNoClip, b, e);
    for (int k = first; k < dl.VtxBuffer.Size; ++k) {
      ImDrawVert& vert = dl.VtxBuffer[k];
      float x = vert.pos.x, y = vert.pos.y;
      // Slants around the line's lower edge: the bottom stays put and the top of a 20-pixel line
      // moves 4 pixels right. It must happen before the frame's rotation.
      if (italic) x += (ly + pixels - y) * 0.2f;
      if (gradient) {
        // The gradient spans the whole frame, not one line, so several lines share one run of
        // colour. Glyphs outside the frame take the colour of its edge.
        const float u = std::clamp(x / w, 0.f, 1.f), v = std::clamp(y / h, 0.f, 1.f);
        // corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; v runs downwards.
        const Color topColour = glm::mix(style.corners[1], style.corners[2], u);
        const Color bottomColour = glm::mix(style.corners[0], style.corners[3], u);
        vert.col = ToU32(glm::mix(topColour, bottomColour, v));
      } else {
        vert.col = flat;
      }
      const glm::vec2 screen = frame.topLeft + frame.ex * x + frame.ey * y;
      vert.pos = ImVec2(screen.x, screen.y);
    }
  }
}

void UiRenderer::DrawWorldTexts(const engine::RenderScene& scene) {
  const std::optional<engine::CameraView>& camera = scene.camera;
  // Under an opaque layer the labels would not be seen. Under a translucent one they are drawn in
  // full colour here and tinted later by DrawCanvases.
  if (!camera || scene.texts.empty() || cover_.colour.a >= 1.f) return;
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  // Keeps the tangent below finite and above zero.
  const float fov = glm::radians(std::clamp(camera->fieldOfView, 1e-3f, 179.f));
  // Pixels per world unit at distance 1. At a height of 720 and 60 degrees it is about 624, so
  // characters of size 0.5 at depth 10 come out about 31 pixels tall.
  const float focal = height_ * 0.5f / std::tan(fov * 0.5f);
  for (const auto& t : scene.texts) {
    const glm::vec3 p = camera->WorldToScreenPoint(t.position);
    // Points behind the camera or nearer than the near plane have no usable projection, and this
    // also keeps the division below off zero.
    if (p.z <= camera->nearClipPlane) continue;
    const float pixels = t.characterSize * focal / p.z;
    // Too small to read or so close it would cover the view: leave it out.
    if (pixels < 4.f || pixels > height_) continue;
    ImFont* font = fonts_.FontFor(pixels);
    if (!font) continue;
    const auto lines = TextLayout::Lines(*font, pixels, t.text, 0.f);
    float width = 0;
    for (const auto& l : lines) width = std::max(width, l.width);
    const float total = pixels * static_cast<float>(lines.size());
    const glm::vec2 anchor = engine::ui::AnchorFraction(t.anchor);
    Frame frame;
    // The frame is measured from the text itself, so its size is exact and the anchor can place it
    // around the projected point.
    frame.width = width;
    frame.height = total;
    const glm::vec2 at = ToImGui({p.x, p.y});
    // The anchor's y counts from the bottom and is flipped for a top-left corner. A centred anchor
    // moves the box back by half its width and height.
    frame.topLeft = {at.x - anchor.x * width, at.y - (1.f - anchor.y) * total};
    TextStyle style;
    style.pixelSize = pixels;
    style.alignment = t.anchor;
    style.wrap = false;
    style.truncate = false;
    // A dark copy behind keeps a label readable over bright water and sky.
    for (Color& c : style.corners) c = Color(0, 0, 0, t.color.a * 0.6f);
    Frame shadow = frame;
    shadow.topLeft += glm::vec2(std::max(1.f, pixels * 0.06f));
    DrawText(dl, t.text, shadow, style);
    for (Color& c : style.corners) c = t.color;
    DrawText(dl, t.text, frame, style);
  }
}

// ---- Overlays -------------------------------------------------------------------------------

engine::ui::Rect UiRenderer::DrawAdOverlay(const std::string& caption, glm::vec2 pointer,
                                           bool pressed) {
  // The atlas is rebuilt in BeginFrame, so a character first asked for here can appear from the
  // next frame on.
  Require(caption);
  ImDrawList& dl = *ImGui::GetForegroundDrawList();
  const float s = overlayScale();
  FillRect(dl, {0, 0}, {width_, height_}, Color(0.02f, 0.03f, 0.06f, 0.88f));
  // At 1280 by 720 the scale is 1 and the panel is 620 by 180, with its top-left corner at (330,
  // 270). Narrow windows shrink it to leave a margin of 20 scaled pixels on each side.
  const glm::vec2 panelSize(std::min(width_ - 40.f * s, 620.f * s), 180.f * s);
  const glm::vec2 panelMin((width_ - panelSize.x) * 0.5f, (height_ - panelSize.y) * 0.5f);
  FillRect(dl, panelMin, panelMin + panelSize, Color(0.12f, 0.18f, 0.3f, 1.f), 14.f * s);
  Frame frame;
  frame.topLeft = panelMin;
  frame.width = panelSize.x;
  frame.height = panelSize.y;
  TextStyle style;
  style.pixelSize = 34.f * s;
  style.alignment = engine::ui::TextAnchor::MiddleCenter;
  DrawText(dl, caption, frame, style);

  // The close button sits in the panel's own top-right corner: in the screen's corner it
  // covered the end of the purse. Engine pixels (y up) for the hit test.
  const float size = 56.f * s, inset = 12.f * s;
  // With those numbers the rect starts at x = 330 + 620 - 12 - 56 = 882 and y = 720 - 270 - 12 -
  // 56 = 382, y up. The pointer must be in the same engine pixels.
  const engine::ui::Rect close{panelMin.x + panelSize.x - inset - size,
                               height_ - panelMin.y - inset - size, size, size};
  const bool over = close.Contains(pointer);
  // The rect's top edge, y + height in engine pixels, becomes the smaller y in ImGui's, so this is
  // the corner to draw from.
  const glm::vec2 min = ToImGui({close.x, close.y + close.height});
  const Color fill = over && pressed ? Color(0.55f, 0.58f, 0.62f, 1)
                     : over          ? Color(0.95f, 0.95f, 0.97f, 1)
                                     : Color(0.8f, 0.82f, 0.86f, 1);
  // Rounding by half the size turns the square into a disc, while the hit test still uses the full
  // square.
  FillRect(dl, min, min + glm::vec2(size), fill, size * 0.5f);
  Frame x;
  x.topLeft = min;
  x.width = x.height = size;
  TextStyle xs;
  xs.pixelSize = 40.f * s;
  xs.alignment = engine::ui::TextAnchor::MiddleCenter;
  for (Color& c : xs.corners) c = Color(0.1f, 0.1f, 0.12f, 1);
  DrawText(dl, "×", x, xs);
  return close;
}

void UiRenderer::DrawHelp(const std::string& title,
                          const std::vector<std::pair<std::string, std::string>>& rows) {
  Require(title);
  for (const auto& [what, how] : rows) {
    Require(what);
    Require(how);
  }
  ImDrawList& dl = *ImGui::GetForegroundDrawList();
  const float s = overlayScale();
  const float text = 18.f * s, line = text * 1.45f, pad = 18.f * s;
  ImFont* font = fonts_.FontFor(text);
  if (!font) return;
  float left = 0, right = 0;
  for (const auto& [what, how] : rows) {
    // Headings take no part in the column widths, since they may run across both columns.
    if (how.empty()) continue;
    left = std::max(left, TextLayout::Width(*font, text, what));
    right = std::max(right, TextLayout::Width(*font, text, how));
  }
  const float gap = 24.f * s;
  // The title takes 42 scaled pixels and each row 26.1, so five rows at scale 1 make 36 + 42 +
  // 130.5 = 208.5 pixels with the padding.
  const glm::vec2 size(pad * 2 + left + gap + right,
                       pad * 2 + 30.f * s * 1.4f + line * static_cast<float>(rows.size()));
  const glm::vec2 min(20.f * s, 20.f * s);
  FillRect(dl, min, min + size, Color(0.03f, 0.05f, 0.1f, 0.86f), 10.f * s);
  TextStyle style;
  style.pixelSize = 30.f * s;
  style.wrap = false;
  Frame frame;
  frame.topLeft = min + glm::vec2(pad);
  frame.width = size.x - 2 * pad;
  frame.height = 30.f * s * 1.4f;
  DrawText(dl, title, frame, style);
  style.pixelSize = text;
  float y = frame.topLeft.y + frame.height;
  for (const auto& [what, how] : rows) {
    // A row with nothing to say on the right heads a group.
    const bool heading = how.empty();
    // A heading's frame spans both columns and the gap; an ordinary label keeps to the left
    // column. With wrapping off, each stays on its row.
    Frame a{{min.x + pad, y}, {1, 0}, {0, 1}, heading ? size.x - 2 * pad : left, line};
    style.fontStyle = heading ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal;
    for (Color& c : style.corners) c = heading ? engine::colors::white : Color(1.f, 0.85f, 0.4f, 1);
    DrawText(dl, what, a, style);
    style.fontStyle = engine::ui::FontStyle::Normal;
    Frame b{{min.x + pad + left + gap, y}, {1, 0}, {0, 1}, right, line};
    for (Color& c : style.corners) c = engine::colors::white;
    // For a heading this text is empty and DrawText returns at once, so headings need no separate
    // branch.
    DrawText(dl, how, b, style);
    y += line;
  }
}

}  // namespace app
