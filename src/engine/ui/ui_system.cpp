/*
 * Places the widget trees, flattens them into draw layers and finds the widget under a point.
 * Layout goes down from each root canvas, passing a parent's rect on to its children. Layers
 * collects the graphics in painting order, and Raycast walks that same list backwards, so whatever
 * is painted last is hit first. BeginFrame places the trees before it feeds the input, so the
 * pointer meets this frame's layout.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_text_mesh.h"

namespace engine {

namespace {
std::vector<Canvas*> RootCanvases(Engine& engine) {
  std::vector<Canvas*> out;
  for (Canvas* c : engine.FindComponents<Canvas>())
    if (c->isRootCanvas()) out.push_back(c);
  return out;
}

// Asks the enabled filters on the object and on its ancestors up to the root; a single refusal
// sends Raycast on to the widget beneath.
bool PassesFilters(SceneObject& object, Vec2 screen) {
  for (Transform* t = &object.transform(); t; t = t->parent())
    for (const auto& c : t->object().components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* f = dynamic_cast<RaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(screen)) return false;
    }
  return true;
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : EngineSystem(engine) {}

// Defined here, where UiRenderer is a complete type: the header only declares it, and its
// unique_ptr needs the full type to delete it.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(Engine& engine) {
  if (auto* ui = engine.GetSystem<UiSystem>()) return *ui;
  return engine.AddSystem<UiSystem>();
}

TextEngine& UiSystem::text() {
  if (!text_) text_ = std::make_unique<TextEngine>();
  return *text_;
}

void UiSystem::LayoutTree(SceneObject& object, const Rect& rect) {
  // Groups run before the loop over the children, so that PlaceIn works from what Arrange has set.
  for (const auto& c : object.components())
    if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->enabled() && !group->destroyed())
      group->Arrange();
  for (Transform* t : object.transform().children()) {
    SceneObject& child = t->object();
    if (!child.activeInHierarchy()) continue;
    auto* rt = child.GetComponent<RectTransform>();
    // A child without a RectTransform ends the walk on its branch: widgets deeper under it are not
    // placed either.
    if (!rt) continue;
    const RectTransform::Placement p = rt->PlaceIn(rect);
    rt->SyncTransform(p.localPosition);
    LayoutTree(child, p.rect);
  }
}

void UiSystem::UpdateLayout() {
  for (Canvas* canvas : RootCanvases(engine())) {
    canvas->SyncRootTransform();
    LayoutTree(canvas->object(), canvas->rootRect());
  }
}

// The layer is passed as an index because a nested canvas can grow the vector and move its
// elements. Opacity and clip are copies, so a change reaches this subtree and not the siblings.
void UiSystem::Collect(SceneObject& object, std::vector<UiLayer>& layers, std::size_t layer, float alpha,
                       bool clipped, Rect clip) {
  if (!object.activeInHierarchy()) return;
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha();
  for (const auto& c : object.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->destroyed())
      layers[layer].items.push_back({g, alpha, clipped, clip});
  // Read after the object's own graphics are listed, so a mask cuts its descendants while its own
  // picture keeps the clip from above.
  if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    const Rect r = RectTransform::Of(object).worldRect();
    clip = clipped ? clip.Intersect(r) : r;
    clipped = true;
  }
  // 3D text standing toward the viewer draws after its siblings.
  auto inFront = [](SceneObject& o) {
    auto* t = o.GetComponent<UiTextMesh>();
    return t && t->InFront();
  };
  for (bool front : {false, true})
    for (Transform* t : object.transform().children()) {
      SceneObject& child = t->object();
      if (inFront(child) != front) continue;
      if (auto* canvas = child.GetComponent<Canvas>()) {
        if (!canvas->enabled()) continue;
        if (canvas->overrideSorting()) {
          layers.push_back({canvas, {}});
          // A canvas with its own order starts afresh, at full opacity and unclipped, whatever
          // groups and masks stand above it.
          Collect(child, layers, layers.size() - 1, 1, false, {});
          continue;
        }
      }
      Collect(child, layers, layer, alpha, clipped, clip);
    }
}

std::vector<UiLayer> UiSystem::Layers() {
  std::vector<UiLayer> layers;
  for (Canvas* canvas : RootCanvases(engine())) {
    if (!canvas->enabled()) continue;
    layers.push_back({canvas, {}});
    Collect(canvas->object(), layers, layers.size() - 1, 1, false, {});
  }
  // Canvases of equal order keep the order they were collected in: sorting orders 0, 5, 0 come out
  // as first, third, second.
  std::stable_sort(layers.begin(), layers.end(), [](const UiLayer& a, const UiLayer& b) {
    return a.canvas->sortingOrder() < b.canvas->sortingOrder();
  });
  return layers;
}

// A rise in either counter changes the sum, so callers need to compare just one number.
std::uint64_t UiSystem::layoutGeneration() const { return layoutGeneration_ + engine().screen().changes(); }

SceneObject* UiSystem::Raycast(Vec2 screen) {
  const std::vector<UiLayer> layers = Layers();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
      Graphic& g = *item->graphic;
      // A widget faded out whole by its groups is not there for the pointer.
      if (!g.raycastTarget() || item->alpha <= 0) continue;
      if (item->clipped && !item->clip.Contains(screen)) continue;
      if (!g.rectTransform().ContainsScreenPoint(screen)) continue;
      if (!PassesFilters(g.object(), screen)) continue;
      return &g.object();
    }
  return nullptr;
}

void UiSystem::BeginFrame() {
  if (Renderer* r = engine().GetSystem<Renderer>()) {
    // The overlay is installed once. While there is no Renderer this is tried again each frame,
    // and layout and input go on without it. The renderer gets a plain pointer; ownership stays
    // here.
    if (!renderer_) {
      renderer_ = std::make_unique<UiRenderer>(*this);
      r->SetOverlay(renderer_.get());
    }
  }
  UpdateLayout();
  if (input_) input_->Feed(events_);
}

}  // namespace engine
