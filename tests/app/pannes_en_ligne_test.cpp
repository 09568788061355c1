// Online matches across processes under faults: a device killed, frozen
// and thawed, cut off from the room server by a relay or put on a lossy
// line, at the first moment of the match that allows it, with 2, 4 or 6
// devices. Each case plays until the Parts' answer shows (a computer takes
// a leaver's seat and throws for it, the master alone goes on offline, the
// master's going or a lost room ends a device's match, a late or lossy
// device plays on), then the master quits and every device still in the
// match ends in the lobby. Every device's stored points, card and volumes,
// a killed one's included, read back as it last reported them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/app/partie_pilotee.h"
#include "support/temp_dir.h"

namespace {

using testing_support::DeviceProcess;
using testing_support::PartiePilotee;

enum class Panne {
  ClientTueEnVisant,
  ClientTueApresSonLancer,
  MaitreTueEnPleineMene,
  MaitreTuePendantLeVol,
  ClientFigePasseSonDelai,
  ClientFigePasseLeDelaiDuServeur,
  ClientCoupeSansInternet,
  ClientCoupeAvecInternet,
  ClientSurUneLigneQuiPerd,
};

struct Cas {
  const char* nom;
  Panne panne;
  int appareils;
};

constexpr int kMinute = PartiePilotee::kMinute;
// The server takes a silent device as gone after 10 s; a freeze shorter
// than that by a margin keeps it in the room.
constexpr int kFigeCourtMs = 7000, kFigeLongMs = 40000;
// A line losing this share of datagrams each way keeps its device in the
// match for as many throws as it is given.
constexpr double kPerte = 0.2;
constexpr int kLancersSurLaLigne = 6;

bool Maitre(Panne p) { return p == Panne::MaitreTueEnPleineMene || p == Panne::MaitreTuePendantLeVol; }
bool Tue(Panne p) { return p == Panne::ClientTueEnVisant || p == Panne::ClientTueApresSonLancer || Maitre(p); }
// The faulted device stays in the match.
bool Finit(Panne p) { return p == Panne::ClientFigePasseSonDelai || p == Panne::ClientSurUneLigneQuiPerd; }
bool Relais(Panne p) {
  return p == Panne::ClientCoupeSansInternet || p == Panne::ClientCoupeAvecInternet ||
         p == Panne::ClientSurUneLigneQuiPerd;
}

// Seat by seat, white first: every device's person.
std::string Places(int appareils) {
  std::string places = "maitre";
  for (int i = 1; i < appareils; ++i) places += ",c" + std::to_string(i);
  return places;
}

class PannesEnLigne : public ::testing::TestWithParam<Cas> {
 protected:
  void SetUp() override {
    partie_.emplace(dir_.path());
    ASSERT_TRUE(partie_->Serveur()) << "the server did not start";
  }
  void TearDown() override {
    partie_.reset();
    if (HasFailure()) dir_.Keep("the devices' folders");
  }

  PartiePilotee& P() { return *partie_; }
  DeviceProcess& D(std::size_t i) { return *P().devices()[i]; }

  // What the master's going, or a room lost with the internet there, gives.
  static int PointsDeDepart(const DeviceProcess& d) {
    const auto [blanc, noir] = PartiePilotee::Totaux(d);
    return PartiePilotee::Mene(d) && (PartiePilotee::CoteBlanc(d) ? blanc : noir) > 7 ? 2 : 1;
  }

  DeviceProcess& Cible() { return Maitre(GetParam().panne) ? P().maitre() : D(1); }

  // The fault, played in place of the throw of `pret` when it is its moment
  // (`pret` null: the scoring flight has started).
  bool JouePanne(DeviceProcess* pret) {
    const Panne panne = GetParam().panne;
    DeviceProcess& cible = Cible();
    if (pret) ++lancers_;
    if (fait_) return false;
    if (panne == Panne::MaitreTuePendantLeVol) {
      if (pret) return false;
      cible.Kill();
    } else if (panne == Panne::MaitreTueEnPleineMene) {
      // The jack and a ball or two on the court.
      if (lancers_ < 3 || pret->Int("bec") == 0) return false;
      cible.Kill();
    } else {
      if (pret != &cible) return false;
      PanneClient(panne, cible);
    }
    fait_ = true;
    if (!Finit(panne)) P().muets.insert(&cible);
    return true;
  }

