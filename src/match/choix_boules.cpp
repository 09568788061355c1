/*
 * Lays out the two ball-choice panels and turns their answers into match state. The opener records
 * in ChoixBoule1 which side is served; a plain row then ends in RetourChoixBoule, the adjustable
 * one in AfficheRegleSpeciale and RetourReglageSpecial. Both endings write the set and gauges to
 * Principal's static members before calling RegleJ1 or RegleJ2. The Principal is looked up on this
 * same object; without it the static members are still written, but neither call is made.
 */
#include "match/choix_boules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/ia_principal.h"
#include "match/message.h"
#include "match/principal.h"
#include "play/jeux_de_boules.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Vec2;

namespace {

// Texts of the solo table.
constexpr int kTexteOk = 13;
constexpr int kTexteJoueur1 = 17;
constexpr int kTexteSpeciale = 23;
constexpr int kTexteTir = 31;
constexpr int kTextePointe = 32;
// The rows' labels, set 0 to 4.
constexpr std::array<int, 5> kTextesJeux{19, 21, 20, 22, 23};

void Taille(const ChoixBoules::Objet& o, Vec2 taille) {
  if (o) engine::RectTransform::Of(*o).SetSizeDelta(taille);
}

// Keeps the height by reading it back, for the slider handles, whose width alone is set here.
void Largeur(const ChoixBoules::Objet& o, float largeur) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  r.SetSizeDelta({largeur, r.sizeDelta().y});
}

// At most `taille`: on wide screens a line that size is taller than its box
// and runs into the next one.
void Texte(const ChoixBoules::Objet& o, const std::string& texte, int taille) {
  engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!t) return;
  t->SetText(texte);
  // A size of 0 changes the string and leaves the font as it was.
  if (taille <= 0) return;
  t->SetFontSize(taille);
  t->SetBestFit(true);
  t->SetBestFitMaxSize(taille);
}

// Reads 0 when there is no settings store, so callers need no test of their own.
float Lue(const char* cle) {
  const engine::SettingsStore* s = Progression::Store();
  return s ? s->GetFloat(cle) : 0.0f;
}

void Garde(const char* cle, float v) {
  if (engine::SettingsStore* s = Progression::Store()) s->SetFloat(cle, v);
}

}  // namespace

void ChoixBoules::Replace(float W, float H) {
  // The font follows width plus height, cut to a whole number: 1920 by 1200 gives 56.16, so 56.
  const int f2 = static_cast<int>(std::trunc((W + H) * 0.018f));
  Taille(UIChoix[0], {0.5f * W, 0.4f * H});
  Place(UIChoix[1], {0.45f * W, 0.05f * H}, {0, 0.14f * H});
  for (int k = 0; k < JeuxDeBoules::kJeux; ++k) {
    // Slots 0 and 1 are the background and title, then three per set: set 4 takes 14, 15 and 16,
    // the last of the 17. The order must match the one in which ChoixBoulesEcran fills them.
    const int i = 2 + 3 * k;
    Place(UIChoix[i], {0.45f * W, 0.07f * H}, {0, (0.15f - 0.075f * static_cast<float>(k)) * H});
    // On a tall screen -0.2 W puts the icon across the row's left edge, and
    // the label's own left edge onto the icon: both keep their place where it fits.
    const float icone = std::max(-0.2f * W, -0.225f * W + 0.04f * H);
    // At 1080 by 1920 the second term, -166.2, beats -216 and leaves 0.01 H between the icon and
    // the row's edge at -243. At 1920 by 1080, -384 beats -388.8.
    Place(UIChoix[i + 1], {0.06f * H, 0.06f * H}, {icone, 0});
    const float largeur = 0.4f * W - 0.045f * H, droite = 0.03f * H + largeur / 2;
    // The right edge is fixed and only the left one gives way. At 1080 by 1920 the right is 230.4;
    // the left would be -115.2 but the icon pushes it to -79.8, so the label is 310.2 wide and
    // centred on 75.3.
    const float gauche = std::max(droite - largeur, icone + 0.045f * H);
    Place(UIChoix[i + 2], {droite - gauche, 0.045f * H}, {(gauche + droite) / 2, 0});
    Texte(UIChoix[i + 2], Traductions::Texte(kTextesJeux[static_cast<std::size_t>(k)]), f2);
  }

  auto& r = ReglageSpeciale;
  Taille(r[0], {0.5f * W, 0.3f * H});
  Place(r[1], {0.45f * W, 0.04f * H}, {0, 0.11f * H});
  Texte(r[1], Traductions::Texte(kTexteSpeciale) + " " + Traductions::Texte(kTexteJoueur1), f2);
  Place(r[2], {0.45f * W, 0.03f * H}, {0, 0.07f * H});
  Texte(r[2], Traductions::Texte(kTextePointe), f2);
  Place(r[3], {0.4f * W, 0.03f * H}, {0, 0.03f * H});
  Largeur(r[4], 0.025f * H);
  Place(r[5], {0.4f * W, 0.03f * H}, {0, -0.01f * H});
  Texte(r[5], Traductions::Texte(kTexteTir), f2);
  Place(r[6], {0.4f * W, 0.03f * H}, {0, -0.04f * H});
  Largeur(r[7], 0.03f * H);
  Place(r[8], {0.45f * W, 0.14f * H}, {0, -0.06f * H});
  Texte(r[8], "", 0);
  Place(r[9], {0.2f * H, 0.05f * H}, {0, -0.1f * H});
  Texte(r[10], Traductions::Texte(kTexteOk), f2);
}

