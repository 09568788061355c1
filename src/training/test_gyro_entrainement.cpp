/*
 * Runs the gyroscope test of the training's pause menu on top of MachineTestGyro. AfficheTest
 * shows the lines and starts the base's routine; the overrides supply the tick boxes, the
 * pointer's movement and the outcome. Two static flags, Gyro::Marche and EUI::TestGyro, are raised
 * along the way, and AfficheFinTest lowers both before giving the screen back to the pause menu.
 */
#include "training/test_gyro_entrainement.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/gyro.h"
#include "play/pieces_ecran.h"
#include "play/widgets.h"
#include "profile/traductions.h"
#include "training/eui.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;

namespace {

// Both tables are indexed by the value of Resultat, so their order must follow that enum.
constexpr const char* kNomsResultat[] = {"TestIndisponible()", "TestEteind()", "TestFixe()", "TestOk()"};
constexpr int kTextesResultat[] = {27, 28, 29, 30};  // by outcome

// Skips an unset reference, and an object already in the wanted state, which avoids a needless
// SetActive.
void Montre(const engine::Ref<SceneObject>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

EUI* TestGyroEntrainement::Ecran() const { return GetComponent<EUI>(); }

bool TestGyroEntrainement::TestEnCours() const { return EUI::TestGyro; }

void TestGyroEntrainement::AfficheTest(bool affiche) {
  Log::Info("AfficheTest ", affiche ? "True" : "False");
  // A call with false does nothing beyond the log; AfficheFinTest does the hiding.
  if (!affiche) return;
  if (EUI* ui = Ecran()) ui->CacheChoix();
  for (const Objet* o : {&FondGyro, &CadreGyro, &TitreTest, &TextDisponible, &ImageDisponible, &TextEnabled,
                         &ImageEnabled, &TextBougez, &ImageCible, &ImagePointeur})
    Montre(*o, true);
  RoutineTest();
}

void TestGyroEntrainement::RoutineTest() {
  // Both flags are set before the base's routine starts.
  Test = true;
  Gyro::Marche = true;
  MachineTestGyro::RoutineTest();
}

void TestGyroEntrainement::DebutAttente() {
  for (const Objet* o : {&TextBougez, &ImageCible, &ImagePointeur}) Montre(*o, true);
  Log::Info("WaitMove()");
  Gyro::Marche = true;
  // From here TestEnCours answers true, until AfficheFinTest clears the flag.
  EUI::TestGyro = true;
}

void TestGyroEntrainement::SetCheck(SceneObject* image, bool on) {
  EUI* ui = Ecran();
  // The two sprites belong to EUI, so without it, or without a UiImage on the object, the box
  // stays as it is.
  if (auto* i = image && ui ? image->GetComponent<engine::UiImage>() : nullptr) i->SetSprite(on ? ui->checkOn : ui->checkOff);
}

// The target's position is left unnamed because the move depends on the pointer and the reading
// alone.
Vec2 TestGyroEntrainement::Deplace(Vec2 pointeur, Vec2, Vec2 lecture, float k, float H) const {
  return Decale(pointeur, lecture, k, H);
}

void TestGyroEntrainement::MontreResultat(Resultat r) {
  const auto n = static_cast<std::size_t>(r);
  if (r == Resultat::Valide) {
    Log::Warning(kNomsResultat[n]);
    Log::Warning("Set test ok !");
  } else {
    Log::Info(kNomsResultat[n]);
  }
  EUI* ui = Ecran();
  SceneObject* can = ui ? ui->can.get() : nullptr;
  if (!can) return;
  const Vec2 e = engine().screen().size();
  const float W = e.x, H = e.y;
  SceneObject& texte = PiecesEcran::Widget(*can, "Retour");
  PiecesEcran::Texte(texte).SetText(Traductions::Texte(kTextesResultat[n]));
  // Offsets scale with the height: on a 2000 by 1000 screen the first pair is (220, 100) for a
  // success and (1760, 100) otherwise.
  if (r == Resultat::Valide)
    game::Place(&texte, {0.22f * H, 0.1f * H}, {0, 0});
  else
    game::Place(&texte, {W - 0.24f * H, 0.1f * H}, {0, -0.1f * H});
  Police(&texte, EUI::Cap(W, H, EUI::kFacteurC1), true);
  retour = &texte;
  StartRoutine(AfficheFinTest(retour));
}

// The reference is taken by value so that the routine's frame holds its own copy across the wait.
engine::Routine TestGyroEntrainement::AfficheFinTest(Objet texte) {
  Log::Info("AfficheFinTest()");
  for (const Objet* o : {&ImageCible, &ImagePointeur, &TextDisponible, &TextEnabled, &ImageDisponible, &ImageEnabled,
                         &TextBougez, &TitreTest})
    Montre(*o, false);
  // Cleared before the wait, so the reader no longer feeds the test while the outcome is showing.
  Gyro::Marche = false;
  EUI::TestGyro = false;
  // Real time, because the pause holds game time still and a game-time wait wouldn't end.
  co_await engine::RealSeconds(kDureeResultat);
  if (texte) engine().Destroy(*texte);
  retour = nullptr;
  Log::Info("AfficheFinTest() => FIN!");
  if (EUI* ui = Ecran()) {
    ui->AffichePause(true);
    ui->SetMode();
  }
}

}  // namespace game
