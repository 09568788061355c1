// A device held in a running multiplayer match, online, and fed what its
// realtime client receives: events and remote calls with any sender, and
// observed poses, each packet going in where the server's would. The room
// is real (the room server in this thread, two other devices as bare
// clients), and so is the match: four seats, this device's player, a
// person on each other device and a computer. The match goes on between
// and within inputs, through turns in hand, balls in flight and mène ends.
//
// Every packet is judged first by the rules of who may send what: a
// message that no rule lets act (a wrong sender, a wrong device, a record
// that does not decode) must leave the match's state exactly as it was.
// Crashes, leaks and bad reads are the sanitizers'.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_data.h"
#include "engine/services/realtime/protocol/message_codec.h"
#include "engine/services/realtime/realtime_client.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer/transform_boules.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_boules.h"
#include "play/modele_lancer.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/sons_template.h"
#include "room/codes_sieges.h"
#include "room/echelle_seri.h"
#include "room/messagerie.h"
#include "room/montee_seri.h"
#include "room/placement.h"
#include "room/score_seri.h"
#include "room/shoot_seri.h"
#include "room/swoosh_seri.h"
#include "room/tour_seri.h"
#include "room/equipe_seri.h"
#include "server/room_server.h"

namespace fuzz_match {

namespace rt = engine::realtime;
using game::Messagerie;
using game::MultiManager;
using MM = MultiManager;

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// The bytes of an input, read front to back; zeros once it runs out.
class Lecteur {
 public:
  Lecteur(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool fini() const { return pos_ >= size_; }
  std::uint8_t Octet() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::int32_t Entier() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Octet();
    return static_cast<std::int32_t>(v);
  }
  // Mostly small, sometimes anything.
  std::int32_t Petit() {
    const std::uint8_t o = Octet();
    return o < 240 ? static_cast<std::int8_t>(o) : Entier();
  }
  // A small value scaled, wrapping when large.
  std::int32_t Fois(std::uint32_t k) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Petit()) * k); }
  float Reel() {
    switch (Octet() % 8) {
      case 0: return std::nanf("");
      case 1: return INFINITY;
      case 2: return std::bit_cast<float>(Entier());
      default: return static_cast<float>(Petit()) * 0.05f;
    }
  }
  std::string Texte() {
    std::string t;
    for (std::uint8_t n = Octet() % 12; n > 0; --n) t.push_back(static_cast<char>(Octet()));
    return t;
  }
  rt::Bytes Octets() {
    rt::Bytes b;
    for (std::uint8_t n = Octet() % 40; n > 0; --n) b.push_back(Octet());
    return b;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Everything of the match a message could change, bit for bit.
class Etat {
 public:
  bool operator==(const Etat&) const = default;

  static Etat De(engine::Engine& e) {
    Etat s;
    for (bool b : {MM::Fin, MM::Lancer, MM::TOS, MM::MonTour, MM::Effet, MM::AnimFin, MM::Mouvement,
                   game::AfficheMessage::Pause})
      s.Met(b);
    for (const auto* p : {MM::Jec.get(), MM::Master.get(), MM::Local.get(), MM::DernierALancer.get()}) s.Met(p);
    s.Met(MM::Bec.get());
    for (const MM::Joueur& j : MM::ListeJeu) {
      s.Met(j.get());
      for (int v : {j->ResteBoules, j->equ, j->owner, j->niv, j->bou}) s.Met(v);
    }
    for (const game::Mjoueur& j : MM::Liste) {
      s.Met(std::hash<std::string>{}(j.nom));
      for (int v : {j.owner, j.niv, j.bou}) s.Met(v);
    }
    const MultiManager* mm = e.FindComponent<MultiManager>();
    if (!mm) return s;
    for (int v : {mm->ScoreBlanc, mm->ScoreNoir, mm->scoreMeneBlanc, mm->CodeRelance, mm->TentativesBouchon})
      s.Met(v);
    s.Met(mm->TourDesBlancs);
    if (mm->am) s.Met(mm->am->Affichage);
    const game::BoulesManager* bm = mm->bm.get();
    if (!bm) return s;
    for (const auto& o : bm->Classement) s.Met(o.get());
    for (const auto& o : bm->Collection) {
      if (!o) continue;
      s.Met(o->activeSelf());
      s.Met(o->transform().position());
      const engine::Quat q = o->transform().rotation();
      for (float f : {q.x, q.y, q.z, q.w}) s.Met(f);
      if (const auto* rb = o->GetComponent<engine::Rigidbody>()) {
        s.Met(rb->velocity());
        s.Met(rb->angularVelocity());
        s.Met(rb->useGravity());
        s.Met(rb->drag());
      }
      if (const auto* b = o->GetComponent<game::MBoules>()) {
        for (float f : {b->swoosh.x, b->swoosh.y}) s.Met(f);
        s.Met(b->oneTrace);
      }
    }
    return s;
  }

 private:
  void Met(std::uint64_t v) { mots_.push_back(v); }
  void Met(int v) { Met(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
  void Met(bool v) { Met(static_cast<std::uint64_t>(v)); }
  void Met(float v) { Met(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  void Met(engine::Vec3 v) {
    for (float f : {v.x, v.y, v.z}) Met(f);
  }
  void Met(const void* p) { Met(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }

  std::vector<std::uint64_t> mots_;
};

enum class Role { Maitre, Client };

class Banc {
 public:
  // One per process: the match's state is the class statics of its controller.
  static Banc& De(Role role) {
    static Banc* banc = new Banc(role);  // never destroyed: the process ends with it
    return *banc;
  }

  void Joue(const std::uint8_t* data, std::size_t size) {
    Lecteur in(data, size);
    Avance(in.Octet() % 4);
    while (!in.fini()) {
      switch (in.Octet() % 8) {
        case 0:
        case 1:
        case 2: Evenement(in); break;
        case 3:
        case 4: Appel(in); break;
        case 5:
        case 6: Observation(in); break;
        default: Avance(1); break;
      }
    }
  }

 private:
  static constexpr double kPas = 0.1;
  static constexpr int kSieges = 4;
  static constexpr int kMode = 2;  // four players
  static constexpr std::int32_t kAutre = 3;
  static constexpr int kPool = 13;

  explicit Banc(Role role) : role_(role) {
    engine::Log::SetStderr(false);
    std::string modele = (std::filesystem::temp_directory_path() / "fuzz-reception-XXXXXX").string();
    Require(mkdtemp(modele.data()) != nullptr, "no temporary folder");
    dossier_ = modele;
    std::atexit([] { std::filesystem::remove_all(dossier_); });
    server_ = std::make_unique<game::server::RoomServer>(
        game::server::ServerConfig{.dataDir = dossier_ / "serveur", .maxMessagesPerSecond = 1 << 30});
    Require(server_->Start(), "the room server does not start");
    auto& device = appareil_.AddSystem<game::DeviceServices>(
        engine::AppData(dossier_ / "data", dossier_ / "state"));
    device.store().SetInt("Mode", kMode);
    game::Fader::Fading = false;
    game::SonsTemplate::Register(appareil_);
    game::ProfileScenes::Register(appareil_);
    game::SceneMulti::Register(appareil_);
    // The room's creator is actor 1: this device when it is the master.
    std::vector<engine::Engine*> ordre{&pairs_[0], &appareil_, &pairs_[1]};
    if (role_ == Role::Maitre) std::swap(ordre[0], ordre[1]);
    for (engine::Engine* e : ordre) {
      auto& c = e->AddSystem<rt::RealtimeClient>();
      const std::string id = "f" + std::to_string(clients_.size());
      c.Connect({.server = "127.0.0.1:" + std::to_string(server_->port()), .fixedRegion = "", .nickname = id,
                 .userId = id, .secret = "secret of " + id, .gameVersion = "6.6.4", .syncedSceneLoad = false});
      Require(Jusqua([&] { return c.IsConnected(); }), "a device does not connect");
      if (clients_.empty()) {
        c.CreateRoom("fuzz", {.maxPlayers = kSieges, .playerTtlMs = 60000, .publishUserId = true,
                              .broadcastToAll = true, .isOpen = true, .isVisible = true, .lobbyKeys = {},
                              .initialProperties = {}});
      } else {
        c.JoinRoom("fuzz");
      }
      Require(Jusqua([&] { return c.InRoom(); }), "a device does not enter the room");
      clients_.push_back(&c);
    }
    Require(Jusqua([&] { return Client().CurrentRoom()->players.size() == 3; }), "the room is not full");
    moi_ = Client().LocalActor();
    Nouveau();
  }

  rt::RealtimeClient& Client() { return *appareil_.GetSystem<rt::RealtimeClient>(); }
  game::BoulesManager* Bm() {
    MultiManager* mm = appareil_.FindComponent<MultiManager>();
    return mm ? mm->bm.get() : nullptr;
  }

  void Pompe() {
    server_->Service(0);
    appareil_.RunFrame(kPas);
    for (engine::Engine& p : pairs_) p.RunFrame(kPas);
  }
  bool Jusqua(const std::function<bool()>& fait) {
    for (int i = 0; i < 2000 && !fait(); ++i) Pompe();
    return fait();
  }

  // The seats as the lobby hands them over: actor 1 white, actor 2 black,
  // the master's computer white, actor 3 black.
  void Nouveau() {
    using game::Placement;
    Placement::ListeJeu.clear();
    const int owners[kSieges] = {1, 2, game::kOwnerOrdinateur, kAutre};
    for (int i = 0; i < kSieges; ++i) {
      const int equipe = i % 2 == 0 ? 1 : 2;
      Placement::ListeJeu.push_back(std::make_shared<game::Mjoueur>(game::Mjoueur::Cree(
          owners[i] > 0 ? owners[i] : 0, owners[i], "J" + std::to_string(i), 10 + i, i % 5, equipe, 0.2f, 0.9f,
          nullptr, std::nullopt, -1, -1)));
    }
    Placement::Liste.clear();
    for (const auto& j : Placement::ListeJeu) Placement::Liste.push_back(*j);
    Placement::codeOwners = "1|2|-2|3|0|0";
    Placement::codeEquipe = "1|2|1|2|0|0";
    Placement::ModeHorsLigne = false;
    appareil_.LoadSceneNow(game::SceneMulti::kNumero);
    appareil_.RunFrame(kPas);
    if (role_ == Role::Maitre) appareil_.FindComponent<MultiManager>()->FinTos(true, {}, true);
    tic_ = 0;
  }

  // The match goes on for `frames` frames, the people throwing from their devices.
  void Avance(int frames) {
    for (int i = 0; i < frames; ++i) {
      if (MM::Fin || appareil_.activeScene().number != game::SceneMulti::kNumero) Nouveau();
      if (role_ == Role::Maitre) {
        LancePersonne();
      } else {
        JoueMaitre();
      }
      Pompe();
      ++tic_;
    }
  }

  // What a person's device sends for the object in hand: a throw toward the
  // jack's zone, or near the jack.
  void LancePersonne() {
    game::BoulesManager* bm = Bm();
    if (!bm || !MM::Bec || !MM::Jec || MM::Jec->owner <= 0 || MM::Mouvement || MM::AnimFin || MM::TOS) return;
    if ((MM::Bec->transform().position() - bm->DropPoint).SqrLength() >= game::BoulesManager::kMemePlace) return;
    const bool coch = MM::Bec == bm->Coch;
    const engine::Vec3 depart = MM::Bec->transform().position();
    engine::Vec3 cible{engine::Random::Range(-0.8f, 0.8f), 0, engine::Random::Range(4.5f, 6.5f)};
    if (!coch && bm->Coch)
      cible = bm->Coch->transform().position() +
              engine::Vec3{engine::Random::Range(-0.5f, 0.5f), 0, engine::Random::Range(-1.2f, 0.2f)};
    const float d = engine::Vec3::Distance(depart, cible);
    const engine::Vec3 force =
        coch ? game::ModeleLancer::ImpulsionBouchon(d)
             : game::ModeleLancer::ImpulsionPointe(d, engine::Random::Range(-0.1f, 0.1f),
                                                   game::ModeleLancer::AllongePointe(d));
    const float cap = std::atan2(cible.x - depart.x, cible.z - depart.z) * 57.29578f;
    const auto i = [](float v, game::EchelleSeri e) { return game::VersEntier(v, e); };
    game::ShootSeri s;
    s.X = i(force.x, game::kEchelleImpulsion);
    s.Y = i(force.y, game::kEchelleImpulsion);
    s.Z = i(force.z, game::kEchelleImpulsion);
    s.RotY = i(cap, game::kEchelleAngle);
    Recoit(rt::EventReceived{.sender = MM::Jec->owner, .code = Messagerie::SHOOT,
                             .data = {game::ShootSeri::Serialize(s)}});
  }

  // What the master sends a client: a turn every 40 frames, the ball in hand
  // flying toward the jack between, and every eighth turn a mène's end.
  void JoueMaitre() {
    const int tour = tic_ / 40, t = tic_ % 40;
    const int bec = tour % 8 == 0 ? 0 : 1 + (tour % 8 - 1) % 6 + (tour % 2) * 6;
    if (t == 0) {
      if (tour % 8 == 0) Maitre(Messagerie::MONTE, Montee("0", 0));
      game::TourSeri s;
      s.IndexListe = tour % kSieges;
      s.NbBoules = 3 - tour % 8 / 4;
      s.IndexBec = bec;
      s.IndexFirst = tour % 8 > 1 ? 1 : 0;
      s.ScoreMene = tour % 3 - 1;
      Maitre(Messagerie::TOUR, game::TourSeri::Serialize(s));
    } else if (t < 25) {
      const std::int32_t vue = 100 + bec;
      rt::ObservationStream s(vue);
      s.SendNext(engine::Vec3{0.05f * t, 1.0f - 0.03f * t, -1.83f + 0.3f * t});
      s.SendNext(engine::Quat{0, 0, 0, 1});
      Recoit(rt::ObservationReceived{.sender = MaitreSalle(), .samples = {s.bytes()}});
    } else if (t == 30 && tour % 8 == 7) {
      Maitre(Messagerie::SCORE, Score(tour / 8 % 13, 2));
      Maitre(Messagerie::MONTE, Montee("1 7 2", 1));
    } else if (t == 36 && tour % 8 == 7) {
      Maitre(Messagerie::MONTE, Montee("02", 2));
    }
  }
  static rt::Bytes Montee(std::string code, std::int32_t type) {
    game::MonteeSeri m;
    m.CodeMonte = std::move(code);
    m.typeMonte = type;
    return game::MonteeSeri::Serialize(m);
  }
  static rt::Bytes Score(std::int32_t blancs, std::int32_t noirs) {
    game::ScoreSeri s;
    s.ScoreBlanc = blancs;
    s.ScoreNoir = noirs;
    return game::ScoreSeri::Serialize(s);
  }
  void Maitre(std::uint8_t code, rt::Bytes record) {
    Recoit(rt::EventReceived{.sender = MaitreSalle(), .code = code, .data = {std::move(record)}});
  }

  void Recoit(const rt::Message& m) { Client().Receive(rt::MessageCodec::Encode(m)); }

  // Who the input says sends: a device of the room, this one included, or
  // an actor that is not in it.
  std::int32_t Expediteur(Lecteur& in) {
    switch (in.Octet() % 6) {
      case 0: return MaitreSalle();
      case 1: return moi_;
      case 2: return 2;
      case 3: return kAutre;
      case 4: return 4 + in.Octet() % 60;
      default: return std::max(1, in.Entier() & 0x7fffffff);
    }
  }
  // The actor whose device throws now: the thrower's own, or the master's
  // for its computer; none between turns.
  std::int32_t Lanceur() const {
    if (!MM::Jec) return 0;
    if (MM::Jec->owner > 0) return MM::Jec->owner;
    return MM::Jec->owner == game::kOwnerOrdinateur || MM::Jec->owner == game::kOwnerMemeEcran ? MaitreSalle() : 0;
  }
  std::int32_t MaitreSalle() const {
    const auto* c = appareil_.GetSystem<rt::RealtimeClient>();
    return c && c->CurrentRoom() ? c->CurrentRoom()->masterActor : 0;
  }
  bool EstMaitre() { return Client().IsMasterClient(); }

  void Evenement(Lecteur& in) {
    const std::int32_t de = Expediteur(in);
    const std::uint8_t code = in.Octet() % 8;
    std::vector<rt::Bytes> data;
    for (std::uint8_t n = in.Octet() % 4 == 0 ? 2 : 1, k = 0; k < n; ++k) data.push_back(Enregistrement(code, in));
    // The rules of who may send each event, read before it arrives.
    bool admis = false;
    const bool un = data.size() == 1;
    const auto pool = [](std::int32_t i) { return i >= 0 && i < kPool; };
    if (code == Messagerie::TOUR) {
      const auto t = un ? game::TourSeri::Deserialie(data[0]) : std::nullopt;
      admis = !EstMaitre() && de == MaitreSalle() && t && t->IndexListe >= 0 &&
              t->IndexListe < static_cast<int>(MM::ListeJeu.size()) && pool(t->IndexBec) && pool(t->IndexFirst);
    } else if (code == Messagerie::SCORE) {
      admis = de == MaitreSalle() && un && game::ScoreSeri::Deserialie(data[0]);
    } else if (code == Messagerie::MONTE) {
      const auto m = un ? game::MonteeSeri::Deserialie(data[0]) : std::nullopt;
      const std::string c = m ? m->CodeMonte : std::string();
      // The end of a dead jack's count: a side, then how many of its icons go.
      const bool cote = c.size() == 2 && (c[0] == '0' || c[0] == '1') && c[1] >= '1' && c[1] <= '6';
      admis = !EstMaitre() && de == MaitreSalle() && m && m->typeMonte >= 0 && m->typeMonte <= 2 &&
              (m->typeMonte != 2 || cote);
    } else if (code == Messagerie::SHOOT) {
      const auto s = un ? game::ShootSeri::Deserialie(data[0]) : std::nullopt;
      admis = EstMaitre() && de == Lanceur() && s && (s->Tire == 0 || s->Tire == 1) && MM::Bec && !MM::Mouvement;
    } else if (code == Messagerie::SWOOSH) {
      const game::BoulesManager* bm = Bm();
      const auto s = un ? game::SwooshSeri::Deserialie(data[0]) : std::nullopt;
      admis = EstMaitre() && de == Lanceur() && s && bm && MM::Bec && s->IndexCollec == bm->IndexDans(MM::Bec.get());
    }
    Livre(rt::EventReceived{.sender = de, .code = code, .data = std::move(data)}, admis, "event");
  }

  // A record of the event's own type with fields the input picks, or any bytes.
  rt::Bytes Enregistrement(std::uint8_t code, Lecteur& in) {
    if (in.Octet() % 4 == 0) return in.Octets();
    switch (code) {
      case Messagerie::TOUR: {
        game::TourSeri s;
        s.IndexListe = in.Petit();
        s.NbBoules = in.Petit();
        s.IndexBec = in.Petit();
        s.IndexFirst = in.Petit();
        s.ScoreMene = in.Petit();
        return game::TourSeri::Serialize(s);
      }
      case Messagerie::SCORE: {
        const std::int32_t blancs = in.Petit();
        return Score(blancs, in.Petit());
      }
      case Messagerie::SHOOT: {
        game::ShootSeri s;
        for (std::int32_t game::ShootSeri::*champ : game::ShootSeri::Entiers()) s.*champ = in.Fois(1000);
        s.Tire = in.Petit();
        return game::ShootSeri::Serialize(s);
      }
      case Messagerie::SWOOSH: {
        game::SwooshSeri s;
        s.IndexCollec = in.Petit();
        s.X = in.Fois(10);
        s.Y = in.Fois(10);
        return game::SwooshSeri::Serialize(s);
      }
      case Messagerie::MONTE: {
        std::string texte = in.Texte();
        return Montee(std::move(texte), in.Petit());
      }
      case Messagerie::VERIF: {
        game::EquipeSeri s;
        s.Place = in.Petit();
        s.Owner = in.Petit();
        s.Nom = in.Texte();
        return game::EquipeSeri::Serialize(s);
      }
      default: return in.Octets();
    }
  }

  void Appel(Lecteur& in) {
    static const char* const kMethodes[] = {"Shot",      "TosClient",         "TosResultatClient",
                                            "Clientremplacement", "BouchonHorsLimiteClient",
                                            "BouchonHorsLimiteSwitchClient", "RPC_Equipe", "SendTimer",
                                            "RecoitTimer", "Inconnue"};
    const std::int32_t de = Expediteur(in);
    const std::string methode = kMethodes[in.Octet() % std::size(kMethodes)];
    const std::int32_t vue = in.Octet() % 8 == 0 ? in.Entier() : Messagerie::kIdentite;
    std::vector<rt::Value> args;
    for (std::uint8_t n = in.Octet() % 4; n > 0; --n) {
      switch (in.Octet() % 5) {
        case 0: args.emplace_back(in.Texte()); break;
        case 1: args.emplace_back(in.Octet() % 2 == 0); break;
        case 2: args.emplace_back(in.Petit()); break;
        case 3: args.emplace_back(in.Reel()); break;
        default: args.emplace_back(in.Octets()); break;
      }
    }
    // A call acts only from the thrower's device ("Shot", which changes
    // nothing kept here) or from the master.
    const bool admis = vue == Messagerie::kIdentite && methode != "Inconnue" && methode != "Shot" &&
                       de == MaitreSalle();
    Livre(rt::RemoteCallReceived{.sender = de,
                                 .call = {.viewId = vue, .method = methode, .target = rt::CallTarget::Others,
                                          .args = std::move(args)}},
          admis, "remote call");
  }

  void Observation(Lecteur& in) {
    const std::int32_t de = Expediteur(in);
    std::vector<rt::Bytes> samples;
    for (std::uint8_t n = in.Octet() % 4; n > 0; --n) {
      if (in.Octet() % 4 == 0) {
        samples.push_back(in.Octets());
        continue;
      }
      rt::ObservationStream s(100 + in.Octet() % 16);
      s.SendNext(engine::Vec3{in.Reel(), in.Reel(), in.Reel()});
      if (in.Octet() % 4 != 0) s.SendNext(engine::Quat{in.Reel(), in.Reel(), in.Reel(), in.Reel()});
      samples.push_back(s.bytes());
    }
    const bool admis = !EstMaitre() && de == MaitreSalle();
    Livre(rt::ObservationReceived{.sender = de, .samples = std::move(samples)}, admis, "observation");
  }

  // Into the client as the server's packet; compared when no rule lets it act.
  void Livre(const rt::Message& m, bool admis, const char* quoi) {
    const Etat avant = Etat::De(appareil_);
    Recoit(m);
    if (admis) return;
    if (!(Etat::De(appareil_) == avant)) {
      std::fprintf(stderr, "fuzz: a refused %s changed the match\n", quoi);
      std::abort();
    }
  }

  Role role_;
  static inline std::filesystem::path dossier_;
  std::unique_ptr<game::server::RoomServer> server_;
  engine::Engine appareil_;
  engine::Engine pairs_[2];
  std::vector<rt::RealtimeClient*> clients_;
  std::int32_t moi_ = 0;
  int tic_ = 0;
};

// Inputs of every kind, from the master and from another device: a turn,
// a score, a throw, a spin, a scoring flight, the panel's calls, poses, and
// time going by.
inline std::vector<std::vector<std::uint8_t>> Graines() {
  return {
      {0, 0, 0, 1, 1, 1, 1, 2, 3, 1, 1},                // TOUR from the master
      {3, 0, 2, 1, 1, 1, 1, 2, 3, 1, 1},                // the same from a client
      {2, 0, 0, 2, 1, 1, 5, 3},                         // SCORE
      {1, 0, 3, 3, 1, 1, 0, 9, 4, 0, 0, 0, 0},          // SHOOT from the other device
      {1, 0, 1, 3, 1, 1, 0, 9, 4, 0, 0, 0, 0},          // SHOOT from this device's own actor
      {0, 1, 2, 4, 1, 1, 3, 20, 0},                     // SWOOSH
      {0, 0, 0, 5, 1, 1, 5, '1', ' ', '7', ' ', '2', 1},  // MONTE 1
      {0, 3, 0, 1, 1, 2, 0, 3, 'a', 'b', 'c', 1, 1},    // TosClient from the master
      {0, 3, 3, 3, 1, 2, 0, 1, 'x', 0, 2},              // Clientremplacement from another
      {0, 5, 0, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3},       // a pose from the master
      {3, 7, 7, 7, 7, 7, 7, 7, 7},                      // frames going by
  };
}

}  // namespace fuzz_match
