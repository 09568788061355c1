/*
 * Picks the balls that fly to a score board and where they land. Two routes lead to the same
 * flight: the master side draws the balls from the ranking and the score, while other devices
 * rebuild the list from pool indices. Both fill `boules` and `path[0]` before Remonte starts. The
 * overrides tie the flight to MultiManager's static state.
 */
#include "multiplayer/path_monte_multi.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/roles_partie.h"
#include "room/messagerie.h"

namespace game {

using engine::Log;

namespace {

BoulesManager* Pool(const MontePathBase::Objet& main) { return main ? main->GetComponent<BoulesManager>() : nullptr; }

}  // namespace

std::string PathMonteMulti::Code(std::span<const int> indexCollec) {
  std::string code;
  for (const int i : indexCollec) {
    if (!code.empty()) code += ' ';
    code += std::to_string(i);
  }
  return code;
}

void PathMonteMulti::Monte(int scoreMene) {
  BoulesManager* bm = Pool(Main);
  Log::Info("Monte, score mene: ", scoreMene, " hors ligne ", MultiManager::ModeHorsLigne, " classement ",
            bm ? bm->Classement.size() : 0, " master ", RolesPartie::MaitreEnLigne(engine()));
  const Objet& arrivee = scoreMene > 0 ? UIB : UIN;
  if (arrivee) path[0] = arrivee->transform().position();
  Choisit(bm ? bm->Classement : std::vector<Objet>{}, scoreMene, "add boule: ");
  // Indices mean the same balls elsewhere only if Collection has the same order on each device.
  if (RolesPartie::MaitreEnLigne(engine()) && !boules.empty() && bm) {
    std::vector<int> index;
    for (const Objet& b : boules) index.push_back(bm->IndexDans(b.get()));
    Log::Info("----- string code monte -> ", Code(index));
    const MultiManager* mm = Main ? Main->GetComponent<MultiManager>() : nullptr;
    if (mm && mm->mes) mm->mes->SendMonteBoules(Code(index), 1);
  }
  Remonte();
}

void PathMonteMulti::MonteClient(std::span<const int> indexCollec) {
  boules.clear();
  BoulesManager* bm = Pool(Main);
  for (const int i : indexCollec) {
    Log::Info("----- MonteClient indexColl -> ", i);
    // Indices outside the pool are dropped; the others keep their order.
    if (bm && i >= 0 && i < static_cast<int>(bm->Collection.size()))
      boules.push_back(bm->Collection[static_cast<std::size_t>(i)]);
  }
  if (boules.empty()) {
    Log::Info("Monte client: rien a monter  ???");
    return;
  }
  // No score comes with the indices, so the first ball's name picks the board. A null first ball
  // goes to the blacks' side.
  const bool blanche = boules.front() && boules.front()->name().find("anc") != std::string::npos;
  if (const Objet& arrivee = blanche ? UIB : UIN) path[0] = arrivee->transform().position();
  Remonte();
}

// The point's parent must carry the camera; otherwise the point stays where it is.
void PathMonteMulti::Arrivee(bool blanc, engine::Vec2 pixel) {
  const Objet& point = blanc ? UIB : UIN;
  const engine::Transform* parent = point ? point->transform().parent() : nullptr;
  const auto* camera = parent ? parent->object().GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  point->transform().SetPosition(camera->ScreenToWorldPoint({pixel.x, pixel.y, kProfondeur}));
}

const ReglesMode& PathMonteMulti::Regles() const { return MultiManager::kRegles; }

SonsManageur* PathMonteMulti::Sons() const { return MultiManager::SonsActifs(); }

bool PathMonteMulti::Arret() const { return MultiManager::Fin; }

// Termine must run even with nothing to fly, because MultiManager::Next refuses to act while
// AnimFin is set.
void PathMonteMulti::Vide() {
  Log::Info(" +++++ Bug remonte boules: index => ", boules.size(), " master ", RolesPartie::MaitreEnLigne(engine()));
  Termine();
}

void PathMonteMulti::Termine() { MultiManager::AnimFin = false; }

}  // namespace game
