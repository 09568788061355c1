// The widgets every match screen is made of, built the same way in every
// mode: a widget anchored in its parent, an image, a text, a button, a side's
// score panel the throw-mode control with its waiting dots
// and the overhead view's frames. Each mode's
// screen builder wires them to its own screen component.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class Button;
class Engine;
class LineRenderer;
class Graphic;
class SceneObject;
class Text;
class UiImage;
struct Sprite;
}  // namespace engine

namespace game {

class PiecesEcran {
 public:
  PiecesEcran() = delete;

  using Objet = engine::Ref<engine::SceneObject>;
  using Dessin = std::shared_ptr<const engine::Sprite>;

  static constexpr engine::Color kTexte{1, 0.97f, 0.9f, 1};
  static constexpr engine::Color kNom{1, 0.86f, 0.4f, 1};
  static constexpr engine::Color kIconeNoire{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1};

  static engine::SceneObject& Widget(engine::SceneObject& parent, const std::string& name,
                                     engine::Vec2 ancre = {0.5f, 0.5f}, engine::Vec2 pivot = {0.5f, 0.5f});
  // Sliced when the picture has a border; never a raycast target.
  static engine::UiImage& Image(engine::SceneObject& o, Dessin sprite, engine::Color couleur = {1, 1, 1, 1});
  static engine::Text& Texte(engine::SceneObject& o, engine::Color couleur = kTexte);
  // `cible` takes the presses.
  static engine::Button& Bouton(engine::SceneObject& o, engine::Graphic& cible);

  // A side's panel on the canvas, returned: 0 the plate, 1 the title under
  // it, 2 3 4 the ball icons from the left, 5 the score over them.
  static engine::SceneObject& Panneau(engine::SceneObject& canvas, std::array<Objet, 6>& camp, bool blanc,
                                      const Dessin& plaque, const Dessin& boule);

  // The throw-mode control: 0 the dots' frame (child 0 holds the dots), 1
  // the button showing `image` (child 0 is its label).
  static std::array<Objet, 2> TirePointe(engine::SceneObject& canvas, std::array<Objet, 12>& points,
                                         const Dessin& image);

  // The waiting dots' colours: white, each less opaque than the one before,
  // opacity int(255 - 21.25 i) / 255 for entry i.
  static std::array<engine::Color, 12> CouleursPoints();

  // Shows and places, for a screen w x h: the pause button and the
  // throw-mode control (with its label) at the bottom right, and the two
  // sides' panels at the top corners.
  static void PlaceCommandes(const Objet& pause, const std::array<Objet, 2>& tirePointe, const Objet& blanc,
                             const Objet& noir, engine::Vec2 ecran);

  // Places the waiting dots on a ring of radius 0.05 h around the control's
  // frame `cadre`, `pas` degrees apart from the top, the first one `pas`
  // round; each dot 0.015 h square and turned as it stands.
  static void PlaceLesPoints(const Objet& cadre, const std::array<Objet, 12>& points, float h, float pas);

  // The overhead view's pieces on the canvas: the backdrop shown while it
  // is enlarged, the rim around the viewport (fitting a 0.01 h margin on a
  // screen h pixels high) and the invisible tap target over the minimap.
  struct CadresPlan {
    Objet fond2, fond, bouton;
  };
  static CadresPlan Plan(engine::SceneObject& canvas, float h, const Dessin& plaque);

  // What the overhead camera alone sees, on layer `couche`: the line from
  // the closest ball to the jack, under the camera's object and hidden, and
  // the jack marker, a ring `taille` wide on the court.
  static engine::LineRenderer& LignePlan(engine::Engine& e, engine::SceneObject& camera, int couche);
  static engine::SceneObject& MarquePlan(engine::Engine& e, int couche, float taille);
};

}  // namespace game
