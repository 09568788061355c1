// The match's messages over the real room server: the master's and a
// client's messengers, and a crafted peer (a bare client of the same room)
// sending what no honest device would. Every message acts when valid from
// the right sender in the right state, and is dropped whole otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/realtime/client_fixture.h"
#include "room/messagerie.h"
#include "room/montee_seri.h"
#include "room/score_seri.h"
#include "room/shoot_seri.h"
#include "room/swoosh_seri.h"
#include "room/tour_seri.h"
#include "support/log_capture.h"

namespace game {
namespace {

using engine::realtime::Bytes;
using engine::realtime::CallTarget;
using engine::realtime::Game;
using engine::realtime::Value;
using Lignes = std::vector<std::string>;

// Indexes into g_, and for the first two also into m_, vus_ and etats_. The number a device bears
// in the room is its index plus one, so the client is 2 in ownerLanceur and in the recorder's
// "from" lines.
constexpr int kMaitre = 0, kClient = 1, kPair = 2;
// Not a match event: each sender's fence, which arrives after all it sent before.
constexpr std::uint8_t kBarriere = 9;

std::string Vec(engine::Vec3 v) {
  char s[64];
  std::snprintf(s, sizeof s, "(%.3f %.3f %.3f)", v.x, v.y, v.z);
  return s;
}

// Puts three devices in one room and runs a Messagerie on the first two, with its match callbacks
// replaced by ones that write a line. A test sends something, waits for the fence, then compares
// the lines in vus_ with those expected.
class MessagerieJeuTest : public engine::realtime::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    g_ = Room(3, Options(3));
    // The third device gets no messenger, so it can send raw events and calls without one reacting
    // to the traffic on its side.
    for (std::size_t i = 0; i < 2; ++i) {
      auto& m = g_[i]->engine->CreateObject("Messagerie").AddComponent<Messagerie>();
      m.inLobby = false;
      Lie(m, vus_[i], etats_[i]);
      m_[i] = &m;
    }
    // Two players: the master's (white) and the client's (black), whose turn it is.
    etats_[kMaitre] = {.joueurs = 2, .ownerLanceur = 2, .indexBec = 7, .becPret = true, .indexFirst = 4,
                       .scoreMene = 2, .equipeLocale = 1, .impulsionMax = 40};
    etats_[kClient] = etats_[kMaitre];
    // The two devices' states differ only here, which is why a ScoreMene of 2 from the master
    // shows as -2 on the client.
    etats_[kClient].equipeLocale = 2;
    for (Game* game : g_) game->engine.Step();
  }
  void TearDown() override {
    // These are plain pointers to components of the engines, dropped before the base TearDown can
    // destroy them.
    m_ = {};
    ClientFixture::TearDown();
  }

  // Binds the callbacks to vu and etat by reference, so both must outlive m. Etat returns a copy
  // of the current etats_ entry each time it is asked, so a test can change the match state
  // between two messages.
  static void Lie(Messagerie& m, Lignes& vu, Messagerie::EtatJeu& etat) {
    auto note = [&vu](std::string l) { vu.push_back(std::move(l)); };
    m.jeu = {
        .Etat = [&etat] { return etat; },
        .Clean = [note] { note("Clean"); },
        .CacheFleche = [note] { note("CacheFleche"); },
        .StopTime = [note] { note("StopTime"); },
        .ResetScores = [note] { note("ResetScores"); },
        .ChangeTour = [note](int i, int n, int b) {
          note("ChangeTour " + std::to_string(i) + " " + std::to_string(n) + " " + std::to_string(b));
        },
        .PlaceFleche = [note](int i) { note("PlaceFleche " + std::to_string(i)); },
        .SetScoreMene = [note](int s) { note("SetScoreMene " + std::to_string(s)); },
        .ChangeScores = [note](int b, int n) { note("ChangeScores " + std::to_string(b) + " " + std::to_string(n)); },
        .ShootClient = [note](engine::Vec3 f, engine::Vec3 a, bool t) {
          note("ShootClient " + Vec(f) + " " + Vec(a) + (t ? " tire" : " pointe"));
        },
        .DonneEffet = [note](int i, engine::Vec2 s) {
          note("DonneEffet " + std::to_string(i) + " " + Vec({s.x, s.y, 0}));
        },
        .MonteClient = [note](const std::vector<int>& l) {
          std::string t = "MonteClient";
          for (int i : l) t += " " + std::to_string(i);
          note(t);
        },
        .Redescente = [note](bool b, int n) { note(std::string("Redescente ") + (b ? "blanc " : "noir ") + std::to_string(n)); },
        .AfficheRemplacementClient = [note](const std::string& de, const std::string& par) {
          note("Remplacement " + de + " par " + par);
        },
        .AfficheBouchonHorsLimiteClient = [note](const std::string& t) { note("BouchonHorsLimite " + t); },
        .AfficheSwitchBouchonClient = [note](const std::string& t) { note("SwitchBouchon " + t); },
        .AfficheTosClient = [note](const std::string& n, bool p) { note("Tos " + n + (p ? " pile" : " face")); },
        .TosResultatClient = [note](const std::string& n, bool p) {
          note("TosResultat " + n + (p ? " pile" : " face"));
        },
    };
  }

