// The home screen's ping dial and region title, and the region choice.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/cadran_ping.h"
#include "lobby/can_region.h"
#include "lobby/mui.h"
#include "lobby/regions.h"
#include "lobby/test_connect.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using A = Mui::Affiche;

// Called on every frame, but measures at most once in five seconds, and only on the home screen
// with no card running. A reading at 12.3 puts off the next until after 17.3. With no client the
// dial is given 0.
void Mui::Update() {
  if (Affichage != A::Depart || cartonEnCours) return;
  const float maintenant = engine().time().timeSinceLevelLoad;
  if (pingTimer >= maintenant) return;
  pingTimer = maintenant + 5;
  const auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  SetPing(client ? client->Ping() : 0);
}

void Mui::SetPing(int ping) {
  if (Affichage != A::Depart) return;
  for (const Widget* w : {&CompteurFond, &Compteur, &TextPing, &CompteurFleche})
    if (*w) (*w)->SetActive(true);
  if (const auto texte = CadranPing::Texte(Traductions::Langue(), ping)) Ecris(TextPing.get(), *texte);
  const float angle = static_cast<float>(CadranPing::Angle(ping));
  engine::Tweens& tweens = engine().tweens();
  // The needle must have a single tween, or an unfinished sweep would pull it against the new one.
  tweens.Cancel(pingTween_);
  pingTween_ = tweens.Value(object(), oldPing, angle, CadranPing::kDureeAiguille, [this](float v) { Updateping(v); })
                   .SetEase(engine::Ease::OutCirc)
                   .id();
  // Stored at once and not when the sweep ends, so the next sweep starts from this angle.
  oldPing = angle;
}

void Mui::Updateping(float value) {
  // The sweep may outlast the home screen, so the test is repeated at each step.
  if (Affichage != A::Depart || !CompteurFleche) return;
  CompteurFleche->transform().SetLocalEulerAngles({0, 0, value});
}

// The title is emptied first, so a region code that is not recognised leaves it blank instead of
// showing the former region. A known region's index is added to kPremierTexte to find its name.
void Mui::EcritTitreRegion() {
  Ecris(TitreRegion.get(), "");
  const auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  const std::string code = client ? client->CurrentRegion() : std::string();
  std::string titre;
  if (const std::optional<int> region = Regions::DuCode(code)) {
    titre = Traductions::Texte(CanRegion::kPremierTexte + *region);
    Ecris(TitreRegion.get(), titre);
  }
  engine::Log::Warning("TITRE ", titre, " CODE REGION ", code);
}

void Mui::RetourRegion() {
  Clic();
  Affichage = A::Region;
  Afficheur();
}

// The choice is stored before Connecte is called, and the connection screen is shown without
// waiting for an answer here.
void Mui::SetRegion(int region) {
  Progression::SetRegion(region);
  if (tc) tc->Connecte();
  Affichage = A::Connexion;
  Afficheur();
}

void Mui::EcritTitres(const std::string& joueur, const std::string& points) {
  Ecris(TitreJoueur.get(), joueur);
  Ecris(TitreNiveauJoueur.get(), points);
}

}  // namespace game
