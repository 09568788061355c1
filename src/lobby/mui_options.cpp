// The match options of the create and offline set-up panels (format, decor,
// gravel, match name) and the room filter panel, all stored in the profile.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/carre_centre.h"
#include "lobby/code_filtre.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nom_salle.h"
#include "lobby/nom_valide.h"
#include "lobby/texte_widget.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

engine::Slider* CurseurDe(engine::SceneObject* o) { return o ? o->GetComponent<engine::Slider>() : nullptr; }

void Pose(engine::SceneObject* o, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (auto* image = o ? o->GetComponent<engine::UiImage>() : nullptr) image->SetSprite(sprite);
}

// Each call draws another number, so a caller that needs the same name twice must keep the result,
// as RetourInputNom does.
std::string NomGenere() { return Traductions::Texte(44) + std::to_string(TireNumeroPartie()); }

}  // namespace

// Modes 0 to 3 take texts 7 to 10. Anything else gives an empty title instead of some unrelated
// text.
std::string Mui::TitreMode(int mode) { return mode >= 0 && mode <= 3 ? Traductions::Texte(7 + mode) : std::string(); }

// The highest decor a level opens, one more for every five levels up to 4: level 5 gives 0, level
// 6 gives 1, level 20 gives 3 and level 21 gives 4.
int Mui::DecorMax(int niveau) {
  if (niveau <= 5) return 0;
  if (niveau <= 10) return 1;
  if (niveau <= 15) return 2;
  if (niveau <= 20) return 3;
  return 4;
}

// Steps through the allowed decors and wraps at both ends. The preview, when there is one, is
// decor -1. At level 12 with a preview the cycle is -1, 0, 1, 2: forward from 2 gives -1, and back
// from -1 gives 2.
int Mui::DecorSuivant(int decor, bool plus, int niveau, bool apercu) {
  const int haut = DecorMax(niveau), bas = apercu ? -1 : 0;
  // A stored decor outside the range enters it at the end it would wrap to.
  if (decor < bas || decor > haut) return plus ? bas : haut;
  if (plus) return decor < haut ? decor + 1 : bas;
  return decor > bas ? decor - 1 : haut;
}

void Mui::OnClick_ChangeMode(bool plus) {
  Clic();
  // In C++ the remainder of a negative number is negative, hence the added 4: back from mode 0
  // gives -1, then 3. A stored mode outside 0 to 3 is brought into range the same way.
  Progression::SetMode(((Progression::Mode + (plus ? 1 : -1)) % 4 + 4) % 4);
  AfficheMode();
}

void Mui::SetModeFirst() {
  Log::Info("Set mode first => ", Progression::Mode);
  AfficheMode();
}

// Fills the create and the offline panel together, whichever is showing, so both agree on the
// mode. A mode without a sprite leaves the pictures as they were and empties the titles.
void Mui::AfficheMode() {
  const int mode = Progression::Mode;
  if (mode >= 0 && mode < static_cast<int>(modes.size())) {
    const Sprite& image = modes[static_cast<std::size_t>(mode)];
    Pose(Enfant(CreerHorsLigne.get(), 5), image);
    Pose(ImageMode.get(), image);
  }
  Ecris(Enfant(CreerHorsLigne.get(), 13), TitreMode(mode));
  Ecris(TextMode.get(), TitreMode(mode));
}

void Mui::OnClick_ChangeDecor(bool plus) {
  Clic();
  const int decor = DecorSuivant(Progression::Decor, plus, Progression::Niveau, Fader::ApercuCarre.has_value());
  Progression::SetDecor(decor);
  if (decor == -1 && !Fader::ApercuCarre) {
    Log::Error("APERCU NULL");
    return;
  }
  AfficheDecor(decor);
}

// Chooses what to show without storing it. A stored preview with no picture shows decor 0, and a
// stored decor 4 at level 12 shows decor 2. The profile keeps its value until an arrow is pressed.
void Mui::SetDecorsFirst() {
  const int haut = DecorMax(Progression::Niveau);
  Log::Info("SetDecorFirst ", Progression::Decor, " indexMax: ", haut, " niveau ", Progression::Niveau);
  if (Progression::Decor < 0) {
    AfficheDecor(Fader::ApercuCarre ? -1 : 0);
    return;
  }
  if (Progression::Decor <= haut) Log::Info("SetDecorFirst decor => ", Progression::Decor);
  AfficheDecor(std::min(Progression::Decor, haut));
}

