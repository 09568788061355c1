// What every menu page shares: its widget slots and their layout rectangles,
// the object "Main" of the menu's controller, the build in three steps
// (Generate spawns the widgets, Place lays them out, SetTextes writes the
// texts), and Clic, which hands a button's value to the navigation table
// under the page's own object name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace game {

class UiMenu : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> Uis;
  std::vector<engine::Ref<engine::RectTransform>> Rts;
  engine::Ref<engine::SceneObject> Main;

  // The start hook's work; the controller runs it itself for the pages it
  // rebuilds at every visit.
  virtual void Construit();
  virtual void Generate() = 0;
  virtual void Place();
  virtual void SetTextes() = 0;
  virtual void Clic(int val);

  // Whether a build has run: a page that was never shown has no widgets.
  bool construite() const { return construite_; }

  // ((W + H) / 2) x f truncated, W and H the screen's size in pixels.
  static int TaillePolice(int largeur, int hauteur, float f);
  int TaillePolice(float f) const;
  // A one-line title's size on a strip `hauteur` pixels high: `taille`, or
  // less where the strip is too low for it (wide screens), keeping room for
  // Thai marks above and descenders below.
  static int TailleTitre(int taille, float hauteur);
  engine::Vec2 Ecran() const;

 protected:
  void Start() override;

  // Spawns a widget template into slot i as a child of the page.
  engine::SceneObject* Spawn(int i, const char* modele);
  // Keeps a part of a widget (child k of slot `de`) in slot i.
  void Garde(int i, int de, int k);
  // The component T of the widget in slot i, if there is one.
  template <class T>
  T* Composant(int i) const {
    engine::SceneObject* o = Uis[static_cast<std::size_t>(i)].get();
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The page frame in slots 0 to 2 (the outer, middle and inner images),
  // over the whole page or as a dialog.
  void PlaceCadre(bool dialogue);
  // Sizes the widget in slot i where its template places it.
  void Taille(int i, engine::Vec2 taille);
  // Sizes and positions the widget in slot i.
  void Pose(int i, engine::Vec2 taille, engine::Vec2 position);
  // The click sound of the persistent "Sons".
  static void JoueClic();
  // A picture of that size shows the centre of its square texture at its own shape.
  static void Recadre(engine::RawImage& image, engine::Vec2 taille);

 private:
  bool construite_ = false;
};

}  // namespace game
