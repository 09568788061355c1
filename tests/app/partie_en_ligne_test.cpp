// Online matches across processes: the room server on a free port of
// 127.0.0.1 and one device runner per device, each with its own data
// folder, started as the lobby starts a match and played to the end by
// scripted input at the game's pace. White's people point at the jack,
// black's throw beyond it, so white wins every mène; computer seats play
// on the master.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/app/salle_en_ligne.h"

namespace {

using testing_support::DeviceProcess;

class PartieEnLigne : public testing_support::SalleEnLigne {
 protected:
  PartieEnLigne() { graine_ = 11; }

  static bool Blanc(const DeviceProcess& d) { return d.Int("jec") % 2 == 0; }

  // The throw of the object in hand: the jack into the middle of the
  // court (beyond its zone when `horsJeu`), white's ball short of the jack
  // with a spin swipe, black's far beyond it; every ball far beyond it
  // while `loin`.
  static void LanceSelonCamp(DeviceProcess& d, bool loin, bool horsJeu) {
    if (d.Int("bec") == 0 && horsJeu) {
      d.Send("aim 0 8.5 12");
      return;
    }
    if (d.Int("bec") == 0) {
      d.Send("mouse 640 360 0 1");
      d.Send("mouse 640 360 1 12");
      d.Send("mouse 640 360 0 1");
      return;
    }
    const std::string jack = d.state().at("jack");
    const float x = static_cast<float>(std::stoi(jack.substr(0, jack.find(',')))) / 100;
    const float z = static_cast<float>(std::stoi(jack.substr(jack.find(',') + 1))) / 100;
    char aim[64];
    const bool pointe = Blanc(d) && !loin;
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, pointe ? z - 0.3f : z + (loin ? 8 : 2));
    d.Send(aim);
    if (pointe) d.Send("drag 640 360 660 360 3");
  }

  bool Finie() {
    for (auto& d : harness_->devices())
      if (d->Int("fin") != 1 && d->Int("scene") != 6) return false;
    return true;
  }

  // From the toss to the end: every throw of a person on its device; the
  // first `horsJeu` jacks thrown off side; with `vide`, the first mène ends
  // with every ball out of play.
  void Joue(int horsJeu = 0, bool vide = false) {
    DeviceProcess& maitre = *harness_->devices().front();
    ASSERT_TRUE(harness_->RunUntil([&] { return maitre.Int("panel") == kChoixTos; }, kMinute, "the toss choice"));
    maitre.Send("click Bouton1");
    int lancers = 0;
    while (!Finie()) {
      ASSERT_LT(lancers, 300);
      DeviceProcess* pret = nullptr;
      ASSERT_TRUE(harness_->RunUntil(
          [&] {
            for (auto& d : harness_->devices())
              if (Pret(*d)) pret = d.get();
            return pret || Finie();
          },
          2 * kMinute, "a person's turn"));
      if (!pret) break;
      const std::string avant = pret->state().at("bec") + "/" + pret->state().at("jec");
      const bool jack = pret->Int("bec") == 0;
      LanceSelonCamp(*pret, vide && maitre.Count("log SendMonteBoules") == 0, jack && horsJeu > 0);
      if (jack && horsJeu > 0) --horsJeu;
      ++lancers;
      // Thrown once the object has left the hand; a release lost in a fade is played again.
      if (!harness_->RunUntil([&] { return !Pret(*pret) || pret->state().at("bec") + "/" + pret->state().at("jec") != avant; },
                              10000, "the throw"))
        ADD_FAILURE() << "no throw from " << pret->name() << " at " << pret->lastState();
    }
  }