  // What `de` sends, then its fence: once every other device has the fence,
  // the message has done whatever it does.
  void Envoi(int de, const std::function<void()>& envoie) {
    const std::string barriere = "event 9 from " + std::to_string(de + 1);
    std::vector<int> avant;
    // The recorders keep the fences of earlier sends, so the count before this one is taken and
    // arrival means that it has changed.
    for (Game* game : g_) avant.push_back(static_cast<int>(std::count(game->recorder.lines.begin(), game->recorder.lines.end(), barriere)));
    envoie();
    // Raised by the same client after the message, so it arrives behind it; if it went first, a
    // test could pass on a refusal before the message had come.
    g_[de]->client.RaiseEvent(kBarriere, {});
    // On a timeout ASSERT_TRUE leaves only this helper: the test is marked failed but its next
    // lines still run.
    ASSERT_TRUE(RunUntil([&] {
      for (int i = 0; i < 3; ++i)
        if (i != de && std::count(g_[i]->recorder.lines.begin(), g_[i]->recorder.lines.end(), barriere) == avant[i])
          return false;
      return true;
    }));
  }
  void Evenement(int de, std::uint8_t code, std::vector<Bytes> data) {
    Envoi(de, [&] { g_[de]->client.RaiseEvent(code, data); });
  }
  void Appelle(int de, const char* methode, std::vector<Value> args, CallTarget cible = CallTarget::Others) {
    Envoi(de, [&] { g_[de]->client.Call(Messagerie::kIdentite, methode, cible, args); });
  }
  // A new turn on the master: its SHOOT may come again.
  void NouveauTour() {
    // The 7 matches indexBec in etats_, so the ball of the new turn is the one the state says is
    // in hand. The lines this causes are then erased, so that the test sees only what comes next.
    Envoi(kMaitre, [&] { m_[kMaitre]->SendTour(1, 3, 7); });
    Efface();
  }
  void Efface() {
    for (Lignes& v : vus_) v.clear();
  }

  std::vector<Game*> g_;
  std::array<Messagerie*, 2> m_{};
  std::array<Lignes, 2> vus_;
  // The state each messenger is shown through Etat. The callbacks only write lines, so a received
  // turn does not change it.
  std::array<Messagerie::EtatJeu, 2> etats_;
};

// Fills the record directly, so it can hold values that are out of range for the match, such as a
// seat of -1.
Bytes Tour(int liste, int nb, int bec, int first, int score) {
  TourSeri t;
  t.IndexListe = liste;
  t.NbBoules = nb;
  t.IndexBec = bec;
  t.IndexFirst = first;
  t.ScoreMene = score;
  return TourSeri::Serialize(t);
}
// The type decides how code is read: with 0 it is a replay, with 1 a list of pool indexes, with 2
// a side digit and then a count.
Bytes Monte(const std::string& code, int type) {
  MonteeSeri m;
  m.CodeMonte = code;
  m.typeMonte = type;
  return MonteeSeri::Serialize(m);
}
Bytes Shoot(int x, int y, int z, int tire, int rot = 900000) {
  ShootSeri s;
  s.X = x;
  s.Y = y;
  s.Z = z;
  s.RotY = rot;
  s.Tire = tire;
  return ShootSeri::Serialize(s);
}
Bytes Score(int blanc, int noir) {
  ScoreSeri s;
  s.ScoreBlanc = blanc;
  s.ScoreNoir = noir;
  return ScoreSeri::Serialize(s);
}
// x and y are in hundredths, so 150 and -200 are the spin (1.5, -2).
Bytes Swoosh(int index, int x, int y) {
  SwooshSeri s;
  s.IndexCollec = index;
  s.X = x;
  s.Y = y;
  return SwooshSeri::Serialize(s);
}

