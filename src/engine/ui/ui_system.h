// The UI: a retained tree of scene objects under canvases, laid out in
// screen pixels from the bottom-left corner and drawn over the 3D view.
//
// - RectTransform places a widget in its parent's rect (anchors, pivot,
//   anchored position, size delta; rotation and scale from the Transform).
// - Canvas (with CanvasScaler and CanvasGroup) roots a tree and draws it in
//   hierarchy order; nested canvases with their own order draw apart.
// - Widgets: Text, UiImage, RawImage, Button, Toggle, Slider, Scrollbar,
//   Dropdown, ScrollRect (with RectMask), InputField, and the vertical,
//   horizontal and grid layout groups.
// - EventSystem routes the pointer to the topmost raycast target, honours
//   RaycastFilter components and tells the 3D controls whether the pointer
//   is over the UI.
// - TextEngine shapes text with HarfBuzz (SDL2_ttf), breaks Thai with
//   libthai, fits texts to their boxes and keeps their pictures.
//
// This system owns the screen size, the event system and the text engine.
// Each frame it lays the trees out before the input is routed; the
// renderer draws the canvases after the 3D through its UI overlay
// (UiRenderer: textured quads, tinted, clipped by scissor).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/vec.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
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

  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) {
    if (size != screenSize_) ++layoutGeneration_;
    screenSize_ = size;
  }
  // Counts changes of rect settings anywhere: rects computed before a
  // change are computed again after it.
  std::uint64_t layoutGeneration() const { return layoutGeneration_; }
  void LayoutChanged() { ++layoutGeneration_; }

  EventSystem& events() { return events_; }
  TextEngine& text();

  // Arranges layout groups and writes every widget's place into its
  // Transform, parents first.
  void UpdateLayout();
  // Canvases in drawing order (lowest sorting order first).
  std::vector<UiLayer> Layers();
  // The topmost raycast target under a screen point, or null.
  SceneObject* Raycast(Vec2 screen);

  UiInputSource* inputSource() const { return input_.get(); }
  void SetInputSource(std::unique_ptr<UiInputSource> source) { input_ = std::move(source); }

  // Takes the screen size from the renderer (and draws over it from then
  // on), lays the trees out, then routes this frame's input.
  void BeginFrame() override;

 private:
  void LayoutTree(SceneObject& object, const Rect& rect);
  void Collect(SceneObject& object, std::vector<UiLayer>& layers, std::size_t layer, float alpha, bool clipped,
               Rect clip);

  Vec2 screenSize_{1280, 720};
  std::uint64_t layoutGeneration_ = 1;
  EventSystem events_{*this};
  std::unique_ptr<TextEngine> text_;
  std::unique_ptr<UiInputSource> input_;
  std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace engine