  void PanneClient(Panne panne, DeviceProcess& d) {
    switch (panne) {
      case Panne::ClientTueEnVisant:
        d.Send("mouse 640 360 0 1");
        d.Send("mouse 640 360 1 900");
        P().Attend(1500);
        d.Kill();
        return;
      case Panne::ClientTueApresSonLancer: {
        const int avant = P().maitre().Count("log Recu shoot");
        PartiePilotee::Lance(d);
        EXPECT_TRUE(P().harness().RunUntil([&] { return P().maitre().Count("log Recu shoot") > avant; }, 20000,
                                           "the master's receipt of the throw"));
        d.Kill();
        return;
      }
      case Panne::ClientFigePasseSonDelai:
        // A ball has 60 s, the jack 15 s: frozen while aiming 4 s before the
        // end, thawed past it, then released.
        P().Attend((d.Int("bec") == 0 ? 15000 : 60000) - 6000);
        d.Send("mouse 640 360 0 1");
        d.Send("mouse 640 360 1 150");
        P().Attend(2000);
        d.Suspend();
        P().Attend(kFigeCourtMs);
        d.Resume();
        lancersALaPanne_ = lancers_;
        return;
      case Panne::ClientFigePasseLeDelaiDuServeur:
        // Frozen until the server has taken it as gone and the master has
        // given its seat away.
        d.Suspend();
        EXPECT_TRUE(P().harness().RunUntil(
            [&] { return PartiePilotee::Lignes(P().maitre(), "Affiche =>  Remplace") > 0; }, kFigeLongMs,
            "the server taking the frozen device as gone"));
        d.Resume();
        return;
      case Panne::ClientCoupeSansInternet:
      case Panne::ClientCoupeAvecInternet:
        P().relay()->Cut();
        return;
      case Panne::ClientSurUneLigneQuiPerd:
        // From its turn on, a share of its datagrams lost each way.
        P().relay()->Drop(kPerte);
        lancersALaPanne_ = lancers_;
        return;
      default:
        return;
    }
  }