struct Cas {
  const char* nom;
  int de;
  std::uint8_t code;
  Bytes record;
  Lignes client;  // what the client's match did, after "Clean" for a TOUR
};

TEST_F(MessagerieJeuTest, TheMastersTurnScoreAndFlightActOnClientsAndNothingElseDoes) {
  // The limits are tried at their edges: with two players seat 1 is taken and 2 refused, and in a
  // flight 12 is taken but 0 and 13 are not. In a count, the first digit is the side and the
  // second the number, so "13" is black with 3.
  const Cas cas[] = {
      {"a turn", kMaitre, Messagerie::TOUR, Tour(1, 3, 5, 4, 2),
       {"Clean", "ChangeTour 1 3 5", "PlaceFleche 4", "SetScoreMene -2"}},
      {"the jack's turn shows no mène score", kMaitre, Messagerie::TOUR, Tour(0, 6, 0, 0, 2),
       {"Clean", "ChangeTour 0 6 0", "PlaceFleche 0", "SetScoreMene 0"}},
      {"a ball count above six is six", kMaitre, Messagerie::TOUR, Tour(1, 9, 5, 0, 0),
       {"Clean", "ChangeTour 1 6 5", "PlaceFleche 0", "SetScoreMene 0"}},
      {"a turn from another device", kPair, Messagerie::TOUR, Tour(1, 3, 5, 4, 2), {"Clean"}},
      {"a seat beyond the list", kMaitre, Messagerie::TOUR, Tour(2, 3, 5, 4, 2), {"Clean"}},
      {"a negative seat", kMaitre, Messagerie::TOUR, Tour(-1, 3, 5, 4, 2), {"Clean"}},
      {"an object beyond the pool", kMaitre, Messagerie::TOUR, Tour(1, 3, 13, 4, 2), {"Clean"}},
      {"a first ball beyond the pool", kMaitre, Messagerie::TOUR, Tour(1, 3, 5, -1, 2), {"Clean"}},
      {"a turn cut short", kMaitre, Messagerie::TOUR, Bytes(19, 0), {"Clean"}},
      {"a score", kMaitre, Messagerie::SCORE, Score(5, 13),
       {"ChangeScores 5 13"}},
      {"a score from another device", kPair, Messagerie::SCORE, Score(13, 0), {}},
      {"a score no match reaches", kMaitre, Messagerie::SCORE, Score(19, 0), {}},
      {"a negative score", kMaitre, Messagerie::SCORE, Score(0, -1), {}},
      {"a replayed mène", kMaitre, Messagerie::MONTE, Monte("0", 0), {"ResetScores"}},
      {"a flight of three", kMaitre, Messagerie::MONTE, Monte("3 7 12", 1), {"MonteClient 3 7 12"}},
      {"a flight of one", kMaitre, Messagerie::MONTE, Monte("5", 1), {"MonteClient 5"}},
      {"a flight with the jack", kMaitre, Messagerie::MONTE, Monte("0 4", 1), {}},
      {"a flight beyond the pool", kMaitre, Messagerie::MONTE, Monte("4 13", 1), {}},
      {"a flight of no number", kMaitre, Messagerie::MONTE, Monte("4 x", 1), {}},
      {"a flight with two blanks", kMaitre, Messagerie::MONTE, Monte("4  5", 1), {}},
      {"an empty flight", kMaitre, Messagerie::MONTE, Monte("", 1), {}},
      {"white counts four down", kMaitre, Messagerie::MONTE, Monte("04", 2), {"Redescente blanc 4"}},
      {"black counts three down", kMaitre, Messagerie::MONTE, Monte("13", 2), {"Redescente noir 3"}},
      {"a count for no side", kMaitre, Messagerie::MONTE, Monte("23", 2), {}},
      {"a count of seven", kMaitre, Messagerie::MONTE, Monte("07", 2), {}},
      {"a count of none", kMaitre, Messagerie::MONTE, Monte("00", 2), {}},
      {"a side without a count", kMaitre, Messagerie::MONTE, Monte("0", 2), {}},
      {"an unknown animation", kMaitre, Messagerie::MONTE, Monte("0", 3), {}},
      {"a flight from another device", kPair, Messagerie::MONTE, Monte("3", 1), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    testing_support::LogCapture log;
    Evenement(c.de, c.code, {c.record});
    EXPECT_EQ(vus_[kClient], c.client);
    // The master applies none of another device's: it only clears its trail.
    EXPECT_EQ(vus_[kMaitre], c.code == Messagerie::TOUR && c.de != kMaitre ? Lignes{"Clean"} : Lignes{});
    // A refused TOUR still leaves "Clean" on the client, because the trail is cleared whether or
    // not the record is valid; for the other codes in this table a refusal leaves nothing.
    if (c.client.empty() || c.client == Lignes{"Clean"}) {
      EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
    }
    Efface();
  }
  // One record per match event.
  Evenement(kMaitre, Messagerie::SCORE, {Score(0, 0), Score(0, 0)});
  // Two valid records in one event are refused together, not read as the first one.
  EXPECT_TRUE(vus_[kClient].empty());
}

TEST_F(MessagerieJeuTest, TheMastersOwnSendsReachClientsAsTheyWereMade) {
  Envoi(kMaitre, [&] { m_[kMaitre]->SendTour(1, 2, 8); });
  // The sender clears its own trail; the record carries its ranking and score.
  EXPECT_EQ(vus_[kMaitre], (Lignes{"Clean"}));
  EXPECT_EQ(vus_[kClient], (Lignes{"Clean", "ChangeTour 1 2 8", "PlaceFleche 4", "SetScoreMene -2"}));
  Efface();
  // All nine go out before a single fence, so the list below also checks that they take effect in
  // the order they were sent.
  Envoi(kMaitre, [&] {
    m_[kMaitre]->SendScore(7, 4);
    m_[kMaitre]->SendMonteBoules("0", 0);
    m_[kMaitre]->SendMonteBoules("2 9", 1);
    m_[kMaitre]->SendMonteBoules("15", 2);
    m_[kMaitre]->BouchonHorsLimite("2");
    m_[kMaitre]->BouchonHorsLimiteSwitch("Fanny");
    m_[kMaitre]->EnvoiRemplacement("Ana", "IA 2");
    m_[kMaitre]->ClientChoixTos("Marius", true);
    m_[kMaitre]->ClientResultatTos("Fanny", false);
  });
  EXPECT_EQ(vus_[kClient], (Lignes{"ChangeScores 7 4", "ResetScores", "MonteClient 2 9", "Redescente noir 5",
                                   "BouchonHorsLimite 2", "SwitchBouchon Fanny", "Remplacement Ana par IA 2",
                                   "Tos Marius pile", "TosResultat Fanny face"}));
  EXPECT_TRUE(vus_[kMaitre].empty());
}

TEST_F(MessagerieJeuTest, TheMasterCarriesOutTheThrowersShootOnceAndNothingElse) {
  // The client's own throw, as its ball sends it.
  Envoi(kClient, [&] { m_[kClient]->SendShoot({0.012f, 6.5f, 19.25f}, {0, 90.5f, 0}, 1); });
  EXPECT_EQ(vus_[kClient], (Lignes{"StopTime"}));
  EXPECT_EQ(vus_[kMaitre], (Lignes{"CacheFleche", "ShootClient (0.012 6.500 19.250) (0.000 90.500 0.000) tire"}));
  // The same again, in the same turn: stale.
  Efface();
  // The record is valid in itself and the turn has not changed, so it is the throw already
  // accepted that makes the master refuse this one; only the arrow is hidden.
  Evenement(kClient, Messagerie::SHOOT, {Shoot(0, 6500, 19250, 1)});
  EXPECT_EQ(vus_[kMaitre], (Lignes{"CacheFleche"}));

  struct Refus {
    const char* nom;
    int de;
    Bytes record;
    // Changes the master's state alone, after the new turn has been sent; null leaves it as it is.
    std::function<void(Messagerie::EtatJeu&)> etat;
  };
  // Each case breaks one condition. The force is judged as a whole: 30 in y and 30 in z are each
  // under the impulsionMax of 40, but together make about 42.4. An angle of 3600001 is 360.0001
  // degrees, just past a full turn, and 27 bytes are one short of a throw.
  const Refus refus[] = {
      {"from a device that is not throwing", kPair, Shoot(0, 6500, 19250, 1), nullptr},
      {"for a computer seat", kClient, Shoot(0, 6500, 19250, 1), [](auto& e) { e.ownerLanceur = -2; }},
      {"when nobody throws", kClient, Shoot(0, 6500, 19250, 1), [](auto& e) { e.ownerLanceur = 0; }},
      {"late, the ball in hand gone from the drop point", kClient, Shoot(0, 6500, 19250, 1),
       [](auto& e) { e.becPret = false; }},
      {"nothing in hand", kClient, Shoot(0, 6500, 19250, 1), [](auto& e) { e.indexBec = -1; }},
      {"a throw mode of 2", kClient, Shoot(0, 6500, 19250, 2), nullptr},
      {"stronger than any throw across the court", kClient, Shoot(0, 30000, 30000, 1), nullptr},
      {"the largest impulse the wire holds", kClient, Shoot(INT32_MIN, INT32_MIN, INT32_MIN, 0), nullptr},
      {"an angle beyond a turn", kClient, Shoot(0, 6500, 19250, 1, 3600001), nullptr},
      {"cut short", kClient, Bytes(27, 0), nullptr},
  };
  for (const Refus& r : refus) {
    SCOPED_TRACE(r.nom);
    // Without a new turn, the cases would be refused as stale after the throw above and their own
    // conditions would go untested.
    NouveauTour();
    const Messagerie::EtatJeu avant = etats_[kMaitre];
    if (r.etat) r.etat(etats_[kMaitre]);
    testing_support::LogCapture log;
    Evenement(r.de, Messagerie::SHOOT, {r.record});
    EXPECT_EQ(vus_[kMaitre], (Lignes{"CacheFleche"}));
    // An event from the third device reaches the client as well, which hides its arrow; the
    // client's own event does not come back to it.
    EXPECT_EQ(vus_[kClient], r.de == kClient ? Lignes{} : Lignes{"CacheFleche"});
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error) || log.Contains("---- Bec null ??? ---"));
    // Put back before the next case, whose new turn is sent from this state.
    etats_[kMaitre] = avant;
  }
  // A new turn takes a throw again.
  NouveauTour();
  Evenement(kClient, Messagerie::SHOOT, {Shoot(0, 0, 5000, 0)});
  EXPECT_EQ(vus_[kMaitre], (Lignes{"CacheFleche", "ShootClient (0.000 0.000 5.000) (0.000 90.000 0.000) pointe"}));
}

