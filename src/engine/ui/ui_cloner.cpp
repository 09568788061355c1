/*
 * Clones in two passes: CopyTree walks the source depth first, making objects and UI components
 * and noting each pair, then Clone has each copied component remap its references. The passes
 * cannot be merged, because a reference may point at a part that is copied later.
 */
#include "engine/ui/ui_cloner.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

namespace {
struct Pair {
  const UiBehaviour* source;
  UiBehaviour* copy;
};

void CopyTree(const SceneObject& source, SceneObject& copy, CloneMap& map, std::vector<Pair>& pairs) {
  map.Add(source, copy);
  copy.SetTag(source.tag());
  copy.SetLayer(source.layer());
  copy.transform().SetLocalRotation(source.transform().localRotation());
  copy.transform().SetLocalScale(source.transform().localScale());
  copy.transform().SetLocalPosition(source.transform().localPosition());
  for (const auto& c : source.components()) {
    // Destroyed components, like destroyed children below, can still be listed; they get no copy.
    if (c->destroyed()) continue;
    if (const auto* ui = dynamic_cast<const UiBehaviour*>(c.get())) {
      UiBehaviour& made = ui->CloneTo(copy);
      made.SetEnabled(ui->enabled());
      map.Add(*ui, made);
      pairs.push_back({ui, &made});
    }
  }
  for (Transform* child : source.transform().children()) {
    const SceneObject& s = child->object();
    if (s.destroyed()) continue;
    SceneObject& c = copy.engine().CreateObject(s.name(), &copy);
    c.SetActive(s.activeSelf());
    CopyTree(s, c, map, pairs);
  }
}
}  // namespace

SceneObject& UiCloner::Clone(SceneObject& source, SceneObject* parent, CloneMap* out) {
  SceneObject& root = source.engine().CreateObject(source.name(), parent);
  // Keeps the half-built tree inactive until its references are mapped.
  root.SetActive(false);
  CloneMap local;
  CloneMap& map = out ? *out : local;
  std::vector<Pair> pairs;
  CopyTree(source, root, map, pairs);
  for (const Pair& p : pairs) p.copy->MapReferences(*p.source, map);
  root.SetActive(source.activeSelf());
  return root;
}

}  // namespace engine
