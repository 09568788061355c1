#include "support/app/device_runner/state_report.h"

#include <array>
#include <sstream>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "room/placement.h"

namespace runner {

namespace {

// The log lines of the room's messages: the messenger's sends, receipts and
// refusals, the client branches that only say so in the log, the message
// panel's states, which a message may open and close within one frame, the
// jack leaving play, the turn's time-out, the favourites' presses and the
// match's seating as it starts.
constexpr std::array<std::string_view, 11> kMessageLines = {
    "Send",       "Recu", "=====> Annule client", "Shot", "Affiche => ", "SHOOT ", "--------------- Sortie du bouchon",
    "TimeOut =>", "RetourBoutonFrienList", "-----------Make FriendList", "Partie ListeJeu "};

bool MessageLine(std::string_view text) {
  for (std::string_view start : kMessageLines)
    if (text.starts_with(start)) return true;
  return false;
}

// The favourites panel while it is open: "vide" when it says the room holds
// nobody else, else each button's name and "+" (adds him) or "-" (removes him).
std::string Amis(const engine::Engine& engine, const game::AfficheMessage& am) {
  if (!engine.Find("UiFavoris")) return {};
  if (am.TitrePasDamis && am.TitrePasDamis->activeInHierarchy()) return "vide";
  std::string amis;
  for (const engine::SceneObject* b : engine.FindAllWithTag(game::AfficheMessage::kTagFavori)) {
    const engine::Transform* label = b->transform().GetChild(0);
    const engine::Transform* icone = b->transform().GetChild(1);
    const auto* texte = label ? label->object().GetComponent<engine::Text>() : nullptr;
    const auto* image = icone ? icone->object().GetComponent<engine::UiImage>() : nullptr;
    if (!amis.empty()) amis += ",";
    amis += (texte ? texte->text() : "?") + (image && image->sprite() == am.AddFriend ? "+" : "-");
  }
  return amis;
}

}  // namespace

StateReport::StateReport(engine::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
  listener_ = engine::Log::AddListener([this](engine::LogLevel, std::string_view text) {
    if (MessageLine(text)) out_ << "log " << text << '\n';
  });
}

StateReport::~StateReport() { engine::Log::RemoveListener(listener_); }

void StateReport::AfterFrame() {
  std::string state = State();
  if (state != last_) out_ << "state " << state << '\n';
  out_.flush();
  last_ = std::move(state);
}

std::string StateReport::State() const {
  using game::MultiManager;
  std::ostringstream s;
  s << "scene=" << engine_.activeScene().number << " fading=" << game::Fader::Fading;
  const auto* client = engine_.GetSystem<engine::realtime::RealtimeClient>();
  s << " room=" << (client && client->InRoom() ? 1 : 0) << " master=" << (client && client->IsMasterClient() ? 1 : 0);
  if (client && client->InRoom()) s << " actor=" << client->LocalActor();
  if (auto* device = game::DeviceServices::Of(engine_)) {
    engine::SettingsStore& store = device->store();
    s << " nivmj=" << store.GetInt("nivMj") << " carton=" << store.GetInt("carton")
      << " cigales=" << store.GetFloat("JaugeCigale") << " voix=" << store.GetFloat("JaugeVoix");
  }
  if (const game::Mui* ui = engine_.FindComponent<game::Mui>()) {
    int sieges = 0;
    if (ui->ml)
      for (const auto& siege : ui->ml->BoutonsEquipe) sieges += siege ? 1 : 0;
    s << " ecran=" << static_cast<int>(ui->Affichage) << " sieges=" << sieges << " own=" << game::Placement::codeOwners
      << " eq=" << game::Placement::codeEquipe << " prets=" << (ui->ml ? ui->ml->_joueursPrets : -1);
    return s.str();
  }
  const MultiManager* mm = engine_.FindComponent<MultiManager>();
  if (!mm) return s.str();
  const game::BoulesManager* bm = mm->bm.get();
  s << " fin=" << MultiManager::Fin << " tos=" << MultiManager::TOS << " montour=" << MultiManager::MonTour
    << " lancer=" << MultiManager::Lancer << " mouvement=" << MultiManager::Mouvement
    << " animfin=" << MultiManager::AnimFin << " effet=" << MultiManager::Effet
    << " jec=" << MultiManager::IndexDe(MultiManager::Jec) << " local=" << MultiManager::IndexDe(MultiManager::Local)
    << " bec=" << (bm ? bm->IndexDans(MultiManager::Bec.get()) : -1) << " blanc=" << mm->ScoreBlanc
    << " noir=" << mm->ScoreNoir << " panel=" << (mm->am ? static_cast<int>(mm->am->Etat()) : -1)
    << " pause=" << game::AfficheMessage::Pause << " tire=" << game::MuiJeu::Tire;
  if (const std::string amis = mm->am ? Amis(engine_, *mm->am) : ""; !amis.empty()) s << " amis=" << amis;
  if (bm && bm->Coch) {
    const engine::Vec3 p = bm->Coch->transform().position();
    // Centimetres: the line changes only when the jack has moved.
    s << " jack=" << static_cast<int>(p.x * 100) << "," << static_cast<int>(p.z * 100);
  }
  return s.str();
}

}  // namespace runner
