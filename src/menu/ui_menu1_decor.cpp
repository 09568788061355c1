// The level board's decor and gravel controls: the custom-decor toggle, the
// expert board's decor buttons and selector mark, the gravel check box of
// the career boards and the expert board's gravel slider.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "field/decor_manager.h"
#include "menu/ui_menu1.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {
constexpr int kTextePerso = 98, kTexteClassique = 99;
constexpr double kAttenteApercu = 3;
}

// Decides whether the custom decor can be offered. Each path ends in one StartFin: directly here,
// or at the end of WaitCarre when the preview has still to arrive, hence the early return after
// StartRoutine. TerrainTrouve means that the preview is in hand: a terrain found without a preview
// leaves it false.
void UiMenu1::ChercheTerrain() {
  TerrainTrouve = false;
  if (!DecorManager::TrouveUnTerrain(engine())) {
    Log::Info("+++++++ AUCUN terrain trouvé ! +++++++");
    StartFin();
    return;
  }
  Log::Info("+++++++ Terrain trouvé ! +++++++");
  if (!go_Fade) {
    Log::Error("go_Fade null AUCUN APERCU");
  } else if (Fader::ApercuCarre) {
    PrendApercu();
  } else if (Fader::LoadApercu(engine())) {
    StartRoutine(WaitCarre());
    return;
  } else {
    Log::Error("AUCUN APERCU 2");
  }
  StartFin();
}

void UiMenu1::PrendApercu() {
  TerrainTrouve = true;
  // A copy, so that the clamped wrap mode is set on the page's own texture and the shared preview
  // keeps its own.
  auto texture = std::make_shared<engine::Texture>(*Fader::ApercuCarre);
  texture->wrap = engine::TextureWrap::Clamp;
  MatApercu = std::move(texture);
}

// Waits for the square preview, but no longer than kAttenteApercu seconds of level time, so that
// StartFin still runs when the preview never comes.
engine::Routine UiMenu1::WaitCarre() {
  Fader::SetApercuCarre(engine());
  const double debut = engine().time().timeSinceLevelLoad;
  co_await engine::Until([this, debut] {
    return Fader::ApercuCarre || engine().time().timeSinceLevelLoad - debut >= kAttenteApercu;
  });
  if (Fader::ApercuCarre) {
    PrendApercu();
  } else {
    TerrainTrouve = false;
  }
  StartFin();
}

void UiMenu1::ToggleCustom() {
  afficheCustom = !afficheCustom;
  Log::Info("Toggle custom");
  if (!TerrainTrouve) {
    Log::Error("TROUVE PAS TERRAIN");
    return;
  }
  // d is the built-in decor paired with the custom one. Up to level 25 the level gives it; above
  // that, the stored decor, then the last one picked on the expert board. A stored 0 or -1 falls
  // through to the next case: Decor -1 with lastSetDecorSolo 3 gives 3. The cap at 4 keeps the
  // index inside the built-in pictures.
  int d = 0;
  if (Progression::Niveau <= 25) {
    d = DecorDuNiveau(Progression::Niveau);
  } else if (Progression::Decor > 0) {
    d = std::min(Progression::Decor, 4);
  } else if (lastSetDecorSolo > 0) {
    d = std::min(lastSetDecorSolo, 4);
  } else {
    Log::Warning("Quel decor ??");
  }
  const int image = AfficheTableau < kExpert ? kImage : kImageExpert;
  engine::SceneObject* libelle = Enfant(Slot(kCustom), 1);
  auto* vignette = Enfant(Slot(kCustom), 2) ? Enfant(Slot(kCustom), 2)->GetComponent<engine::RawImage>() : nullptr;
  // The thumbnail and its label offer the other choice: a built-in decor while the custom one is
  // on, the custom preview otherwise.
  if (vignette) vignette->SetTexture(afficheCustom ? Fonds[static_cast<std::size_t>(d)] : MatApercu);
  if (auto* t = libelle ? libelle->GetComponent<engine::Text>() : nullptr)
    t->SetText(Traductions::Texte(afficheCustom ? kTexteClassique : kTextePerso));
  if (afficheCustom) {
    Log::Warning("decor ", d);
    MetImage(image, MatApercu);
    // -1 marks the custom decor in the profile; built-in decors count from 0.
    Progression::SetDecor(-1);
  } else if (AfficheTableau < kExpert) {
    // Below the expert board, the board's number is also its decor's, so it picks both the picture
    // and the stored value.
    MetImage(image, Fonds[static_cast<std::size_t>(AfficheTableau)]);
    Progression::SetDecor(AfficheTableau);
  } else {
    Log::Warning("decor 2", d);
    MetImage(image, Fonds[static_cast<std::size_t>(d)]);
    Progression::SetDecor(lastSetDecorSolo);
  }
}

