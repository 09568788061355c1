// The lobby's own buttons besides Back: the tabs, the home and favourites
// buttons, the filter and refresh buttons, the removal question, the
// information and new-room sound toggles, and the nickname entry.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nom_valide.h"
#include "lobby/room_listings_menu.h"
#include "lobby/test_connect.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using A = Mui::Affiche;

// A press on the tab whose screen is already showing returns before Clic, so it neither clicks nor
// shows the same screen again.
void Mui::OnClick_BoutonCreer() {
  if (Affichage == A::Creer) return;
  Clic();
  Montre(A::Creer);
}

void Mui::OnClick_BoutonJoin() {
  if (Affichage == A::Join) return;
  Clic();
  Montre(A::Join);
}

void Mui::OnClick_DepartCreer() {
  Clic();
  Montre(A::Creer);
}

// No Montre here: this button only calls PartieRapide and leaves the shown screen as it is.
void Mui::OnClick_DepartRandom() {
  Clic();
  Log::Warning("Create or join...");
  if (ml) ml->PartieRapide();
}

void Mui::On_Click_Favoris() {
  Clic();
  Montre(A::Favoris);
}

void Mui::On_Click_FavorisInfos() {
  Clic();
  Montre(A::FavorisInfos);
}

// One button opens and closes the filter panel, and its label tells which comes next: text 46
// while the panel is open, text 59 once it is closed. Closing runs ReconstruitSalles before going
// to the join screen.
void Mui::OnClick_filter() {
  Clic();
  if (Affichage == A::Filtrage) {
    Ecris(BoutonFiltrer.get(), Traductions::Texte(59));
    ReconstruitSalles();
    Montre(A::Join);
    return;
  }
  Ecris(BoutonFiltrer.get(), Traductions::Texte(46));
  Montre(A::Filtrage);
}

void Mui::OnClick_Refresh() {
  Clic();
  engine::Tweens& tweens = engine().tweens();
  // A press during a turn must end the earlier tween, or two tweens would write different angles
  // to the same icon.
  tweens.Cancel(iconTween_);
  iconTween_ = tweens.Value(object(), 0.f, 180.f, kDureeRefresh, [this](float v) { UpdateRefresh(v); })
                   .SetEase(engine::Ease::InOutQuart)
                   .id();
  ReconstruitSalles();
}

// The tween belongs to the lobby object and not to the join screen, so it can still tick after the
// player has left that screen. Those steps are dropped here.
void Mui::UpdateRefresh(float angle) {
  if (Affichage != A::Join) return;
  if (engine::SceneObject* icone = Enfant(BoutonRefresh.get(), 0)) icone->transform().SetLocalEulerAngles({0, 0, angle});
}

void Mui::ReconstruitSalles() {
  if (rlm) rlm->Check();
}

void Mui::OnClick_DeconOui() {
  if (ml) ml->Vire();
  Montre(A::Room);
}

void Mui::OnClick_DeconNon() { Montre(A::Room); }

// The panel's own active state is the only record of whether it is open, so the same call opens
// and closes it.
void Mui::RetourInfos() {
  if (!CanInfos) {
    Log::Error("RetourInfos: pas de panneau d'informations");
    return;
  }
  CanInfos->SetActive(!CanInfos->activeSelf());
}

void Mui::RetourBoutonSonClient() {
  // The setting is flipped in the profile first and then read back for the sprite, so the icon
  // shows what is stored.
  Progression::SetSonClient(!Progression::SonsClient);
  if (engine::SceneObject* icone = Enfant(BoutonSonsClient.get(), 0))
    if (auto* image = icone->GetComponent<engine::UiImage>()) image->SetSprite(Progression::SonsClient ? SonsOn : SonsOff);
}

// A missing entry counts as an empty name and goes through the same check as a typed one. A
// refused name changes nothing in the profile and starts the flash, while an accepted one is
// stored before Connecte is called.
void Mui::ValideNewName() {
  engine::SceneObject* entree = Enfant(UiNewNom.get(), 0);
  auto* champ = entree ? entree->GetComponent<engine::InputField>() : nullptr;
  const std::string nom = champ ? champ->text() : std::string();
  const bool valide = NomValide::Verifie(nom, NomValide::kJoueur);
  Log::Info("Verifie nouveau nom: ", nom, " valide ", valide ? "True" : "False");
  if (!valide) {
    // The earlier flash is stopped first, since its second half would empty the entry and hide the
    // hint in the middle of the new one.
    if (flash_) StopRoutine(flash_);
    flash_ = StartRoutine(FlashNomInvalide());
    return;
  }
  Progression::ReglePlayerName(nom);
  if (tc) tc->Connecte();
}

// The part before the wait swaps the typed text (child 1 of the entry) for a red hint (child 0).
// The part after it puts them back.
engine::Routine Mui::FlashNomInvalide() {
  engine::SceneObject* entree = Enfant(UiNewNom.get(), 0);
  engine::SceneObject* hint = Enfant(entree, 0);
  engine::SceneObject* tape = Enfant(entree, 1);
  if (tape) tape->SetActive(false);
  if (hint) {
    hint->SetActive(true);
    if (auto* t = hint->GetComponent<engine::Text>()) {
      t->SetText(Traductions::Texte(77));
      t->SetColor(kRougeInvalide);
      // The entry only draws its hint over an empty text.
      t->SetEnabled(true);
    }
  }
  co_await engine::Seconds(kDureeFlash);
  if (tape) tape->SetActive(true);
  // The refused name is wiped here, so the player starts again from an empty entry.
  if (auto* champ = entree ? entree->GetComponent<engine::InputField>() : nullptr) champ->SetText("");
  if (hint) {
    hint->SetActive(false);
    if (auto* t = hint->GetComponent<engine::Text>()) {
      t->SetText("");
      t->SetColor(kGrisHint);
    }
  }
}

}  // namespace game
