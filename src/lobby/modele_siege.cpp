/*
 * Builds the lobby's seat widget as a small object tree and registers that builder under the
 * template's name. Construit takes the pictures from the Mui it finds in the engine, hangs the
 * parts under one pivot and hands each to the PlayerUIRoom on the root. Presses on the plate and
 * the two arrows end in that component's click methods.
 */
#include "lobby/modele_siege.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "lobby/art_sieges.h"
#include "lobby/mui.h"
#include "lobby/pieces_modele.h"
#include "lobby/player_ui_room.h"

namespace game {

namespace {

using engine::SceneObject;
using P = PiecesModele;
using Sprite = ArtSieges::Sprite;

constexpr engine::Color kPlaque{0.16f, 0.22f, 0.32f, 0.92f}, kTexte{1, 1, 1, 1}, kStatut{1, 0.9f, 0.6f, 1};



SceneObject& Fleche(SceneObject& parent, const char* nom, const Sprite& sprite) {
  SceneObject& o = P::Image(parent, nom, sprite);
  // The image has to be a raycast target, or the presses would not reach the Button on the same
  // object.
  o.GetComponent<engine::UiImage>()->SetRaycastTarget(true);
  o.AddComponent<engine::Button>();
  return o;
}

SceneObject& Construit(engine::Engine& e) {
  const Mui* ui = e.FindComponent<Mui>();
  // Without a Mui or its art, an empty set is used, so the seat is still built, with its colours
  // and no pictures.
  const ArtSieges art = ui && ui->artSieges ? *ui->artSieges : ArtSieges{};
  SceneObject& racine = e.CreateObject(ModeleSiege::kNom);
  engine::RectTransform::Of(racine);
  PlayerUIRoom& siege = racine.AddComponent<PlayerUIRoom>();
  // The pivot is the plate and the seat's button; the arrows over it take their own presses.
  SceneObject& pivot = P::Image(racine, "Pivot", art.plaque, kPlaque);
  pivot.GetComponent<engine::UiImage>()->SetRaycastTarget(true);
  pivot.AddComponent<engine::Button>();
  using A = engine::TextAnchor;
  siege.pivot = &pivot;
  siege.Bouton = &pivot;
  // The creation order from here to the cup fixes the child indices: name 0, level 1, detail 2,
  // right arrow 3, left arrow 4, frame 5, type icon 6. Add new parts after the cup.
  siege.textNom = &P::Texte(pivot, "Nom", kTexte, A::MiddleCenter);
  siege.textNiv = &P::Texte(pivot, "Niveau", kTexte, A::MiddleLeft);
  siege.textBou = &P::Texte(pivot, "Detail", kTexte, A::MiddleRight);
  siege.flDroite = &Fleche(pivot, "FlecheDroite", art.fleches[1]);
  siege.flGauche = &Fleche(pivot, "FlecheGauche", art.fleches[0]);
  engine::UiBuilder::Rect(pivot, "Cadre", {100, 40});
  siege.imageMaster = &P::Image(pivot, "Type", art.types.empty() ? nullptr : art.types[0]);
  siege.imagePing = &P::Image(pivot, "Ping", art.pings.empty() ? nullptr : art.pings[0]);
  siege.imageWait = &P::Image(pivot, "Attente", art.attente);
  siege.textPret = &P::Texte(pivot, "Statut", kStatut, A::MiddleCenter);
  siege.imageCoupe = &P::Image(pivot, "Coupe", art.coupe);
  siege.pings = art.pings;
  siege.master = art.types;
  // The listeners hold a Ref and test it, so a click arriving after the seat is gone does nothing.
  const engine::Ref<PlayerUIRoom> ref = &siege;
  pivot.GetComponent<engine::Button>()->onClick().AddListener([ref] {
    if (ref) ref->OnClick_button();
  });
  siege.flDroite->GetComponent<engine::Button>()->onClick().AddListener([ref] {
    if (ref) ref->OnClick_fleche(true);
  });
  siege.flGauche->GetComponent<engine::Button>()->onClick().AddListener([ref] {
    if (ref) ref->OnClick_fleche(false);
  });
  return racine;
}

}  // namespace

void ModeleSiege::Register(engine::Engine& engine) { engine.templates().Register(kNom, Construit); }

}  // namespace game