TEST_F(MessagerieJeuTest, TheThrowersSpinReachesOnlyTheBallHeThrew) {
  // Ball 7 is the indexBec of both states, so it is the one the SHOOT below throws.
  const Bytes effet = Swoosh(7, 150, -200);
  // No throw yet this turn: nothing to spin.
  Evenement(kClient, Messagerie::SWOOSH, {effet});
  EXPECT_TRUE(vus_[kMaitre].empty());
  // The accepted throw is what opens the way for a spin; its own lines are erased so that the
  // refusals can expect an empty list.
  Evenement(kClient, Messagerie::SHOOT, {Shoot(0, 0, 5000, 0)});
  Efface();
  struct Refus {
    const char* nom;
    int de;
    Bytes record;
  };
  const Refus refus[] = {
      {"from another device", kPair, effet},
      {"for another ball", kClient, Swoosh(8, 150, -200)},
      {"for the jack", kClient, Swoosh(0, 0, 0)},
      {"beyond any screen", kClient, Swoosh(7, 1000001, 0)},
      {"cut short", kClient, Bytes(11, 0)},
  };
  for (const Refus& r : refus) {
    SCOPED_TRACE(r.nom);
    testing_support::LogCapture log;
    Evenement(r.de, Messagerie::SWOOSH, {r.record});
    EXPECT_TRUE(vus_[kMaitre].empty());
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
  }
  // Sent last, on the same throw: the refused spins have not used up the right to one.
  Envoi(kClient, [&] { m_[kClient]->SendSwoosh({1.5f, -2}, 7); });
  EXPECT_EQ(vus_[kMaitre], (Lignes{"DonneEffet 7 (1.500 -2.000 0.000)"}));
  EXPECT_TRUE(vus_[kClient].empty());
}