// Puts the mark 0.05 world units under the decor's button. The clamp sends the custom decor's -1
// to the first button instead of to the slot before it.
void UiMenu1::PlaceSelecteur(int decor) const {
  engine::SceneObject* mark = Slot(kSelecteur);
  engine::SceneObject* bouton = Slot(kDecor1 + std::clamp(decor, 0, 4));
  if (!mark || !bouton) return;
  const engine::Vec3 p = bouton->transform().position();
  mark->transform().SetPosition({p.x, p.y - 0.05f, p.z});
}

void UiMenu1::SelectDecor(int val) {
  const int d = std::clamp(val, 0, 4);
  // Up to level 25 the choice is closed: whatever val is, the mark is hidden and nothing is
  // stored.
  if (Progression::Niveau < 26) {
    Montre(kSelecteur, false);
    PlaceSelecteur(0);
    MetImage(kImageExpert, afficheCustom ? MatApercu : Fonds[0]);
    return;
  }
  Montre(kSelecteur, true);
  Progression::SetDecor(d);
  lastSetDecorSolo = d;
  Log::Info("SelectDecorSolo");
  PlaceSelecteur(d);
  MetImage(kImageExpert, afficheCustom ? MatApercu : Fonds[static_cast<std::size_t>(d)]);
}

void UiMenu1::RetrouveProgression() {
  Log::Info("RETROUVE DECOR");
  engine::SettingsStore* s = Progression::Store();
  if (s && s->HasKey("decorSolo")) {
    // Clamped because a stored number may be out of range for the five buttons: -1 reads as 0.
    SelectDecor(std::clamp(s->GetInt("decorSolo"), 0, 4));
  } else {
    Progression::SetDecor(0);
    SelectDecor(0);
  }
  PlaceSelecteur(Progression::Decor);
}

void UiMenu1::SetGraviers() {
  Log::Info("Set graviers");
  // A Grav of 0 means switched off and survives a change of level; any other amount is replaced by
  // the one the selected level calls for.
  if (Progression::Grav > 0) Progression::SetGrav(GravierDuNiveau(LevelSelect));
  AfficheUIGrav();
}

void UiMenu1::AfficheUIGrav() {
  const bool on = Progression::Grav > 0;
  for (int p = 1; p <= 5; ++p) {
    if (engine::SceneObject* barre = Enfant(Bouton(p), kBarreGrav)) barre->SetActive(on);
    if (engine::SceneObject* dots = Enfant(Bouton(p), kPoints)) dots->SetActive(on);
  }
}

void UiMenu1::ToggleGraviers() {
  ClicSon();
  if (Progression::Grav != 0) {
    MetSprite(kCheck, CheckOff);
    Progression::SetGrav(0);
  } else {
    MetSprite(kCheck, CheckOn);
    // Switching back on takes the selected level's amount, not the one in force before the
    // switch-off.
    Progression::SetGrav(GravierDuNiveau(LevelSelect));
  }
  AfficheUIGrav();
}

void UiMenu1::SlideGraviers() {
  ClicSon();
  auto* s = Slot(kSlider) ? Slot(kSlider)->GetComponent<engine::Slider>() : nullptr;
  if (!s) return;
  // The cast truncates, so 2.9 is stored as 2. The amount is stored on any board; the picture
  // below follows it on the expert board alone.
  Progression::SetGrav(static_cast<int>(s->value()));
  if (AfficheTableau != kExpert) return;
  Log::Info("SlideGraviers", Progression::Grav);
  MetSprite(kImageGrav, points[static_cast<std::size_t>(std::clamp(Progression::Grav, 0, 5))]);
}

}  // namespace game
