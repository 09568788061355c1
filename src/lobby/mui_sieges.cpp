// The seat list of a room, online or offline, and the offline set-up: the
// device owner on seat 0, then the start that hands the seats to the match.
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "lobby/bouton_depart.h"
#include "lobby/m_lobby.h"
#include "lobby/modele_siege.h"
#include "lobby/mui.h"
#include "lobby/player_ui_room.h"
#include "lobby/regles_sieges.h"
#include "lobby/transforms.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using engine::Vec2;

namespace {

// Sizes are fractions of the screen height, so the list scales with the screen. List and seat
// heights go together: 0.4 holds four seats of 0.1, and 0.5 holds six of 0.083 (0.498).
struct Format {
  float liste;    // list height over H
  float enLigne;  // list y over H, online
  float fond;     // team background y over H
  float siege;    // seat height over H
};

// A mode outside 0 to 3 has no layout, and InitScrollRoom then builds no seats.
std::optional<Format> FormatDe(int mode) {
  switch (mode) {
    case 0:
    case 1: return Format{0.2f, 0, -0.03f, 0.1f};
    case 2: return Format{0.4f, 0.01f, 0.01f, 0.1f};
    case 3: return Format{0.5f, 0, 0.03f, 0.083f};
    default: return std::nullopt;
  }
}

// The placeholder for a seat nobody has taken: empty owner, no name, and -1 for level, ball set
// and team.
Mjoueur Attente() {
  return {.nom = "", .niv = -1, .bou = -1, .equ = -1, .owner = kOwnerVide, .actorNb = 0, .Ping = 100, .nivMj = -1,
          .j1 = 1, .j2 = 1};
}

}  // namespace

// Answers null for a missing lobby, an index outside the list or an entry whose object is gone, so
// callers test one result only.
PlayerUIRoom* Mui::SiegeUi(int k) const {
  if (!ml || k < 0 || k >= static_cast<int>(ml->BoutonsEquipe.size())) return nullptr;
  engine::SceneObject* o = ml->BoutonsEquipe[static_cast<std::size_t>(k)].get();
  return o ? o->GetComponent<PlayerUIRoom>() : nullptr;
}

// Clears the old seats, then builds one row per seat of the mode. BoutonsEquipe and
// Placement::Liste are filled in step, so index k means the same seat in both. Offline it also
// seats the device owner and draws every row; online it stops once the rows are laid out.
void Mui::InitScrollRoom(int mode, bool enLigne) {
  if (!ml) return;
  for (auto& b : ml->BoutonsEquipe) b = nullptr;
  Log::Info("INIT ROOM");
  Placement::Liste.clear();
  const Widget& contenu = enLigne ? ContentRoom : RoomContentHorsLigne;
  // The online content is emptied in both modes, so going offline leaves no rows of an earlier
  // room behind. Online, both entries are the same widget.
  for (const Widget* c : std::initializer_list<const Widget*>{&ContentRoom, &contenu})
    if (*c) Transforms::DestroyChildren(**c, true);
  const auto format = FormatDe(mode);
  if (!format) return;
  const Widget& liste = enLigne ? ScrollRoom : RoomScrollHorsLigne;
  const Widget& fond = enLigne ? FondEq1 : FondEq2;
  const Vec2 ecran = engine().screen().size();
  // The width leaves a margin tied to the height: on a 1920 by 1080 screen w is 1920 - 118.8 =
  // 1801.2.
  const float W = ecran.x, H = ecran.y, w = W - 0.11f * H;
  const Vec2 taille{w, format->liste * H};
  game::Place(liste, taille, {0, enLigne ? format->enLigne * H : 0});
  // Its viewport, kept clear of scroll bars the list does not have, covers it whole.
  if (engine::SceneObject* vue = Enfant(liste, 0)) engine::UiBuilder::Stretch(engine::RectTransform::Of(*vue));
  game::Place(fond, fond ? engine::RectTransform::Of(*fond).sizeDelta() : Vec2{}, {0, format->fond * H});
  const int sieges = NbSieges(mode);
  // Sized with nulls before any row is spawned, so if the model is missing the remaining indices
  // read as null through SiegeUi.
  ml->BoutonsEquipe.assign(static_cast<std::size_t>(sieges), nullptr);
  for (int k = 0; k < sieges; ++k) {
    engine::SceneObject* o = engine().Spawn(ModeleSiege::kNom, contenu.get());
    auto* siege = o ? o->GetComponent<PlayerUIRoom>() : nullptr;
    if (!siege) {
      Log::Error("InitScrollRoom: le modele ", ModeleSiege::kNom, " manque");
      return;
    }
    auto& r = engine::RectTransform::Of(*o);
    // Anchor and pivot both sit at the top centre, which lets the negative offsets below stack the
    // rows downwards.
    r.SetAnchors({0.5f, 1}, {0.5f, 1});
    r.SetPivot({0.5f, 1});
    o->transform().SetLocalScale({1, 1, 1});
    siege->Place(mode, k);
    r.SetSizeDelta({w, format->siege * H});
    ml->BoutonsEquipe[static_cast<std::size_t>(k)] = o;
    Placement::Liste.push_back(Attente());
  }
  // With a seat height of 0.1 and H = 1000, seats 0, 1 and 2 land at y = 0, -100 and -200.
  for (int k = 0; k < sieges; ++k)
    engine::RectTransform::Of(*ml->BoutonsEquipe[static_cast<std::size_t>(k)]).SetAnchoredPosition({0, -format->siege * H * k});
  // The content is exactly as tall as its rows together, so scrolling ends at the last seat.
  if (auto* c = contenu ? &engine::RectTransform::Of(*contenu) : nullptr) c->SetSizeDelta({0, format->siege * H * sieges});
  if (enLigne) return;
  for (int k = 0; k < sieges; ++k) {
    PlayerUIRoom* siege = SiegeUi(k);
    if (k == 0) {
      // All owner codes are reset before seat 0 is given code 1, so none from an earlier set-up
      // remains.
      Placement::codeOwners = Placement::kCodesVides;
      ml->SetOwnerHorsligne(0, 1, false);
      // The seat counts ball sets from 0 while Progression::Boule counts from 1. A value of 0
      // would give -1 below, so it is first raised to 1, which gives set 0.
      if (Progression::Boule == 0) Progression::SetBoule(1);
      siege->SetTextesHorsligne({Progression::PlayerName, Progression::Niveau, Progression::Boule - 1,
                                 Progression::JaugeTir, Progression::JaugePointe});
      siege->Affichage = TypeSiege::Info;
    } else {
      siege->Affichage = TypeSiege::Vide;
    }
    siege->Afficheur();
  }
}

