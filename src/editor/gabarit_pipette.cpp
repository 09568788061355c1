#include "editor/gabarit_pipette.h"

#include <string>

#include "editor/art_editeur.h"
#include "editor/pipette.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/art_commun.h"
#include "play/pieces_ecran.h"

namespace game {

using engine::Color;
using engine::SceneObject;

namespace {

constexpr Color kPlaque{0.12f, 0.12f, 0.14f, 0.85f};
constexpr Color kBarre{0.12f, 0.12f, 0.14f, 0.6f};
constexpr Color kTrait{1, 1, 1, 1};
constexpr Color kFond{1, 1, 1, 0.08f};

void Piece(SceneObject& racine, int i, Color couleur) {
  SceneObject& o = PiecesEcran::Widget(racine, "Piece" + std::to_string(i));
  PiecesEcran::Image(o, nullptr, couleur);
}

}  // namespace

Pipette& GabaritPipette::Build(SceneObject& toile) {
  SceneObject& racine = PiecesEcran::Widget(toile, "PrefabPipette");
  for (int i = 0; i < 5; ++i) Piece(racine, i, i == 0 ? kPlaque : i < 3 ? kBarre : kTrait);
  SceneObject& swatch = PiecesEcran::Widget(racine, "ImageApercu");
  engine::UiImage& image = PiecesEcran::Image(swatch, ArtCommun::Plaque({1, 1, 1, 1}));
  engine::Button& ok = PiecesEcran::Bouton(swatch, image);
  PiecesEcran::Texte(PiecesEcran::Widget(swatch, "Text"));
  // Child 6 lies over the top of the swatch: a sheen, so that the colour and its OK still show.
  PiecesEcran::Image(PiecesEcran::Widget(racine, "Piece6"), ArtEditeur::Reflet());
  Piece(racine, 7, kFond);
  for (int i = 8; i < 14; ++i) Piece(racine, i, kTrait);

  SceneObject& vue = racine.engine().CreateObject("CameraPipette");
  engine::Camera& camera = vue.AddComponent<engine::Camera>();
  // It only holds the render target; the view on screen is the main camera's.
  camera.SetEnabled(false);

  racine.SetActive(false);
  Pipette& pipette = racine.AddComponent<Pipette>();
  pipette.cam = &camera;
  pipette.ImageApercu = &image;
  ok.onClick().AddListener([&pipette] { pipette.RetourOk(); });
  return pipette;
}

}  // namespace game
