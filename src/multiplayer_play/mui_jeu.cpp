// The match screen's layout.
#include "multiplayer_play/mui_jeu.h"

#include <array>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/format_partie.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/path_monte_multi.h"
#include "multiplayer_play/format_ecran.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "room/codes_sieges.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;

namespace {

// The owner's icon is read as child 8 of a panel: name 0, score 1 and ball icons 2 to 7 come from
// the template, and PlaceEnfants adds the icon after them. A template with more or fewer children
// of its own would break this index.
constexpr int kEnfantType = 8;

engine::realtime::RealtimeClient* Client(engine::Engine& e) {
  return e.GetSystem<engine::realtime::RealtimeClient>();
}

// Field i of a seat code, or nothing when the code or the field does not read.
std::optional<std::int32_t> Champ(const std::string& codes, std::size_t i) {
  // The bound on i is tested before the split, so an index past the last possible seat gives
  // nothing instead of reading outside the array. A code that does not split and a field that is
  // no number end the same way.
  std::array<std::string_view, kSiegesMax> champs{};
  if (i >= champs.size() || !DecoupeChamps(codes, champs)) return std::nullopt;
  return LireEntierDecimal(champs[i]);
}

engine::Text* TexteDe(SceneObject* o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

}  // namespace

SceneObject* MuiJeu::Conteneur() const { return Enfant(&object(), 0); }

// PlacePanneaux, PlaceEnfants and ListesEtCadre use the result without a null test, so they may
// run only after Place has set mode_ for an accepted number of players.
const FormatEcran* MuiJeu::Format() const { return FormatEcran::De(mode_); }

// Place leaves Tire true and RetourTirePointe flips it, so the match opens in pointing mode with
// the button already showing it.
void MuiJeu::Start() {
  Place();
  RetourTirePointe();
}

// Lays out the whole screen, and the order matters. The fixed widgets need only the screen size,
// so they come before the checks. Panels must exist before Assigne hands them out, PlacePanneaux
// adds the icon object that ChoisitIcones fills, and ListesEtCadre reads the panels' final
// positions. A refused seating or player count stops the layout halfway, with the change to the
// lobby requested.
void MuiJeu::Place() {
  const Vec2 ecran = engine().screen().size();
  PlaceFixes(ecran);
  Tire = true;
  Log::Info("--- Place ---");
  const auto& liste = MultiManager::ListeJeu;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const Mjoueur& j = *liste[i];
    Log::Info(j.nom, " index ", i, " niv ", j.niv, " boules ", j.bou, " owner ", j.owner, " j1 ", j.j1, " j2 ", j.j2,
              " equipe ", j.equ);
  }
  if (!VerifieEquipes()) return;
  const int joueurs = static_cast<int>(liste.size());
  // This comes before mode_ is set because it turns away player counts that have no format.
  if (!CreePanneaux(joueurs)) return;
  // The geometry of the format the match is played in.
  mode_ = FormatPartie::Pour(Progression::Mode, joueurs);
  PlaceTotaux(ecran.x, ecran.y, joueurs);
  Assigne();
  PlacePanneaux(ecran.x, ecran.y);
  for (const auto* camp : {&ScoresBlanc, &ScoresNoir})
    for (const Objet& p : *camp) uiMasque.push_back(p);
  ChoisitIcones();
  ListesEtCadre();
}

// Offsets are measured from the screen's centre and nearly all in fractions of the height, so
// widgets keep their proportions and their distance from the side edges on any screen width. At
// 1920 by 1080, `bas` is (960 - 118.8, -421.2), that is (841.2, -421.2).
void MuiJeu::PlaceFixes(Vec2 ecran) {
  const float W = ecran.x, H = ecran.y;
  const Vec2 bas{0.5f * W - 0.11f * H, -0.39f * H}, gauche{-0.5f * W + 0.11f * H, -0.39f * H};
  const Vec2 badge{-0.5f * W + 0.04f * H, -0.26f * H}, pause{0.5f * W - 0.04f * H, -0.26f * H};
  // The game:: prefix is needed in these methods: a bare Place would find the member function
  // first and not compile with these arguments.
  game::Place(FondTirePointe, {0.2f * H, 0.2f * H}, bas);
  game::Place(ImagePatienter, {0.14f * H, 0.14f * H}, bas);
  game::Place(BoutonTirePointe, {0.2f * H, 0.2f * H}, bas);
  SceneObject* label = Enfant(BoutonTirePointe, 0);
  game::Place(label, {0.15f * H, 0.045f * H}, {0, -0.072f * H});
  if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->SetText(Traductions::Texte(kTexteTire));
  game::Place(FondScoreMene, {0.06f * H, 0.06f * H}, badge);
  game::Place(TextScoreMene, {0.05f * H, 0.04f * H}, badge);
  game::Place(FondCamPlan, {0.2f * H, 0.2f * H}, gauche);
  game::Place(BoutonCamPlan, {0.2f * H, 0.2f * H}, gauche);
  game::Place(FondPause, {0.06f * H, 0.06f * H}, pause);
  game::Place(BoutonPause, {0.06f * H, 0.06f * H}, pause);
  // The throw and overhead-view buttons stay out of this list, so AfficheBoutonPause leaves them
  // as they are.
  for (const Objet* o : {&FondScoreMene, &TextScoreMene, &FondPause, &BoutonPause}) uiMasque.push_back(*o);
}

