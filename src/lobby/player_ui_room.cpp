/*
 * Lays out and draws one seat of the room panel. Place stores the mode, the seat index and the
 * screen size, which the later offsets and sizes are computed from, so it has to run before them.
 * The setters keep the seat's data and write its texts and pictures. Afficheur then gathers the
 * context, lets VueDuSiege decide what is visible, and Applique carries that out on the scene
 * objects. Clicks change nothing here: they are passed to the lobby or to its player list.
 */
#include "lobby/player_ui_room.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/m_lobby.h"
#include "lobby/player_lisings_menu.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

namespace {

using engine::Log;
using engine::Vec2;

// The name above the middle, the level and detail below, in units of the seat's height.
constexpr float kHaut = 0.2f, kBas = -0.2f;

void Montre(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Ecris(const engine::Ref<engine::SceneObject>& o, const std::string& texte) {
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(texte);
}

Vec2 Taille(const engine::Ref<engine::SceneObject>& o) {
  return o ? engine::RectTransform::Of(*o).sizeDelta() : Vec2{};
}

void Taille(const engine::Ref<engine::SceneObject>& o, Vec2 taille) {
  if (o) engine::RectTransform::Of(*o).SetSizeDelta(taille);
}

void Decalage(const engine::Ref<engine::SceneObject>& o, float y) {
  if (!o) return;
  auto& r = engine::RectTransform::Of(*o);
  r.SetAnchoredPosition({r.anchoredPosition().x, y});
}

}  // namespace

// The lobby is searched by object name once and kept in ml. The result can still be null, so
// callers test it, and the search is repeated on the next call.
MLobby* PlayerUIRoom::Lobby() {
  if (!ml) {
    engine::SceneObject* canvases = engine().Find("Canvases");
    if (!canvases) Log::Info("??");
    ml = canvases ? canvases->GetComponent<MLobby>() : nullptr;
  }
  return ml.get();
}

// The seat's height in screen units: on a screen 1000 high, 83 in mode 3 and 100 in the others.
float PlayerUIRoom::Unite() const { return (mode_ == 3 ? 0.083f : 0.1f) * sh; }

ContexteSiege PlayerUIRoom::Contexte() {
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  ContexteSiege c{.type = Affichage,
                  .siege = indexBouton,
                  .owners = LireCodes(Placement::codeOwners).value_or(CodesSieges{}),
                  .horsLigne = Placement::ModeHorsLigne,
                  .maitre = client && client->IsMasterClient(),
                  .acteur = client ? client->LocalActor() : 0,
                  .icone = _type};
  // A seat index outside the table leaves the reservation at its default instead of reading past
  // idFavoris.
  if (MLobby* m = Lobby(); m && indexBouton >= 0 && indexBouton < kSiegesMax) c.reserve = m->idFavoris[indexBouton];
  if (EstReserve(c.reserve)) {
    const auto& ids = Progression::Favoris;
    // Both lengths bound the loop because ids and names are separate lists: an id without a
    // matching name leaves favori unset.
    for (std::size_t k = 0; k < ids.size() && k < Progression::FavorisNom.size(); ++k)
      if (ids[k] == c.reserve) {
        c.favori = Progression::FavorisNom[k];
        break;
      }
  }
  return c;
}

void PlayerUIRoom::Afficheur() {
  Lobby();
  // These parts start hidden, so Applique only has to show what the view asks for. The ping
  // picture and the button are not in the list and keep their state unless the view sets them.
  for (const auto* o : {&imageCoupe, &imageWait, &textNom, &textPret, &textNiv, &textBou, &imageMaster, &flDroite,
                        &flGauche})
    Montre(*o, false);
  if (Affichage == Type::Classe) Log::Info("Affiche type classe");
  if (Affichage == Type::Pret) Log::Info("Affiche pret");
  if (Affichage == Type::Verif) Log::Info("Affiche verif");
  Applique(VueDuSiege(Contexte()));
}

void PlayerUIRoom::Applique(const VueSiegeUi& v) {
  // The data kept for the seat is emptied too, so Textes() no longer returns the previous
  // occupant.
  if (v.efface) {
    _tir = _pointe = 0;
    _nom.clear();
    _boules = _niv = 0;
  }
  Montre(textNom, v.nom);
  Montre(textNiv, v.niv);
  Montre(textBou, v.detail);
  Montre(imageMaster, v.icone);
  Montre(imageCoupe, v.coupe);
  Montre(imageWait, v.attente);
  Montre(flDroite, v.fleches);
  Montre(flGauche, v.fleches);
  // An absent optional means "leave as it is", not "off"; the status text then stays hidden by
  // Afficheur.
  if (v.statut) {
    Ecris(textPret, *v.statut);
    Montre(textPret, true);
  }
  if (v.bouton) SetCliquable(*v.bouton);
  if (v.ping) Montre(imagePing, *v.ping);
  if (v.centre) Decale(0);
  const float u = Unite(), t = 0.35f * u, V = sw - 0.11f * sh;
  const float h = engine::RectTransform::Of(object()).sizeDelta().y;
  // Each layout moves or resizes only some texts, and the rest keep what Place or an earlier
  // layout gave them. With a screen 1000 high and a unit of 100, the detail goes to -20 + 5 = -15
  // and the level to -20 - 5 = -25, just below it.
  switch (v.mise) {
    case MiseSiege::Aucune: break;
    case MiseSiege::HorsLigne:
      Taille(textNom, {sw - 0.24f * sh, t});
      Taille(textBou, Taille(textNiv));
      Montre(imagePing, false);
      break;
    case MiseSiege::Connecte:
      Decalage(textBou, kBas * u + 0.005f * sh);
      Decalage(textNiv, kBas * u - 0.005f * sh);
      Taille(textNom, {V - 0.22f * sh, t});
      Taille(textBou, {(V - 0.22f * sh) / 2, t});
      Decalage(textNom, kHaut * u);
      break;
    case MiseSiege::Machine:
      Decalage(textBou, kBas * u + 0.005f * sh);
      Decalage(textNiv, kBas * u - 0.005f * sh);
      Taille(textNom, {sw - 0.25f * sh - 0.35f * h, t});
      Decalage(textNom, 0.175f * h + 0.005f * sh);
      Taille(textBou, Taille(textNiv));
      break;
  }
}

void PlayerUIRoom::SetVue(VueSiege vue) {
  switch (vue) {
    case VueSiege::Info: Affichage = Type::Info; break;
    case VueSiege::Vide: Affichage = Type::Vide; break;
    case VueSiege::Retour: Affichage = Type::Retour; break;
    case VueSiege::Remplacer: Affichage = Type::Remplacer; break;
  }
}

void PlayerUIRoom::SetCliquable(bool on) {
  if (auto* b = Bouton ? Bouton->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

void PlayerUIRoom::Place(int mode, int siege) {
  mode_ = mode;
  indexBouton = siege;
  const Vec2 ecran = engine().screen().size();
  sw = ecran.x;
  sh = ecran.y;
  const float H = sh, W = sw, u = Unite(), t = 0.35f * u, V = W - 0.11f * H;
  engine::SceneObject* p = pivot.get();
  struct Ligne {
    int enfant;
    Vec2 taille;
    std::optional<Vec2> position;
  };
  // Each row is a child index under the pivot, a size and a position, so reordering the pivot's
  // children breaks the layout. On a 2000 by 1000 screen with a unit of 100, V is 1890 and child 0
  // gets 1670 by 35 at (0, 20).
  const Ligne lignes[] = {
      {0, {V - 0.22f * H, t}, Vec2{0, kHaut * u}},
      {1, {(V - 0.1f * H) / 2 - 0.02f * H, t}, Vec2{0.04f * H - (V - 0.1f * H) / 4, kBas * u}},
      {2, {(V - 0.22f * H) / 2, t}, Vec2{(V - 0.22f * H) / 4, kBas * u}},
      {3, {0.05f * H, u}, Vec2{V / 2 - 0.05f * H, 0}},
      {4, {0.05f * H, u}, Vec2{0.05f * H - V / 2, 0}},
      {5, {V - 0.1f * H, u}, Vec2{0, 0}},
      {6, {t, t}, Vec2{0.05f * H - (V - 0.1f * H) / 2, t}},
      {7, {t, t}, Vec2{(V - 0.1f * H) / 2 - 0.05f * H, t}},
      {10, {t, t}, Vec2{(V - 0.1f * H) / 2 - 0.05f * H, 0}},
  };
  // The qualifier is needed: a plain Place would find this member and hide the free function.
  // Every row has a position, so the dereference holds.
  for (const Ligne& l : lignes) game::Place(Enfant(p, l.enfant), l.taille, *l.position);
  game::Place(imageWait, mode == 3 ? Vec2{0.5f * u, 0.6f * u} : Vec2{0.5f * u, 0.5f * u}, {0, 0});
  game::Place(textPret, {V, u}, {0, 0});
  game::Place(pivot, {V - 0.1f * H, u}, {0, 0});
  // Font sizes follow the mean of width and height, cut to a whole number: 2000 by 1000 gives 67
  // and 52.
  const int grand = static_cast<int>(std::trunc((H + W) / 2 * 0.045f));
  const int petit = static_cast<int>(std::trunc((H + W) / 2 * 0.035f));
  Police(textNom.get(), grand, true);
  Police(textPret.get(), grand, true);
  Police(textNiv.get(), petit, true);
  Police(textBou.get(), petit, true);
}

void PlayerUIRoom::SetTextes(const std::string& nom, int niv, int nivMj, int bou, float tir, float pointe) {
  MLobby* m = Lobby();
  // Nothing is stored or written until the lobby is found and has at least two team buttons.
  if (!m || m->BoutonsEquipe.size() < 2) return;
  _nom = nom;
  _niv = niv;
  _nivMJ = nivMj;
  _boules = bou;
  _tir = tir;
  _pointe = pointe;
  // Offline the values are only kept; SetTextesHorsligne writes the texts there.
  if (Placement::ModeHorsLigne) return;
  Ecris(textNom, nom);
  // The index is checked before Liste is read. For these two owners the detail shows the name of
  // the balls, for the others the nivMj number.
  const bool machine = indexBouton >= 0 && indexBouton < static_cast<int>(Placement::Liste.size()) &&
                       (Placement::Liste[indexBouton].owner == kOwnerOrdinateur ||
                        Placement::Liste[indexBouton].owner == kOwnerMemeEcran);
  Ecris(textBou, machine ? NomBoules(bou) : std::to_string(nivMj));
  Ecris(textNiv, Traductions::Texte(54) + std::to_string(niv));
}

void PlayerUIRoom::SetTextesHorsligne(const TextesSiege& t) {
  Log::Info("Cree HL ", t.nom, " boules ", t.bou);
  _nom = t.nom;
  _niv = t.niv;
  _boules = t.bou;
  _tir = t.j1;
  _pointe = t.j2;
  Ecris(textNom, t.nom);
  Ecris(textBou, NomBoules(t.bou));
  Ecris(textNiv, Traductions::Texte(54) + std::to_string(t.niv));
  Taille(textBou, Taille(textNiv));
  const float u = Unite();
  Decalage(textBou, kBas * u + 0.005f * sh);
  Decalage(textNiv, kBas * u - 0.005f * sh);
}

void PlayerUIRoom::SetType(int type) {
  _type = type;
  auto* image = imageMaster ? imageMaster->GetComponent<engine::UiImage>() : nullptr;
  // A type without a sprite is still stored and reaches Contexte as the icon, while the picture
  // stays unchanged.
  if (image && type >= 0 && type < static_cast<int>(master.size())) image->SetSprite(master[static_cast<std::size_t>(type)]);
}

void PlayerUIRoom::SetPing(bool visible, int barres) {
  _ping = barres;
  Montre(imagePing, visible);
  auto* image = imagePing ? imagePing->GetComponent<engine::UiImage>() : nullptr;
  if (image && barres >= 0 && barres < static_cast<int>(pings.size())) image->SetSprite(pings[static_cast<std::size_t>(barres)]);
}

void PlayerUIRoom::Decale(int equipe) {
  // The team is kept before the checks, so Equipe() returns it even when the pivot cannot move.
  choixEquipe = equipe;
  if (!pivot || equipe < 0 || equipe > 2) return;
  auto& r = engine::RectTransform::Of(*pivot);
  // Team 1 sits left and team 2 right by 5% of the screen height, 50 on a height of 1000; 0 is the
  // middle.
  const float x = equipe == 0 ? 0.0f : equipe == 1 ? -0.05f * sh : 0.05f * sh;
  r.SetAnchoredPosition({x, r.anchoredPosition().y});
}

void PlayerUIRoom::OnClick_button() {
  MLobby* m = Lobby();
  Log::Info("indexBouton => ", indexBouton);
  if (m) m->OnClick_BoutonEquipe(indexBouton);
}

void PlayerUIRoom::OnClick_fleche(bool droite) {
  MLobby* m = Lobby();
  // The click is silent during the first second after the level loads, but the request below is
  // sent all the same.
  if (engine().time().timeSinceLevelLoad > 1)
    if (auto* sons = m && m->Sons ? m->Sons->GetComponent<SonsManageur>() : nullptr) sons->PlayClick();
  if (auto* plm = m ? m->plm.get() : nullptr) plm->ClientDeplace(indexBouton, droite ? 2 : 1);
}

}  // namespace game