void Mui::AfficheDecor(int decor) {
  std::shared_ptr<engine::Texture> texture;
  if (decor == -1) {
    // The preview texture is made on first need and then kept for later visits to decor -1.
    if (!apercu_ && Fader::ApercuCarre) apercu_ = std::make_shared<engine::Texture>(*Fader::ApercuCarre);
    texture = apercu_;
  } else if (decor >= 0 && decor < static_cast<int>(decors.size())) {
    texture = decors[static_cast<std::size_t>(decor)];
  }
  // With no texture for this decor, both panels keep the picture they had.
  if (!texture) return;
  for (engine::SceneObject* o : {ImageDecor.get(), Enfant(CreerHorsLigne.get(), 4)})
    if (auto* raw = o ? o->GetComponent<engine::RawImage>() : nullptr) {
      raw->SetTexture(texture);
      // The visible part is worked out from this texture's own size, so it has to be set again
      // with each new texture.
      raw->SetUvRect(CarreCentre(static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    }
}

// Reads the gravel slider of the panel in use, offline or online, and stores its level. Passing
// false for clic does the same without the Clic call.
void Mui::RetourGraviers(bool clic) {
  if (clic) Clic();
  const bool horsLigne = Placement::ModeHorsLigne;
  engine::SceneObject* curseur = horsLigne ? Enfant(CreerHorsLigne.get(), 6) : SliderGrav.get();
  engine::SceneObject* image = horsLigne ? Enfant(CreerHorsLigne.get(), 8) : ImageGrav.get();
  engine::SceneObject* fond = horsLigne ? Enfant(CreerHorsLigne.get(), 7) : FondGrav.get();
  const engine::Slider* s = CurseurDe(curseur);
  // The slider's fraction is cut off, so 2.7 counts as 2. With no slider the stored level is used
  // and simply written back.
  const int niveau = s ? static_cast<int>(std::trunc(s->value())) : Progression::Grav;
  if (niveau >= 0 && niveau < static_cast<int>(gravs.size())) Pose(image, gravs[static_cast<std::size_t>(niveau)]);
  // Level 0 means there is nothing to show, so the picture and its background are hidden together.
  for (engine::SceneObject* o : {image, fond})
    if (o) o->SetActive(niveau != 0);
  Progression::SetGrav(niveau);
}

void Mui::ChangeNomPartie() {
  auto* champ = InputNom ? InputNom->GetComponent<engine::InputField>() : nullptr;
  if (!champ) return;
  champ->SetText(!Progression::NomPartie.empty() ? Progression::NomPartie : NomGenere());
}

// The profile ends up with the typed name if it is valid, otherwise with a generated one. The
// generated name is drawn once, so that the entry and the profile hold the same number.
void Mui::RetourInputNom() {
  auto* champ = InputNom ? InputNom->GetComponent<engine::InputField>() : nullptr;
  if (!champ) return;
  const std::string nom = champ->text();
  if (NomValide::Verifie(nom, NomValide::kPartie)) {
    Log::Info("Regle nom partie => ", nom);
    Progression::RegleNomPartie(nom);
    return;
  }
  Log::Info("Regle nom partie invalide => ", nom);
  const std::string genere = NomGenere();
  champ->SetText(genere);
  Progression::RegleNomPartie(genere);
}

// The way to read the filter: an unreadable code is replaced in the profile by the default, so the
// next reader finds a good one. The last line takes the default's fields without a test, so
// kDefaut must itself be readable.
CodeFiltre::Champs Mui::FiltreStocke() {
  if (const auto champs = CodeFiltre::Lire(Progression::codeFiltre)) return *champs;
  Log::Warning("Code filtre illisible, remis par defaut: ", Progression::codeFiltre);
  Progression::SetCodeFiltre(CodeFiltre::kDefaut);
  return *CodeFiltre::Lire(CodeFiltre::kDefaut);
}

// Fills the panel from the stored code. Children 1 and 3 are the labels of the sliders at 2 and 4,
// and the four check boxes start at 9, in the order of the formats.
void Mui::RetrouveFiltrage() {
  const CodeFiltre::Champs champs = FiltreStocke();
  Log::Info("Retrouve codefiltre => ", Progression::codeFiltre);
  engine::SceneObject* filtre = Filtrage.get();
  // New limits or a new value can make a slider report a change. While this is true
  // ChangeCurseurFiltre returns at once, so filling the panel does not write back into the code
  // being shown.
  remplitFiltre_ = true;
  const int niveau = champs[CodeFiltre::kNiveau], points = champs[CodeFiltre::kPoints];
  Ecris(Enfant(filtre, 1), Traductions::Texte(61) + std::to_string(niveau));
  if (engine::Slider* s = CurseurDe(Enfant(filtre, 2))) {
    s->SetMinValue(-1);
    s->SetMaxValue(static_cast<float>(Progression::Niveau));
    s->SetValue(static_cast<float>(niveau));
  }
  Ecris(Enfant(filtre, 3), Traductions::Texte(62) + std::to_string(points));
  if (engine::Slider* s = CurseurDe(Enfant(filtre, 4))) {
    s->SetMinValue(-1);
    // Held at 0 or more, so the slider still has a range above its minimum of -1 when NiveauMj is
    // negative.
    s->SetMaxValue(static_cast<float>(std::max(Progression::NiveauMj, 0)));
    s->SetValue(static_cast<float>(points));
  }
  remplitFiltre_ = false;
  for (int k = 0; k < 4; ++k) {
    const int drapeau = champs[static_cast<std::size_t>(CodeFiltre::kPremierFormat + k)];
    if (drapeau == 1 || drapeau == 0) Pose(Enfant(filtre, 9 + k), drapeau == 1 ? CheckOn : CheckOff);
  }
  Ecris(Enfant(filtre, 0), Traductions::Texte(60));
}

void Mui::OnChange_Niv(float valeur) { ChangeCurseurFiltre(CodeFiltre::kNiveau, valeur); }

void Mui::OnChange_NivMj(float valeur) { ChangeCurseurFiltre(CodeFiltre::kPoints, valeur); }

void Mui::ChangeCurseurFiltre(int place, float valeur) {
  if (remplitFiltre_) return;
  // The fraction is cut towards zero, so 3.9 is stored and shown as 3.
  const int v = static_cast<int>(std::trunc(valeur));
  SetcodeFiltre(v, place);
  Ecris(Enfant(Filtrage.get(), place == CodeFiltre::kNiveau ? 1 : 3),
        Traductions::Texte(place == CodeFiltre::kNiveau ? 61 : 62) + std::to_string(v));
}

// The same mode number picks the place in the code and the check box. Mode 2, for example, is
// kPremierFormat + 2 and child 11. A flag that is neither 0 nor 1 is left alone.
void Mui::FiltreFormat(int mode) {
  Clic();
  const int place = CodeFiltre::kPremierFormat + mode;
  const int drapeau = FiltreStocke()[static_cast<std::size_t>(place)];
  if (drapeau != 0 && drapeau != 1) return;
  SetcodeFiltre(drapeau == 0 ? 1 : 0, place);
  Pose(Enfant(Filtrage.get(), 9 + mode), drapeau == 0 ? CheckOn : CheckOff);
}

void Mui::FiltreDuel() { FiltreFormat(0); }
void Mui::FiltreDuelX6() { FiltreFormat(1); }
void Mui::FiltreDoublette() { FiltreFormat(2); }
void Mui::FiltreTriplette() { FiltreFormat(3); }

void Mui::SetcodeFiltre(int val, int place) {
  // Called for its repair and not for its result: AvecChamp then changes a code that could be
  // read.
  FiltreStocke();
  const std::string code = CodeFiltre::AvecChamp(Progression::codeFiltre, place, val);
  Log::Warning("Set code filtre => ", code);
  Progression::SetCodeFiltre(code);
}

}  // namespace game