// A match needs at least one player a side and as many white as black. A player of neither team
// counts for none: two whites and one black fail, and so does an empty list. On failure the device
// leaves its room and its connection before going back to the lobby, and the caller must stop.
bool MuiJeu::VerifieEquipes() {
  int blancs = 0, noirs = 0;
  for (const auto& j : MultiManager::ListeJeu) {
    if (j->equ == 1) ++blancs;
    if (j->equ == 2) ++noirs;
  }
  if (blancs > 0 && blancs == noirs) return true;
  Log::Info("--- Place BUG ---> nbBlanc ", blancs, " nbnoir ", noirs, " codeowner ", MultiManager::codeOwners,
            " codeequipe ", MultiManager::codeEquipe);
  // The room is left before the connection is cut, since leaving needs the connection. There may
  // be no client at all, hence the test.
  if (auto* client = Client(engine())) {
    if (client->InRoom()) client->LeaveRoom(true);
    if (client->IsConnected()) client->Disconnect();
  }
  engine().LoadScene(kLobby);
  return false;
}

// Spawns half as many panels per side as there are players: four players give two white and two
// black. The lists are emptied first because Assigne and PlacePanneaux index them from 0; emptying
// them does not destroy the old panels, which RePlace does beforehand.
bool MuiJeu::CreePanneaux(int joueurs) {
  if (FormatPartie::DesSieges(joueurs) < 0) {
    Log::Info("nb Mjoueurs ???? => ", joueurs);
    Log::Info("=====================================> Switch Lobby...");
    Fader* fader = MultiManager::go_Fader ? MultiManager::go_Fader->GetComponent<Fader>() : nullptr;
    if (fader) fader->ChangeScene(kLobby);
    return false;
  }
  SceneObject* conteneur = Conteneur();
  ScoresBlanc.clear();
  ScoresNoir.clear();
  for (int k = 0; k < joueurs / 2; ++k) {
    ScoresBlanc.emplace_back(engine().Spawn(ModeleScore1, conteneur));
    ScoresNoir.emplace_back(engine().Spawn(ModeleScore2, conteneur));
  }
  return true;
}

// The totals sit above their side's column, at a height that depends on the number of players. On
// a screen 1080 high, two players put them 0.37 * 1080 = 399.6 above the centre, four players
// 280.8.
void MuiJeu::PlaceTotaux(float W, float H, int joueurs) {
  const float t = joueurs == 2 ? 0.37f : joueurs == 4 ? 0.26f : 0.27f;
  game::Place(FondScoreTotalB, {0.2f * H, 0.03f * H}, {-0.5f * W + 0.11f * H, t * H});
  game::Place(ScoreTotalB, {0.18f * H, 0.025f * H}, {-0.5f * W + 0.11f * H, t * H});
  game::Place(FondScoreTotalN, {0.2f * H, 0.03f * H}, {0.5f * W - 0.11f * H, t * H});
  game::Place(ScoreTotalN, {0.18f * H, 0.025f * H}, {0.5f * W - 0.11f * H, t * H});
  for (const Objet* o : {&FondScoreTotalB, &ScoreTotalB, &FondScoreTotalN, &ScoreTotalN}) uiMasque.push_back(*o);
}