Principal* ChoixBoules::Controleur() const { return GetComponent<Principal>(); }

void ChoixBoules::Click() const {
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayClick();
}

void ChoixBoules::MontreChoix(bool show) {
  for (const Objet& o : UIChoix)
    if (o) o->SetActive(show);
}

void ChoixBoules::MontreSpeciale(bool show) {
  for (const Objet& o : ReglageSpeciale)
    if (o) o->SetActive(show);
}

// One panel at a time: none opens over the pause menu.
void ChoixBoules::AfficheChoixBoules1(bool) {
  // Returns before ChoixBoule1 is written, so a refused opening does not change the side being
  // served.
  if (Message::Pause) return;
  ChoixBoule1 = true;
  MontreChoix(true);
}

void ChoixBoules::AfficheChoixBoules2(bool) {
  if (Message::Pause) return;
  ChoixBoule1 = false;
  MontreChoix(true);
}

void ChoixBoules::CacheChoixBoules() { MontreChoix(false); }

void ChoixBoules::Ferme() {
  MontreChoix(false);
  MontreSpeciale(false);
}

void ChoixBoules::RetourChoixBoule(int jeu) {
  Click();
  if (!ChoixBoule1) return;
  // The set index picks the ball's maps and the target view's field: it
  // must name a set.
  if (jeu < 0 || jeu >= JeuxDeBoules::kJeux) {
    engine::Log::Error("ChoixBoules: no ball set ", jeu);
    return;
  }
  Principal* principal = Controleur();
  // Set and gauges are in place before RegleJ1 is called below; the range test above has to come
  // first, since nothing after it checks the index.
  Principal::choixJ1 = jeu;
  // The special set keeps the gauges as they stand.
  if (jeu != JeuxDeBoules::kJeuReglable) Principal::PrendJauges(jeu, true, 0, 0);
  Principal::ChoixBoulesJ1 = true;
  if (principal) principal->RegleJ1();
  CacheChoixBoules();

  const IAPrincipal* ia = IA ? IA->GetComponent<IAPrincipal>() : nullptr;
  // The computer's set is settled in the same answer, from its own Type. Without that component it
  // gets the adjustable set.
  const int t = ia ? ia->Type : JeuxDeBoules::kJeuReglable;
  Principal::choixJ2 = t;
  Principal::PrendJauges(t, false, 0, 0);
  if (principal) principal->RegleJ2(true);
}

void ChoixBoules::AfficheRegleSpeciale() {
  MontreChoix(false);
  MontreSpeciale(true);
  // Player 1's gauges whichever side the panel serves.
  auto slider = [](const Objet& o) { return o ? o->GetComponent<engine::Slider>() : nullptr; };
  if (engine::Slider* s = slider(ReglageSpeciale[3])) s->SetValue(Lue(kJaugeMasse));
  if (engine::Slider* s = slider(ReglageSpeciale[6])) s->SetValue(Lue(kJaugeDurete));
}

void ChoixBoules::RetourReglageSpecial() {
  Click();
  MontreSpeciale(false);
  // One pair of gauges serves either side, so it is filled before RegleJ1 or RegleJ2 and stored
  // under that side's own keys afterwards. A slider that is not bound counts as 0.
  Principal::jauge1 = SlMasse ? SlMasse->value() : 0.0f;
  Principal::jauge2 = SlDurete ? SlDurete->value() : 0.0f;
  Principal* principal = Controleur();
  if (ChoixBoule1) {
    Principal::choixJ1 = JeuxDeBoules::kJeuReglable;
    if (principal) principal->RegleJ1();
    Principal::ChoixBoulesJ1 = true;
    Garde(kJaugeMasse, Principal::jauge1);
    Garde(kJaugeDurete, Principal::jauge2);
  } else {
    Principal::choixJ2 = JeuxDeBoules::kJeuReglable;
    if (principal) principal->RegleJ2(true);
    // Separate keys: the sliders open on the first side's values, which a choice for the second
    // side must not overwrite.
    Garde(kJaugeMasseJ2, Principal::jauge1);
    Garde(kJaugeDureteJ2, Principal::jauge2);
    Principal::ChoixBoulesJ2 = true;
  }
}

}  // namespace game