  testing_support::TempDir dir_;
  std::optional<PartiePilotee> partie_;
  int lancers_ = 0, lancersALaPanne_ = 0;
  bool fait_ = false;
};

TEST_P(PannesEnLigne, TheDevicesThatGoOnDoAsThePartsSayAndEveryStoreReadsBackItsLastValues) {
  const Cas& c = GetParam();
  using L = PartiePilotee;
  const auto debut = std::chrono::steady_clock::now();
  P().Appareil("maitre", Places(c.appareils), "pannes", 31);
  for (int i = 1; i < c.appareils; ++i) P().Appareil("c" + std::to_string(i), {}, "pannes", 31 + i, Relais(c.panne) && i == 1);
  DeviceProcess& cible = Cible();
  DeviceProcess& maitre = P().maitre();
  // What each device answers when asked for the internet, set at once.
  for (auto& d : P().devices())
    d->Send(c.panne == Panne::ClientCoupeSansInternet && d.get() == &cible ? "reach none" : "reach network");
  ASSERT_TRUE(P().Tos());
  ASSERT_TRUE(P().Volumes(cible));

  // Enough seen: the computer that took the leaver's seat has thrown for
  // it (and a device that lost its room is in the lobby); a late device's
  // match went two throws on.
  bool remplace = false, iaLance = false;
  const auto assez = [&] {
    if (!fait_) return false;
    if (Maitre(c.panne)) return false;  // played until every other device has left
    if (c.panne == Panne::ClientFigePasseSonDelai) return lancers_ >= lancersALaPanne_ + 2;
    if (c.panne == Panne::ClientSurUneLigneQuiPerd) return lancers_ >= lancersALaPanne_ + kLancersSurLaLigne;
    remplace = remplace || L::Lignes(maitre, "Affiche =>  Remplace") > 0;
    iaLance = iaLance || (remplace && maitre.Int("jec") == 1 && maitre.Int("lancer") == 1);
    return iaLance && (Tue(c.panne) || cible.Int("scene") == 6);
  };
  P().Joue([&](DeviceProcess* pret) { return JouePanne(pret); }, 5 * kMinute,
           [&] { return !fait_ && c.panne == Panne::MaitreTuePendantLeVol && maitre.Int("animfin") == 1; }, assez);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fait_) << "the fault was never played";
  const bool seul = c.appareils == 2 && !Maitre(c.panne) && !Finit(c.panne);
  if (!Maitre(c.panne)) {
    EXPECT_EQ(L::Lignes(maitre, "Affiche =>  Remplace"), Finit(c.panne) ? 0 : 1);
    // Alone, the master went offline; with others, they were told.
    EXPECT_EQ(maitre.Int("room"), seul ? 0 : 1);
    for (std::size_t i = 2; i < P().devices().size(); ++i)
      EXPECT_EQ(L::Lignes(D(i), "Affiche =>  RemplacementClient"), 1) << D(i).name();
    if (c.panne == Panne::ClientFigePasseSonDelai) {
      EXPECT_GT(L::Lignes(maitre, "Affiche =>  TimeOut") + L::Lignes(maitre, "Affiche =>  BouchonHorsLimite"), 0);
    }
    if (c.panne == Panne::ClientSurUneLigneQuiPerd) {
      std::printf("the lossy line passed %ld datagrams and lost %ld\n", P().relay()->passed(), P().relay()->dropped());
      EXPECT_GT(P().relay()->dropped(), 30);
    }
    // The match goes on until the master quits it: every other device
    // still in it ends in the lobby with the master-left message.
    maitre.Send("quit");
  }
  ASSERT_TRUE(P().AuSalon());
  // The devices in the match to its end agree on the totals.
  const DeviceProcess& temoin = D(&cible == &D(1) && !Finit(c.panne) && P().devices().size() > 2 ? 2 : 1);
  for (std::size_t i = 1; i < P().devices().size(); ++i) {
    DeviceProcess& d = D(i);
    SCOPED_TRACE(d.name());
    if (d.ended()) continue;
    EXPECT_EQ(d.Int("scene"), 6);
    if (&d != &cible || Finit(c.panne) || Maitre(c.panne)) {
      EXPECT_EQ(L::Totaux(d), L::Totaux(temoin));
    }
    const bool sansInternet = &d == &cible && c.panne == Panne::ClientCoupeSansInternet;
    // Its room lost without the internet: no points, and the card unless
    // its side led; else the master-left ending's points (once, though
    // each new master's going shows the message again).
    EXPECT_EQ(L::Lignes(d, "Affiche =>  MasterDeconnecte") > 0, !sansInternet);
    EXPECT_EQ(d.Int("nivmj"), L::kPoints - 1 + (sansInternet ? 0 : PointsDeDepart(d)));
    EXPECT_EQ(d.Int("carton") != 0, sansInternet && !L::Mene(d));
  }
  P().VerifieReglages();
  std::printf("%s: %.0f s\n", c.nom, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PannesEnLigne,
    ::testing::Values(Cas{"ClientKilledAiming2", Panne::ClientTueEnVisant, 2},
                      Cas{"ClientKilledAiming4", Panne::ClientTueEnVisant, 4},
                      Cas{"ClientKilledAfterRelease2", Panne::ClientTueApresSonLancer, 2},
                      Cas{"MasterKilledMidMene2", Panne::MaitreTueEnPleineMene, 2},
                      Cas{"MasterKilledMidMene6", Panne::MaitreTueEnPleineMene, 6},
                      Cas{"MasterKilledInTheFlight2", Panne::MaitreTuePendantLeVol, 2},
                      Cas{"ClientFrozenPastItsTurn2", Panne::ClientFigePasseSonDelai, 2},
                      Cas{"ClientFrozenPastTheServer2", Panne::ClientFigePasseLeDelaiDuServeur, 2},
                      Cas{"ClientCutWithoutInternet2", Panne::ClientCoupeSansInternet, 2},
                      Cas{"ClientCutWithInternet4", Panne::ClientCoupeAvecInternet, 4},
                      Cas{"ClientOnALossyLine2", Panne::ClientSurUneLigneQuiPerd, 2}),
    [](const ::testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.nom); });

}  // namespace