// Gives each player the next free panel of his side, in list order. With team codes 1, 2, 1, 2,
// players 0 and 2 take white panels 0 and 1, and players 1 and 3 black panels 0 and 1. A second
// pass then writes the names and the look of the balls.
void MuiJeu::Assigne() {
  auto& liste = MultiManager::ListeJeu;
  std::size_t libreB = 0, libreN = 0;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    Mjoueur& j = *liste[i];
    // A player who still has a panel keeps it. After RePlace this relies on the reference to a
    // destroyed panel reading as empty.
    if (j.UiScore) continue;
    // Offline the team comes from the player himself; online it comes from field i of the shared
    // team code, so the list must be in the order of the seats.
    const std::optional<std::int32_t> code =
        MultiManager::ModeHorsLigne ? std::optional<std::int32_t>(j.equ) : Champ(MultiManager::codeEquipe, i);
    if (code == 1 && libreB < ScoresBlanc.size()) {
      j.UiScore = ScoresBlanc[libreB++];
    } else if (code == 2 && libreN < ScoresNoir.size()) {
      j.UiScore = ScoresNoir[libreN++];
    } else if (MultiManager::ModeHorsLigne) {
      Log::Error("Code equipe ???? i = ", i);
    } else {
      // A missing or unknown code, or a side with no panel left, only gets logged. The player
      // stays without a panel and the later steps skip him.
      const auto* salle = Client(engine()) ? Client(engine())->CurrentRoom() : nullptr;
      Log::Error("Code equipe 0 ???? index => ", i, " nom partie: ", salle ? salle->name : std::string(),
                 " ListeJeu.count: ", liste.size());
    }
  }
  for (const auto& j : liste) {
    if (auto* t = TexteDe(Enfant(j->UiScore, 0))) t->SetText(j->nom);
    const auto& jeux = j->equ == 2 ? BoulesNoires : BoulesBlanches;
    // A ball set outside the table, or one without a sprite, leaves the icons as the template has
    // them.
    if (j->bou < 0 || j->bou >= static_cast<int>(jeux.size()) || !jeux[static_cast<std::size_t>(j->bou)]) continue;
    // All six icons get the sprite whatever the format; PlaceEnfants then turns off those the
    // format does not use.
    for (int e = 2; e <= 7; ++e)
      if (SceneObject* icone = Enfant(j->UiScore, e))
        if (auto* image = icone->GetComponent<engine::UiImage>()) image->SetSprite(jeux[static_cast<std::size_t>(j->bou)]);
  }
}

// Row k of both columns shares the height f.y[k], and the two sides mirror each other about the
// centre. Panels beyond the format's count are logged and left unplaced, because no height is
// defined for them.
void MuiJeu::PlacePanneaux(float W, float H) {
  const FormatEcran& f = *Format();
  for (std::size_t k = 0; k < ScoresBlanc.size(); ++k) {
    if (static_cast<int>(k) >= f.panneaux) {
      Log::Info("???? Bug place ", k);
      continue;
    }
    const float y = f.y[k] * H;
    for (const bool blanc : {true, false}) {
      const Objet& p = (blanc ? ScoresBlanc : ScoresNoir)[k];
      if (!p) continue;
      const Vec2 centre{blanc ? -0.5f * W + 0.11f * H : 0.5f * W - 0.11f * H, y};
      game::Place(p, f.panneau * H, centre);
      PlaceEnfants(*p, blanc, H);
      // The scoring flight lands on each side's last panel, the lowest.
      if (pmm) pmm->Arrivee(blanc, {0.5f * W + centre.x, 0.5f * H + centre.y});
    }
  }
}

// Sizes and places what is inside one panel, from the format's fractions of the screen height. The
// per-round score text starts hidden, and the owner's icon object is created here without a
// sprite.
void MuiJeu::PlaceEnfants(SceneObject& panneau, bool blanc, float H) {
  const FormatEcran& f = *Format();
  const int taillePolice = Progression::fs[4];
  SceneObject* nom = Enfant(&panneau, 0);
  SceneObject* score = Enfant(&panneau, 1);
  for (SceneObject* texte : {nom, score}) {
    if (!texte) continue;
    engine::RectTransform::Of(*texte).SetSizeDelta({0.14f * H, 0.04f * H});
    Police(texte, taillePolice, true);
  }
  if (nom) {
    engine::RectTransform& r = engine::RectTransform::Of(*nom);
    // A pivot at the bottom makes the name rise from its position, while a centred one spreads it
    // evenly above and below.
    r.SetPivot(f.nomCentre ? Vec2{0.5f, 0.5f} : Vec2{0.5f, 0});
    r.SetAnchoredPosition({0.02f * H, 0});
  }
  if (auto* t = TexteDe(score)) t->SetText(" 0 / 13");
  if (score) score->SetActive(false);
  for (int e = 2; e <= 7; ++e) {
    SceneObject* icone = Enfant(&panneau, e);
    if (!icone) continue;
    engine::RectTransform& r = engine::RectTransform::Of(*icone);
    // Icons start at child 2, so a format of three balls keeps children 2 to 4 and turns 5 to 7
    // off.
    const bool garde = e < 2 + f.boules;
    icone->SetActive(garde);
    if (!garde) continue;
    // Some formats leave the second icon at the template's own x, which has to be read before the
    // icon is placed again.
    const float x = f.xDuModele && e == 3 ? r.anchoredPosition().x : f.XIcone(e, blanc) * H;
    r.SetPivot(f.pivotIcone);
    game::Place(icone, {f.icone * H, f.icone * H}, {x, f.yIcones * H});
  }
  SceneObject& type = engine().CreateObject("type", &panneau);
  engine::RectTransform& rt = engine::RectTransform::Of(type);
  // The icon is only a picture and must not catch touches meant for what lies under it.
  type.AddComponent<engine::UiImage>().SetRaycastTarget(false);
  rt.SetPivot({0, 0});
  game::Place(&type, {f.typeTaille * H, f.typeTaille * H}, f.typePosition * H);
}