TEST_F(MessagerieJeuTest, ShotStopsEveryDeviceOnlyFromTheThrower) {
  // The thrower's own call stops his device at once, and the others; the
  // master's countdown runs on until it takes the SHOOT itself.
  Envoi(kClient, [&] { m_[kClient]->FlecheShot(); });
  EXPECT_EQ(vus_[kMaitre], (Lignes{"CacheFleche"}));
  EXPECT_EQ(vus_[kClient], (Lignes{"CacheFleche", "StopTime"}));
  Efface();
  Appelle(kPair, "Shot", {});
  for (const Lignes& v : vus_) EXPECT_TRUE(v.empty());
  // Even the master is refused while the client holds the throw, and with CallTarget::All the call
  // also runs on the master itself, which refuses it too.
  Appelle(kMaitre, "Shot", {}, CallTarget::All);
  for (const Lignes& v : vus_) EXPECT_TRUE(v.empty());
  // The master throws for its computer seats.
  for (auto& e : etats_) e.ownerLanceur = -2;
  // ownerLanceur is now -2 on both devices, since each receiver judges the call by its own state.
  Envoi(kMaitre, [&] { m_[kMaitre]->FlecheShot(); });
  EXPECT_EQ(vus_[kMaitre], (Lignes{"CacheFleche"}));
  EXPECT_EQ(vus_[kClient], (Lignes{"CacheFleche", "StopTime"}));
}