  // Every device ends with the same totals, white past 12, in the lobby
  // with its points stored: +2 for a win and +1 for a loss after the
  // start's -1.
  void VerifieFin(const std::map<std::string, bool>& blancs) {
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          for (auto& d : harness_->devices())
            if (d->Int("scene") != 6) return false;
          return true;
        },
        kMinute, "the lobby on every device"));
    for (auto& d : harness_->devices()) {
      SCOPED_TRACE(d->name());
      // Every client saw the master's toss choice and its result.
      if (d.get() != harness_->devices().front().get()) {
        EXPECT_EQ(d->Count("log Affiche =>  ChoixTosClient"), 1);
        EXPECT_EQ(d->Count("log Affiche =>  ResultatTos"), 1);
      }
      EXPECT_EQ(d->Int("nivmj"), blancs.at(d->name()) ? 1 : 0);
    }
  }
  // The room's messages of the mènes' ends in the order each device has
  // them: the master's sends; a client's MONTE with its type, the SCORE and
  // the next mène's first TOUR (the jack's).
  static std::string FinsDeMene(const DeviceProcess& d) {
    std::string suite;
    for (const std::string& l : d.logs()) {
      if (l.starts_with("SendMonteBoules")) suite += " MONTE";
      if (l.starts_with("Recu Anim fin: type ")) suite += " MONTE" + l.substr(20, 1);
      if (l.starts_with("SendScore") || l.starts_with("Recu scores")) suite += " SCORE";
      if (l.starts_with("Recu tour client") && l.find(" bec: 0 ") != std::string::npos) suite += " TOUR0";
    }
    return suite;
  }
  // What the Part's order gives for `horsJeu` jacks off side (each dropped
  // and announced again), `vides` void mènes, then `marquees` scored ones,
  // the last ending the match.
  static std::string Attendu(bool client, int horsJeu, int vides, int marquees) {
    std::string suite = client ? " TOUR0" : "";
    for (int i = 0; i < horsJeu && client; ++i) suite += " TOUR0 TOUR0 TOUR0";
    for (int i = 0; i < vides; ++i) suite += client ? " MONTE0 TOUR0" : " MONTE";
    for (int i = 0; i < marquees; ++i) suite += client ? (i + 1 < marquees ? " MONTE1 SCORE TOUR0" : " MONTE1 SCORE") : " MONTE SCORE";
    return suite;
  }
  // The last totals each device showed in the match.
  static std::pair<int, int> Totaux(const DeviceProcess& d) { return {d.Int("blanc"), d.Int("noir")}; }
};

TEST_F(PartieEnLigne, TwoDevicesPlayAnOffSideJackAVoidMeneThenToThirteen) {
  const auto debut = std::chrono::steady_clock::now();
  // The client's player is white: the client's branches throw, spin and win.
  Appareil("maitre", "client,maitre");
  Appareil("client");
  Joue(1, true);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::pair<int, int>> totaux;
  for (auto& d : harness_->devices()) totaux.push_back(Totaux(*d));
  EXPECT_GT(totaux[0].first, 12);
  EXPECT_EQ(totaux[0], totaux[1]);
  VerifieFin({{"maitre", false}, {"client", true}});
  DeviceProcess& client = *harness_->devices()[1];
  EXPECT_GT(client.Count("log SendSwoosh"), 0) << "the client's swipe went to the master";
  EXPECT_GT(harness_->devices()[0]->Count("log Recu swoosh"), 0);
  const int marquees = harness_->devices()[0]->Count("log SendScore");
  EXPECT_GE(marquees, 2);
  EXPECT_EQ(FinsDeMene(*harness_->devices()[0]), Attendu(false, 1, 1, marquees));
  EXPECT_EQ(FinsDeMene(client), Attendu(true, 1, 1, marquees));
  // The off-side jack's message on each side.
  EXPECT_EQ(harness_->devices()[0]->Count("log Affiche =>  BouchonHorsLimite"), 1);
  EXPECT_EQ(client.Count("log Affiche =>  MessageBouchonHorsLimiteClient"), 1);
  std::printf("two devices: %.0f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
}

TEST_F(PartieEnLigne, ThreeDevicesAndAComputerPlayToThirteen) {
  const auto debut = std::chrono::steady_clock::now();
  // White: the first client's player and the master's computer; black: the
  // master's player and the second client's.
  Appareil("maitre", "client1,maitre,-2,client2");
  Appareil("client1");
  Appareil("client2");
  Joue();
  ASSERT_FALSE(HasFatalFailure());
  const auto totaux = Totaux(*harness_->devices()[0]);
  EXPECT_GT(totaux.first, 12);
  for (auto& d : harness_->devices()) EXPECT_EQ(Totaux(*d), totaux) << d->name();
  VerifieFin({{"maitre", false}, {"client1", true}, {"client2", false}});
  const int marquees = harness_->devices()[0]->Count("log SendScore");
  EXPECT_EQ(FinsDeMene(*harness_->devices()[0]), Attendu(false, 0, 0, marquees));
  for (std::size_t i = 1; i < 3; ++i)
    EXPECT_EQ(FinsDeMene(*harness_->devices()[i]), Attendu(true, 0, 0, marquees)) << i;
  std::printf("three devices: %.0f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
}

}  // namespace