// Picks the owner's icon in iconTypes: 1 for a player on the same screen, 5 for the computer, 0
// for the offline player or the room's master, 2 for another online player. With actor 3 as
// master, owner 3 gets entry 0 and owner 4 gets entry 2. Without a room the master counts as 0,
// which no owner of 1 or more can match.
void MuiJeu::ChoisitIcones() {
  Log::Warning("---- Set types ----- code owner ", MultiManager::codeOwners);
  const auto* client = Client(engine());
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  const int maitre = salle ? salle->masterActor : 0;
  auto& liste = MultiManager::ListeJeu;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    Mjoueur& j = *liste[i];
    // The owner is updated before the panel test, so a player without a panel still gets his. An
    // unreadable field keeps the owner he had.
    if (const std::optional<std::int32_t> code = Champ(MultiManager::codeOwners, i)) j.owner = *code;
    if (!j.UiScore) {
      Log::Warning("UiScore ????");
      continue;
    }
    int entree = -1;
    if (j.owner == kOwnerMemeEcran) entree = 1;
    else if (j.owner == kOwnerOrdinateur) entree = 5;
    else if (MultiManager::ModeHorsLigne && j.owner == 1) entree = 0;
    else if (!MultiManager::ModeHorsLigne && j.owner >= 1) entree = j.owner == maitre ? 0 : 2;
    if (entree < 0) {
      Log::Warning("Owner ????");
      continue;
    }
    Log::Warning(i, " -> ", j.nom, " icon type : ", entree);
    SceneObject* type = Enfant(j.UiScore, kEnfantType);
    if (auto* image = type ? type->GetComponent<engine::UiImage>() : nullptr) image->SetSprite(iconTypes[static_cast<std::size_t>(entree)]);
  }
}

void MuiJeu::ListesEtCadre() {
  const FormatEcran& f = *Format();
  if (!ScoresBlanc.empty() && ScoresBlanc[0] && CadreTour) {
    // The turn frame takes the size of the first white panel, so this must follow PlacePanneaux.
    engine::RectTransform::Of(*CadreTour).SetSizeDelta(engine::RectTransform::Of(*ScoresBlanc[0]).sizeDelta());
    if (auto* image = CadreTour->GetComponent<engine::UiImage>()) image->SetSprite(mode_ == 3 ? Cadre2 : Cadre1);
  }
  for (const auto& j : MultiManager::ListeJeu) {
    if (j->equ != 1 && j->equ != 2) {
      if (mode_ <= 1) Log::Info("=====> Liste ui ??? MultiManager.ListeJeu[i].equ = ", j->equ);
      else Log::Info("=====> Liste ui ???");
      continue;
    }
    if (!j->UiScore) {
      Log::Warning("UiScore ????");
      continue;
    }
    auto& liste = j->equ == 1 ? uiBlanches : uiNoires;
    // Each side's list holds its icons player after player, left as children 2 to 1 + boules. Two
    // white players with three balls give six entries, the first player's three first; Redescente
    // takes from the end of this list.
    for (int e = 2; e <= 1 + f.boules; ++e) liste.emplace_back(Enfant(j->UiScore, e));
  }
  // Entry i of the turn frame's places is player i's panel.
  if (auto* cadre = GetComponent<game::CadreTour>()) {
    for (const auto& j : MultiManager::ListeJeu) {
      // A player without a panel still adds an entry, of zeros, so that the following players keep
      // their own index.
      const engine::RectTransform* panneau = j->UiScore ? &engine::RectTransform::Of(*j->UiScore) : nullptr;
      cadre->Set(panneau ? panneau->anchoredPosition() : Vec2{}, panneau ? panneau->sizeDelta() : Vec2{});
    }
  } else {
    Log::Info("CadreTour Set: absent, passe");
  }
  // The frame joins the masked widgets but starts hidden; AfficheBoutonPause(true) turns it on
  // along with the others.
  if (CadreTour) {
    uiMasque.push_back(CadreTour);
    CadreTour->SetActive(false);
  }
}

}  // namespace game
