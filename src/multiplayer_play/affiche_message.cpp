// AfficheMessage: the start, the display of a state and the timers. The
// shared panel is instantiated here for the multiplayer match.
#include "multiplayer_play/affiche_message.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/panneau_base_impl.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

template class PanneauBase<MultiManager>;

using engine::Log;
using T = AfficheMessage::Types;

namespace {

// States drawn with the title and body lowered.
constexpr unsigned kAbaisses = 1u << 4 | 1u << 6 | 1u << 8 | 1u << 9 | 1u << 10 | 1u << 13 | 1u << 14 | 1u << 15 |
                               1u << 17 | 1u << 19 | 1u << 20 | 1u << 21;
constexpr float kHautBulle = 0.105f;  // the cup bubble's height over the centre, in H

void Active(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void AfficheMessage::Start() {
  // The overhead view's camera, laid out with the screen after the panel.
  if (!cp && mui && mui->mcp) cp = mui->mcp->GetComponent<engine::Camera>();
  Pause = TestGyro = Test = false;
  uiTest.clear();
  if (engine::SceneObject* tests = Enfant(&object(), kEnfantTests))
    for (int i = 0; i < tests->transform().childCount(); ++i) uiTest.emplace_back(&tests->transform().GetChild(i)->object());
  choixTosFait = false;
  if (const engine::SettingsStore* store = Progression::Store())
    Traductions::SetTextes(*store, engine().activeScene().name);
  Rassemble();
  Place();
  Retrouve();
  if (RolesPartie::CoteMaitre(engine())) {
    AfficheChoixTos();
  } else {
    Affichage = static_cast<int>(T::Vide);
    Afficheur();
  }
  SetMode();
}

// The picture stays off until the turn frame has put it on a seat.
void AfficheMessage::ImageCadre(bool on) {
  if (on && !(cadre.PlacesPretes && cadre.PlacesPretes())) return;
  engine::SceneObject* cadreTour = mui ? mui->CadreTour.get() : nullptr;
  if (auto* image = cadreTour ? cadreTour->GetComponent<engine::UiImage>() : nullptr) image->SetEnabled(on);
}

void AfficheMessage::PetitMessage(bool petit) {
  const float H = engine().screen().size().y;
  const float bas = petit ? 0.03f * H : 0;
  Position(TitreMessage, {0, 0.01f * H - bas});
  Dimensionne(TextMessage, {0.26f * H, 0.1f * H}, {0, -0.065f * H - bas});
}

void AfficheMessage::Afficheur() {
  for (const auto* liste : {&uis, &uiTest})
    for (const auto& o : *liste) Active(o.get(), false);
  Vide();
  ImageCadre(true);
  Active(W(PauseBase), false);
  if (cp) cp->SetEnabled(true);
  TestGyro = false;
  PetitMessage(false);
  for (Element e : {FondCoupe, CartonJaune, UiFavoris}) Active(W(e), false);
  Log::Info("Affiche =>  ", Nom(Etat()));
  if (Pause != Bloque()) Pause = Bloque();
  Dessine(Etat());
}

void AfficheMessage::Dessine(Types t) {
  const float H = engine().screen().size().y;
  if (Dans(kAbaisses, t)) PetitMessage(true);
  switch (t) {
    case T::Pause:
      if (cp) cp->SetEnabled(false);
      ImageCadre(false);
      for (int i = 0; i < kEnfantsPause; ++i) Active(Enfant(W(PauseBase), i), true);
      break;
    case T::Remplace:
      if (SonsManageur* sons = MultiManager::SonsActifs()) sons->PlayDingDong();
      break;
    case T::Vide:
      if (mui) {
        Active(mui->UiBase.get(), true);
        Active(mui->Conteneur(), true);
      }
      ImageCadre(true);
      break;
    case T::ConfirmQuittePerd:
      BulleCarton();
      Position(FondCoupe, {0, kHautBulle * H});
      [[fallthrough]];
    case T::ConfirmQuitte:
    case T::ChoixGyroTactile:
    case T::TestGyro:
      ImageCadre(false);
      if (cp) cp->SetEnabled(false);
      if (t == T::TestGyro) TestGyro = true;
      break;
    case T::FinDePartieGagne:
      if (!MultiManager::ModeHorsLigne) {
        Utilise({FondCoupe});
        Position(FondCoupe, {0, kHautBulle * H});
      }
      break;
    default: break;
  }
  OuvreRangee(Table(), Nom(t));
  Montre();
  if (t == T::Remplace || t == T::MasterDeconnecte) BonusCoupe();
  if (t == T::ChoixGyroTactile) RetourMode(true);
  if (t == T::TestGyro) MontreTest();
}

void AfficheMessage::BonusCoupe() {
  if (!CoupePlusHuit) return;
  CoupePlusHuit = false;
  if (SonsManageur* sons = MultiManager::SonsActifs()) sons->PlayPouet();
  SetTexte(TextCoupe, "+1");
  const float H = engine().screen().size().y;
  Active(W(FondCoupe), true);
  Position(FondCoupe, {0, kHautBulle * H});
  if (engine::Text* corps = Texte(TextMessage)) corps->SetText(corps->text() + Traductions::Texte(52));
  // The cup's line doubles the body: it takes the panel down to its lower
  // edge (and up to its top without a title), so that its text keeps the
  // size of the other messages'.
  const float haut = Etat() == T::MasterDeconnecte ? -0.045f : 0.045f, bas = -0.21f;
  Dimensionne(TextMessage, {0.26f * H, (haut - bas) * H}, {0, (haut + bas) / 2 * H});
}

// The bubble makes room for the yellow card, for the rest of the scene.
void AfficheMessage::BulleCarton() {
  const float H = engine().screen().size().y;
  Dimensionne(FondCoupe, {0.2f * H, 0.07f * H}, {0, kHautBulle * H});
  Dimensionne(CadreCoupe, {0.2f * H, 0.07f * H}, {0, 0});
  Dimensionne(TextCoupe, {0.06f * H, 0.06f * H}, {0, 0});
  Dimensionne(ImageCoupe, {0.06f * H, 0.06f * H}, {0.06f * H, 0});
  Dimensionne(CartonJaune, {0.04f * H, 0.05f * H}, {-0.07f * H, 0});
}

void AfficheMessage::SetCheck(engine::SceneObject* image, bool on) {
  if (auto* i = image ? image->GetComponent<engine::UiImage>() : nullptr) i->SetSprite(on ? checkOn : checkOff);
}

// Timers: each runs to its end, whatever was shown since it started.

engine::Routine AfficheMessage::TimerTimeOut() {
  co_await engine::Seconds(1);
  Affichage = static_cast<int>(T::Vide);
  Afficheur();
}

engine::Routine AfficheMessage::TimerTosClient() {
  co_await engine::Seconds(1);
  if (Etat() != T::ChoixTosClient) co_return;
  Affichage = static_cast<int>(T::Vide);
  Afficheur();
}

engine::Routine AfficheMessage::TimerTOS() {
  co_await engine::Seconds(2);
  if (!Dans(kPetitsBloquants, Etat())) {
    Affichage = static_cast<int>(T::Vide);
    Afficheur();
  }
  if (MCamPlan* plan = mui ? mui->mcp.get() : nullptr) plan->RecadreEuroFin();
  if (mm) mm->DebutPartie();
}

engine::Routine AfficheMessage::TimerMessages(float timer) {
  co_await engine::Seconds(timer);
  if (Etat() == T::Remplace && MultiManager::ModeHorsLigne) {
    AfficheSwitchorsLigne();
  } else {
    Affichage = static_cast<int>(T::Vide);
    Afficheur();
  }
}

engine::Routine AfficheMessage::TimerMasterDeconnected() {
  co_await engine::Seconds(3);
  Affichage = static_cast<int>(T::Vide);
  Afficheur();
  if (mm) mm->QuitteSansPub();
}

engine::Routine AfficheMessage::TimerFin() {
  co_await engine::Seconds(5);
  Affichage = static_cast<int>(T::Vide);
  Afficheur();
  if (mm) mm->QuitteSansPub();
}

}  // namespace game
