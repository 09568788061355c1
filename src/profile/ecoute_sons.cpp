/*
 * Builds a full-screen grid of buttons from one table of named calls, and runs the matching call
 * on the sound manager when a button is pressed. The table serves both ends: Build makes a button
 * per entry and hands its listener the entry's index, and Joue uses that index to find the name to
 * log and the function to run. Awake gets the manager those calls act on from the persistent
 * "Sons" object. The table's order is therefore the order of the buttons.
 */
#include "profile/ecoute_sons.h"

#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_sprites.h"
#include "profile/device_services.h"
#include "profile/persistent_objects.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

namespace {

// One button: its label, which is also its object name and log text, and its call. The call is a
// plain function pointer, so only lambdas without captures fit and the arguments are fixed inside
// each of them.
struct Etape {
  const char* nom;
  void (*joue)(SonsManageur&);
};

// Every operation, with arguments that show its range.
constexpr Etape kEtapes[] = {
    {"PlayClick", [](SonsManageur& s) { s.PlayClick(); }},
    {"PlayCling", [](SonsManageur& s) { s.PlayCling(); }},
    {"PlayClang", [](SonsManageur& s) { s.PlayClang(); }},
    {"PlayPouet", [](SonsManageur& s) { s.PlayPouet(); }},
    {"PlayDingDong", [](SonsManageur& s) { s.PlayDingDong(); }},
    {"PlaySifflet", [](SonsManageur& s) { s.PlaySifflet(); }},
    {"PlaySonClient", [](SonsManageur& s) { s.PlaySonClient(); }},
    {"PlayCoin", [](SonsManageur& s) { s.PlayCoin(); }},
    {"PlayZoomIn", [](SonsManageur& s) { s.PlayZoomIn(); }},
    {"PlayZoomOut", [](SonsManageur& s) { s.PlayZoomOut(); }},
    {"PlaySwoosh 0.1", [](SonsManageur& s) { s.PlaySwoosh(0.1f); }},
    {"PlaySwoosh 0.5", [](SonsManageur& s) { s.PlaySwoosh(0.5f); }},
    {"PlayRoule", [](SonsManageur& s) { s.PlayRoule(); }},
    {"StopRoule", [](SonsManageur& s) { s.StopRoule(); }},
    {"PlayCarreau 1.5", [](SonsManageur& s) { s.PlayCarreau(1.5f); }},
    {"PlayCarreau 5", [](SonsManageur& s) { s.PlayCarreau(5); }},
    {"PlayCarreau 15", [](SonsManageur& s) { s.PlayCarreau(15); }},
    {"PlayCigales", [](SonsManageur& s) { s.PlayCigales(); }},
    {"VolumeCigales", [](SonsManageur& s) { s.VolumeCigales(); }},
    {"ChangeNiveauCigales -3", [](SonsManageur& s) { s.ChangeNiveauCigales(-3); }},
    {"ChangeNiveauCigales 3", [](SonsManageur& s) { s.ChangeNiveauCigales(3); }},
    {"StopCigales", [](SonsManageur& s) { s.StopCigales(); }},
    {"PlayCommentaires", [](SonsManageur& s) { s.PlayCommentaires(); }},
    {"VolumeVoix", [](SonsManageur& s) { s.VolumeVoix(); }},
    {"BaisseCommentairesFond", [](SonsManageur& s) { s.BaisseCommentairesFond(); }},
    {"MonteCommentairesFond", [](SonsManageur& s) { s.MonteCommentairesFond(); }},
    {"StopCommentaires", [](SonsManageur& s) { s.StopCommentaires(); }},
    {"CommentaireBon", [](SonsManageur& s) { s.CommentaireBon(); }},
    {"CommentaireMauvais", [](SonsManageur& s) { s.CommentaireMauvais(); }},
    {"CommentaireVictoire", [](SonsManageur& s) { s.CommentaireVictoire(); }},
    {"CommentaireDefaite", [](SonsManageur& s) { s.CommentaireDefaite(); }},
};

// The page: a grid of buttons over the whole screen, in fractions of its
// width W and height H.
constexpr int kColonnes = 4;
constexpr float kMarge = 0.02f;          // of H, around and between the buttons
// The 31 entries fill 8 rows: 8 x 0.09 plus 9 margins of 0.02 take 0.90 of H. A ninth row would
// need 1.01 and run past the screen.
constexpr float kHauteurBouton = 0.09f;  // of H

}  // namespace

void EcouteSons::RegisterScene(engine::Engine& engine) { engine.scenes().Register(kScene, "ecouteSons", Build); }

void EcouteSons::Build(engine::Engine& engine) {
  engine.CreateObject("Camera").AddComponent<engine::Camera>();
  const float W = engine.screen().size().x, H = engine.screen().size().y;

  EcouteSons& ecoute = engine.CreateObject("EcouteSons").AddComponent<EcouteSons>();
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(engine);
  engine::RectTransform& page = engine::UiBuilder::Rect(canvas, "Boutons", {W, H});
  engine::UiBuilder::Stretch(page);
  auto& grid = page.object().AddComponent<engine::GridLayoutGroup>();
  // Taken from the height for both axes, so horizontal and vertical gaps are equal in pixels.
  const float marge = kMarge * H;
  grid.SetPadding({marge, marge, marge, marge});
  grid.SetSpacing({marge, marge});
  // Four columns have five gaps, the outer ones included. At 1920 x 1080 the margin is 21.6, so a
  // cell is (1920 - 108) / 4 = 453 wide and 97.2 high.
  grid.SetCellSize({(W - marge * (kColonnes + 1)) / kColonnes, kHauteurBouton * H});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, kColonnes);

  engine::UiBuilder build(engine::UiSprites::Style());
  engine::Ref<EcouteSons> self(ecoute);
  for (std::size_t i = 0; i < std::size(kEtapes); ++i) {
    engine::Button& bouton = build.MakeButton(page.object(), kEtapes[i].nom, kEtapes[i].nom, {0, 0});
    // The index is captured by value because the loop variable is gone by the time of a press; the
    // Ref is tested first, so a press after the component's end does nothing.
    bouton.onClick().AddListener([self, i] {
      if (self) self->Joue(i);
    });
  }
}

void EcouteSons::Awake() {
  // Started directly, the page still speaks the stored language.
  if (DeviceServices* device = DeviceServices::Of(engine()))
    Traductions::SetTextes(device->store(), engine().activeScene().name);
  engine::SceneObject* objet = PersistentObjects::FindOrSpawn(engine(), "Sons");
  // An object without the manager component, such as a bare "Sons", leaves this null; the page
  // still shows, and Joue ignores its buttons.
  sons_ = objet ? objet->GetComponent<SonsManageur>() : nullptr;
  if (!sons_) engine::Log::Error("Ecoute des sons: no \"Sons\" with its manager");
}

void EcouteSons::Joue(std::size_t etape) {
  if (!sons_ || etape >= std::size(kEtapes)) return;
  engine::Log::Info("Ecoute des sons: ", kEtapes[etape].nom);
  kEtapes[etape].joue(*sons_);
}

}  // namespace game