void Mui::OnClick_CreateOffline() {
  Clic();
  Log::Info("OnClick_CreateOffline()");
  Affichage = Affiche::RoomHorsLigne;
  Afficheur();
  InitScrollRoom(Progression::Mode, false);
  if (ml) ml->_joueursPrets = 0;
  // Counted after InitScrollRoom, which has just resized the list; without a lobby there are no
  // seats.
  const int n = static_cast<int>(ml ? ml->BoutonsEquipe.size() : 0);
  EcrisDepart(BoutonCommencerHL.get(), DepartHorsLigne(0, n));
}

// Works in two passes: the first checks every seat and counts the teams, the second fills
// ListeJeu. A refusal therefore leaves the previous ListeJeu and codeEquipe as they were.
void Mui::OnClick_StartOffline() {
  Clic();
  const auto owners = LireCodes(Placement::codeOwners);
  const int n = static_cast<int>(ml ? ml->BoutonsEquipe.size() : 0);
  // Every seat taken, each side exactly its cap: otherwise the match could not seat them.
  std::vector<PlayerUIRoom*> sieges;
  CodesSieges equipes{};
  int blancs = 0, noirs = 0;
  // Unreadable owner codes make this false, and the loop condition then keeps the empty optional
  // from being dereferenced.
  bool complet = owners && n == SiegesHorsLigne(Progression::Mode);
  for (int i = 0; complet && i < n; ++i) {
    PlayerUIRoom* s = SiegeUi(i);
    complet = s && CodeLu((*owners)[i]) != kOwnerVide;
    if (!complet) break;
    sieges.push_back(s);
    equipes[i] = s->choixEquipe;
    // Team 1 counts as blancs and team 2 as noirs; any other value counts for neither side.
    blancs += s->choixEquipe == 1;
    noirs += s->choixEquipe == 2;
  }
  const int cap = CapParCote(Progression::Mode);
  // With a cap of 2, teams 1, 1, 1, 2 give 3 against 1 and are refused.
  if (!complet || blancs != cap || noirs != cap) {
    Log::Error("StartOffline refuse: sieges ", Placement::codeOwners, " equipes ", blancs, " / ", noirs, " pour ",
               cap, " par cote");
    Fixe = false;
    return;
  }
  Placement::ListeJeu.clear();
  for (int i = 0; i < n; ++i) {
    const PlayerUIRoom& s = *sieges[static_cast<std::size_t>(i)];
    const std::int32_t code = (*owners)[i];
    Log::Info("Ajoute liste, index ", i, " nom ", s._nom, " niv ", s._niv, " boules ", s._boules, " Equipe ",
              s.choixEquipe, " j1 ", s._tir, " j2 ", s._pointe);
    // Offline there is no network actor, so the seat's owner code serves as actorNb too.
    Placement::ListeJeu.push_back(std::make_shared<Mjoueur>(
        Mjoueur{.nom = s._nom, .niv = s._niv, .bou = s._boules, .equ = s.choixEquipe, .owner = code, .actorNb = code,
                .Ping = -1, .nivMj = -1, .j1 = s._tir, .j2 = s._pointe}));
  }
  // The array starts at zero, so positions past the last seat are joined as 0.
  Placement::codeEquipe = JoindreCodes(equipes);
  Log::Info("StartOffline => code equipe: ", Placement::codeEquipe);
  engine::SceneObject* fade = ml ? ml->go_Fader.get() : nullptr;
  if (auto* fader = fade ? fade->GetComponent<Fader>() : nullptr) fader->ChangeScene(7);
}

}  // namespace game
