// engine/ui: the UI, a retained tree of scene objects under canvases, laid
// out in screen pixels from the bottom-left corner and drawn over the 3D.
//
// - RectTransform places a widget in its parent's rect (anchors, pivot,
//   anchored position, size delta; rotation and scale from the Transform).
// - Canvas (with CanvasScaler and CanvasGroup) roots a tree and draws it in
//   hierarchy order; nested canvases with their own order draw apart.
// - Widgets: Text, UiImage, RawImage, Button, Toggle, Slider, Scrollbar,
//   Dropdown, ScrollRect (clipped by a RectMask), InputField, UiTextMesh
//   (3D text in a canvas, in front of its siblings when toward the viewer), and the
//   vertical, horizontal and grid layout groups. UiBuilder makes them with
//   their usual parts, UiSprites gives them a default look, UiCloner copies
//   a tree of them (a dropdown's list from its template).
// - EventSystem routes the pointer to the topmost raycast target, honours
//   RaycastFilter components and tells the 3D controls whether the pointer
//   is over the UI. A UiInputSource feeds it from the devices.
// - TextEngine shapes text with HarfBuzz (SDL2_ttf, Noto Sans and Noto Sans
//   Thai, each standing in for the other), breaks Thai words with libthai,
//   fits texts to their boxes and keeps their pictures.
//
// This system owns the screen size, the event system and the text engine.
// Each frame, at the start, it lays the trees out and routes the input; the
// renderer then draws the canvases after the 3D, laid out again, through the UI overlay
// (UiDrawList built on the CPU, UiRenderer: textured quads tinted by their
// colour, clipped by scissor).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/vec.h"
#include "engine/ui/event_system.h"
#include "engine/core/rect.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_input_source.h"

namespace engine {

class Canvas;
class UiRenderer;
class Graphic;
class SceneObject;

// What one canvas draws, in drawing order, with the clip and group opacity
// each widget gets from above.
struct UiLayer {
  struct Item {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool clipped = false;
    Rect clip;
  };
  Canvas* canvas = nullptr;
  std::vector<Item> items;
};

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  // The engine's UI system, added on first use.
  static UiSystem& Of(Engine& engine);

  // Counts changes of rect settings anywhere and of the screen's size:
  // rects computed before a change are computed again after it.
  std::uint64_t layoutGeneration() const;
  void LayoutChanged() { ++layoutGeneration_; }

  EventSystem& events() { return events_; }
  TextEngine& text();

  // Arranges layout groups and writes every widget's place into its
  // Transform, parents first.
  void UpdateLayout();
  // Canvases in drawing order (lowest sorting order first).
  std::vector<UiLayer> Layers();
  // The topmost raycast target under a screen point, or null. Widgets under
  // a fully transparent CanvasGroup are not targets.
  SceneObject* Raycast(Vec2 screen);

  UiInputSource* inputSource() const { return input_.get(); }
  void SetInputSource(std::unique_ptr<UiInputSource> source) { input_ = std::move(source); }

  // Draws over the renderer's frame from the first frame it sees one, lays
  // the trees out, then routes this frame's input.
  void BeginFrame() override;

 private:
  void LayoutTree(SceneObject& object, const Rect& rect);
  void Collect(SceneObject& object, std::vector<UiLayer>& layers, std::size_t layer, float alpha, bool clipped,
               Rect clip);

  std::uint64_t layoutGeneration_ = 1;
  EventSystem events_{*this};
  std::unique_ptr<TextEngine> text_;
  std::unique_ptr<UiInputSource> input_;
  std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace engine
