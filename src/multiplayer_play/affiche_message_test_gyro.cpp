// AfficheMessage: the gyroscope test (state 12) on the shared test machine.
// Its outcome shows for 2 s of game time (the multiplayer pause leaves time
// running), then the pause menu comes back with the control it stored.
#include <array>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "multiplayer_play/affiche_message.h"
#include "play/atelier_panneau.h"
#include "play/gyro.h"
#include "play/pieces_ecran.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;
using T = AfficheMessage::Types;

namespace {

constexpr double kDureeResultat = 2;

struct Issue {
  const char* nom;
  int texte;
  bool large;  // across the screen below the centre, else a box at the centre
};
// By outcome, as the machine orders them.
constexpr std::array<Issue, 4> kIssues = {{
    {"TestIndisponible()", 36, true},
    {"TestEteind()", 37, true},
    {"TestFixe()", 38, true},
    {"TestOk()", 39, false},
}};

void Active(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void AfficheMessage::AfficheTest(bool affiche) {
  Log::Info("AfficheTest ", affiche ? "True" : "False");
  if (!affiche) return;
  RoutineTest();
  Affichage = static_cast<int>(T::TestGyro);
  Afficheur();
}

void AfficheMessage::RoutineTest() {
  Test = true;
  Gyro::Marche = true;
  SetCheck(ImageDisponible.get(), false);
  MachineTestGyro::RoutineTest();
}

// The wait's first step.
void AfficheMessage::DebutAttente() {
  for (SceneObject* o : {TextBougez.get(), ImageCible.get(), ImagePointeur.get()}) Active(o, true);
  Log::Info("WaitMove()");
  Gyro::Marche = true;
}

// State 12 shows the test's eight widgets over the panel's background.
void AfficheMessage::MontreTest() {
  for (SceneObject* o : {TitreTest.get(), TextDisponible.get(), ImageDisponible.get(), TextEnabled.get(),
                         ImageEnabled.get(), TextBougez.get(), ImageCible.get(), ImagePointeur.get()})
    Active(o, true);
}

Vec2 AfficheMessage::Deplace(Vec2 pointeur, Vec2, Vec2 lecture, float k, float H) const {
  return Decale(pointeur, lecture, k, H);
}

void AfficheMessage::MontreResultat(Resultat r) {
  const Issue& issue = kIssues[static_cast<std::size_t>(r)];
  Log::Info(issue.nom);
  const Vec2 ecran = engine().screen().size();
  const float H = ecran.y;
  SceneObject& texte = PiecesEcran::Widget(object(), "retour");
  PiecesEcran::Texte(texte, AtelierPanneau::kEncre).SetText(Traductions::Texte(issue.texte));
  if (issue.large)
    game::Place(&texte, {ecran.x - 0.24f * H, 0.1f * H}, {0, -0.1f * H});
  else
    game::Place(&texte, {0.22f * H, 0.1f * H}, {0, 0});
  Police(&texte, Progression::fs[1], true);
  retour = &texte;
  StartRoutine(AfficheFinTest(retour));
}

engine::Routine AfficheMessage::AfficheFinTest(engine::Ref<SceneObject> /*texte*/) {
  Log::Info("AfficheFinTest()");
  Gyro::Marche = false;
  for (SceneObject* o : {ImageCible.get(), ImagePointeur.get(), TextDisponible.get(), TextEnabled.get(),
                         ImageDisponible.get(), ImageEnabled.get(), TextBougez.get(), TitreTest.get()})
    Active(o, false);
  co_await engine::Seconds(kDureeResultat);
  if (retour) engine().Destroy(*retour);
  retour = nullptr;
  RetourMode(false);
  SetMode();
}

}  // namespace game