TEST_F(MessagerieJeuTest, ThePanelsCallsComeFromTheMasterWithTheirArgumentsOrNotAtAll) {
  struct Appel {
    const char* nom;
    int de;
    const char* methode;
    std::vector<Value> args;
    Lignes client;
  };
  // An argument list must match in number and in type: an int32 of 1 is not taken for a bool, nor
  // for the text "1". A surplus argument is refused just as a lacking one.
  const Appel appels[] = {
      {"the toss choice", kMaitre, "TosClient", {std::string("Marius"), false}, {"Tos Marius face"}},
      {"the toss choice from another device", kPair, "TosClient", {std::string("Marius"), false}, {}},
      {"the toss choice without its face", kMaitre, "TosClient", {std::string("Marius")}, {}},
      {"the toss result with a number for a face", kMaitre, "TosResultatClient", {std::string("F"), std::int32_t{1}}, {}},
      {"a replacement from another device", kPair, "Clientremplacement", {std::string("A"), std::string("B")}, {}},
      {"a replacement with one name", kMaitre, "Clientremplacement", {std::string("A")}, {}},
      {"a replacement with three names", kMaitre, "Clientremplacement",
       {std::string("A"), std::string("B"), std::string("C")}, {}},
      {"the jack out", kMaitre, "BouchonHorsLimiteClient", {std::string("1")}, {"BouchonHorsLimite 1"}},
      {"the jack out as a number", kMaitre, "BouchonHorsLimiteClient", {std::int32_t{1}}, {}},
      {"the jack thrower from another device", kPair, "BouchonHorsLimiteSwitchClient", {std::string("Bob")}, {}},
  };
  for (const Appel& c : appels) {
    SCOPED_TRACE(c.nom);
    testing_support::LogCapture log;
    Appelle(c.de, c.methode, c.args);
    EXPECT_EQ(vus_[kClient], c.client);
    if (c.client.empty()) {
      EXPECT_TRUE(log.Contains(" ignore: pas du maitre ou mal forme"));
    }
    Efface();
  }
}

TEST_F(MessagerieJeuTest, TheMatchsVerifOnlyLogs) {
  testing_support::LogCapture log;
  // Even from the right sender, the event calls nothing on either match.
  Evenement(kMaitre, Messagerie::VERIF, {Bytes(40, 0), Bytes(40, 0)});
  EXPECT_TRUE(log.Contains("Fixe equipes jeu"));
  for (const Lignes& v : vus_) EXPECT_TRUE(v.empty());
}

// Calls the send methods with the client system present but no room joined. They must return
// quietly, logging no warning, while their local effects still take place.
TEST(MessagerieHorsSalle, SendsNothingButTheShootStillStopsTheCountdown) {
  testing_support::TestEngine te;
  auto& client = te->AddSystem<engine::realtime::RealtimeClient>();
  Messagerie& m = te->CreateObject("Messagerie").AddComponent<Messagerie>();
  m.inLobby = false;
  Lignes vu;
  m.jeu.StopTime = [&] { vu.push_back("StopTime"); };
  m.jeu.Clean = [&] { vu.push_back("Clean"); };
  testing_support::LogCapture log;
  m.SendShoot({0, 1, 2}, {}, 0);
  m.SendTour(0, 3, 1);
  m.SendScore(1, 2);
  m.SendSwoosh({1, 1}, 3);
  m.SendMonteBoules("0", 0);
  m.FlecheShot();
  m.ClientChoixTos("A", true);
  // StopTime comes from SendShoot and Clean from SendTour. FlecheShot adds no second StopTime,
  // though inside a room it would.
  EXPECT_EQ(vu, (Lignes{"StopTime", "Clean"}));
  EXPECT_FALSE(client.InRoom());
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Warning));
}

}  // namespace
}  // namespace game
