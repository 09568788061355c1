// The editor's changes to the decor being edited: the setters, the presets of
// the backgrounds and the start of the editor.
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/decors_integres.h"

namespace game {

using engine::Color;
using engine::Log;
using Record = DecorManager::Boulodrome;

namespace {

constexpr Color kBlanc{1, 1, 1, 1};
constexpr Color kGris{0.5f, 0.5f, 0.5f, 1};
constexpr Color kNoir{0, 0, 0, 1};

// Alpha is left out because the decor keys do not store it either.
void LogCouleur(const char* nom, Color c) {
  Log::Info(nom, "r ", c.r);
  Log::Info(nom, "g ", c.g);
  Log::Info(nom, "b ", c.b);
}

// The ambient light a background's preset sets: flat white for the photo
// and backgrounds 0 to 2 (as the built-in decors 0 and 1 light), a white to
// black gradient for 3 and 4; nothing for another number.
void Ambiante(engine::Engine& e, int texture) {
  // With no renderer there is no environment to light, so the call does nothing and the preset
  // still goes on to fill the record.
  engine::Renderer* renderer = e.GetSystem<engine::Renderer>();
  if (!renderer || texture < -1 || texture > 4) return;
  engine::AmbientLight& a = renderer->environment().ambient;
  // The three colours are written whatever the mode, so going from background 3 to background 0
  // changes the mode alone and no colour of an earlier light remains.
  a.sky = kBlanc;
  a.equator = kGris;
  a.ground = kNoir;
  a.mode = texture >= 3 ? engine::AmbientMode::Gradient : engine::AmbientMode::Flat;
}

}  // namespace

// Copies the whole record, changes one field through the member pointer and stores the copy back,
// so a setter touches no other field. T is deduced from both arguments and they must agree
// exactly: Remplace(&Record::vent, 1) does not compile, 1.0f does. The body stands in this source
// file, so only code here can instantiate it.
template <typename T>
void DecorManager::Remplace(T Record::*champ, T valeur) {
  // A setter called before Awake starts from the editor defaults, so Nouveau is a complete record
  // after any setter.
  Record r = Nouveau ? *Nouveau : Defauts();
  r.*champ = valeur;
  Nouveau = r;
}

void DecorManager::SetColFond(Color Fond) {
  Remplace(&Record::CouleurFond, Fond);
  LogCouleur("-------->SetColFond ", Fond);
}
void DecorManager::SetColSol(Color Sol) {
  Remplace(&Record::CouleurSol, Sol);
  LogCouleur("-------->SetCouleurSol ", Sol);
}
void DecorManager::SetColVeget(Color Veget) {
  Remplace(&Record::CouleurVeget, Veget);
  LogCouleur("-------->SetCouleurVeget ", Veget);
}
void DecorManager::SetColLum(Color Lum) {
  Remplace(&Record::CouleurLumiere, Lum);
  LogCouleur("-------->SetCouleurLumiere ", Lum);
}
void DecorManager::SetColGrav(Color grav) {
  Remplace(&Record::CouleurGraviers, grav);
  LogCouleur("-------->SetCouleurGraviers ", grav);
}
void DecorManager::SetNewTex(int type) {
  Remplace(&Record::texture, type);
  Log::Info("-------->SetTypeTex ", type);
}
void DecorManager::SetQuart(int quart) {
  Remplace(&Record::quartTours, quart);
  Log::Info("-------->quart ", quart);
}
void DecorManager::SetTaille(float taille) {
  Remplace(&Record::taille, taille);
  Log::Info("-------->taille ", taille);
}
void DecorManager::SetRotation(float rot) {
  Remplace(&Record::rotation, rot);
  Log::Info("-------->rot ", rot);
}
void DecorManager::SetHorizontal(float hor) {
  Remplace(&Record::horizontal, hor);
  Log::Info("-------->hor ", hor);
}
void DecorManager::SetVertical(float vert) {
  Remplace(&Record::vertical, vert);
  Log::Info("-------->vert ", vert);
}
void DecorManager::SetEchelle(float ech) {
  Remplace(&Record::echelle, ech);
  Log::Info("-------->SetEchelle ", ech);
}
void DecorManager::SetTexSol(int type) {
  Remplace(&Record::texSol, type);
  Log::Info("-------->SetTexSol ", type);
}
void DecorManager::SetTypBordures(int type) {
  Remplace(&Record::typeBordures, type);
  Log::Info("-------->SetTypBordures ", type);
}
void DecorManager::SetVent(float vent) {
  Remplace(&Record::vent, vent);
  Log::Info("-------->SetVent ", vent);
}
void DecorManager::SetDensite(float dens) {
  Remplace(&Record::densite, dens);
  Log::Info("-------->SetDensite ", dens);
}
void DecorManager::SetTypeOmbres(int type) {
  Remplace(&Record::typeOmbres, type);
  Log::Info("-------->SetTypeOmbres ", type);
}
void DecorManager::SetReflets(float refl) {
  Remplace(&Record::reflets, refl);
  Log::Info("-------->SetReflets ", refl);
}
void DecorManager::SetSoleil(float sol) {
  Remplace(&Record::soleil, sol);
  Log::Info("-------->SetSoleil ", sol);
}
void DecorManager::SetGraviers(int grav) {
  Remplace(&Record::graviers, grav);
  Log::Info("-------->SetGraviers ", grav);
}
void DecorManager::SetCutOmbres(float val) {
  Remplace(&Record::cutOmbres, val);
  Log::Info("-------->SetCutOmbres ", val);
}
void DecorManager::SetHauteur(float val) {
  Remplace(&Record::hauteur, val);
  Log::Info("-------->SetHauteur ", val);
}

// The order matters: Nouveau needs its defaults before Lance reads the keys over them, and Lance
// writes the absent keys before Retrouve looks for them. RetrouveOK is lowered first so that it
// holds no result from an earlier opening of the editor.
void DecorManager::Awake() {
  Nouveau = Defauts();
  Lance();
  RetrouveOK = false;
  Retrouve();
}

// The record is rewritten before the panel is told to follow it. An object without
// CreationTerrain, or one whose uip is not set yet, gets the rewrite alone.
void DecorManager::SetScene() {
  Log::Warning("----- SET SCENE ------");
  Reecrit();
  if (auto* ct = GetComponent<CreationTerrain>(); ct && ct->uip) ct->uip->SuitRecord();
}

// Returns at once when there is no record, otherwise the setters would have no values to repeat.
// Five colours of three channels and 17 single values make 32 log lines, one for each decor key. A
// field added to Boulodrome needs its setter called here too.
void DecorManager::Reecrit() {
  if (!Nouveau) return;
  // The setters assign Nouveau while this runs, so the values are read from a copy taken
  // beforehand.
  const Record n = *Nouveau;
  SetColFond(n.CouleurFond);
  SetColSol(n.CouleurSol);
  SetColVeget(n.CouleurVeget);
  SetColLum(n.CouleurLumiere);
  SetColGrav(n.CouleurGraviers);
  SetNewTex(n.texture);
  SetQuart(n.quartTours);
  SetTaille(n.taille);
  SetRotation(n.rotation);
  SetHorizontal(n.horizontal);
  SetVertical(n.vertical);
  SetEchelle(n.echelle);
  SetTexSol(n.texSol);
  SetTypBordures(n.typeBordures);
  SetVent(n.vent);
  SetDensite(n.densite);
  SetTypeOmbres(n.typeOmbres);
  SetReflets(n.reflets);
  SetSoleil(n.soleil);
  SetGraviers(n.graviers);
  SetCutOmbres(n.cutOmbres);
  SetHauteur(n.hauteur);
}

void DecorManager::Preset() {
  // Without a record the default background decides which preset is taken.
  const int texture = Nouveau ? Nouveau->texture : def_tex;
  std::optional<Record> r;
  switch (texture) {
    case -1:
      r = Defauts();
      // Defauts carries def_tex, which starts at 0; without this line the photo's preset would
      // switch to a classic background.
      r->texture = -1;
      break;
    case 0:
      // The constructor takes its arguments in another order than the fields are declared:
      // texture, border, shadow, four colours, then the numbers. Here 0, 4, 0 is background 0 with
      // painted lines and no shadow, and the closing 2, 1, 0, 1 is ground texture 2, one quarter
      // turn, cutOmbres 0 and hauteur 1.
      r = Record(0, 4, 0, kBlanc, Octets(210, 210, 210), Octets(204, 190, 168), kBlanc, def_densite, def_vent, 1.5f,
                 1.25f, 0.8f, 3, kBlanc, 1.21f, 0, 0, 0.34f, 2, 1, 0, 1);
      break;
    case 1:
      r = Record(1, 2, 0, kBlanc, Octets(232, 233, 206), Octets(221, 197, 166), Octets(180, 180, 180), def_densite,
                 def_vent, 0.96f, 1.1f, 1, 3, Octets(178, 178, 178), 1.224f, 0, 0, 0.355f, 1, 1, 0, 1);
      break;
    case 2:
      r = Record(2, 4, 0, kBlanc, Octets(255, 254, 239), Octets(170, 142, 99), kBlanc, def_densite, def_vent, 1.5f, 1,
                 0.9f, 3, Octets(224, 219, 208), 1.271f, 0, 0, 0.45f, 2, 1, 0, 1);
      break;
    case 3:
      // Backgrounds 3 and 4 set density and wind to 0 and hauteur to 0, and are the two presets
      // with a shadow overlay, 1 and 2, each with its own cutOmbres.
      r = Record(3, 2, 1, kBlanc, Octets(255, 254, 253), Octets(174, 173, 165), def_CouleurVeget, 0, 0, 1.5f, 1.54f,
                 1.37f, 3, Octets(221, 221, 221), 1.25f, 0.007f, 0, 0.41f, 2, 1, 0.38f, 0);
      break;
    case 4:
      r = Record(4, 2, 2, kBlanc, Octets(230, 232, 232), Octets(226, 229, 234), def_CouleurVeget, 0, 0, 1.5f, 1.45f,
                 1.4f, 3, Octets(225, 225, 225), 1.143f, 0, 0, 0.188f, 1, 1, 0.6f, 0);
      break;
    default:
      break;  // a number outside the backgrounds keeps the record
  }
  // The record must be in place before SetScene, which repeats and shows it. For texture 7, r
  // stays empty and the light is untouched, yet SetScene still runs and PresetOK is still raised.
  if (r) Nouveau = *r;
  Ambiante(engine(), texture);
  SetScene();
  PresetOK = true;
  Log::Info("PRESET : ", texture);
}

}  // namespace game
