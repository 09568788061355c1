// Online matches as players reach them, across processes: the room server on
// a free port of 127.0.0.1 and one device runner per device, each on a fresh
// data folder from the start-up scene. Every device types its nickname, takes
// the menu's multiplayer entry and a region; the master creates a room of the
// format, the others find it in the list and join; each person takes a side
// with his seat's arrow, the master fills the empty seats with computers and
// presses Start. The match is played to its end by scripted input (white's
// people point short of the jack, black's throw beyond it), and every device
// comes back to the lobby's online choice. Input frames only: nothing calls
// the lobby or the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "room/codes_sieges.h"
#include "support/app/appareil_en_ligne.h"
#include "support/app/salle_en_ligne.h"
#include "support/device_harness.h"

namespace {

using testing_support::DeviceProcess;

// The lobby's screens.
constexpr int kRoom = 2, kConnexion = 19;
// The room's seat widgets, seat k its child k; its part "Pivot" is its
// button and holds its side arrows.
const std::string kSiege = "ScrollRoom/Viewport/Content/";

// The person of a device of the room: his name and the side he takes.
struct Personne {
  std::string nom;
  bool blanc = false;
};

// The six codes of a "|" list; all 0 when it is not one.
game::CodesSieges Codes(const std::string& texte) { return game::LireCodes(texte).value_or(game::CodesSieges{}); }

class MenuEnLigneEndToEnd : public testing_support::SalleEnLigne {
 protected:
  static void Envoie(DeviceProcess& d, const std::vector<std::string>& pas) {
    for (const std::string& p : pas) d.Send(p);
  }

  // A fresh device from the start-up scene to the lobby's home screen: the
  // nickname page, the carousel walked to the multiplayer entry, a region.
  DeviceProcess& Demarre(const std::string& nom) {
    DeviceProcess& d = harness_->Start(
        nom, {"--server", address_, "--seed", std::to_string(31 + harness_->devices().size()), "--limit", "1200"});
    Envoie(d, {"wait 60", "press menu7(Clone)/ChampTexte(Clone)", "type " + nom, "key Return",
               "press menu7(Clone)/ButtonRetour(Clone)", "wait 30", "press ScrollMenu(Clone)/Bouton2", "wait 30",
               "press ScrollMenu(Clone)/Bouton2", "screen Region", "wait 60", "press Region0", "screen Depart"});
    return d;
  }

  // Every device through the lobby to the match: the first creates a room
  // of `format`, the others join it from the list; the empty seats get
  // computers, on white.
  void Salle(const std::vector<Personne>& appareils, int format, int sieges) {
    for (const Personne& a : appareils) Demarre(a.nom);
    DeviceProcess& maitre = D(0);
    Envoie(maitre, {"press BoutonCreerDepart", "screen Creer"});
    for (int i = 0; i < format; ++i) maitre.Send("press flmode_droite");
    Envoie(maitre, {"press ButCreer", "screen Room"});
    ASSERT_TRUE(harness_->RunUntil([&] { return maitre.Int("room") == 1 && maitre.Int("ecran") == kRoom; },
                                   3 * kMinute, "the master's room"));
    ASSERT_EQ(maitre.Int("sieges"), sieges);
    for (std::size_t i = 1; i < appareils.size(); ++i)
      Envoie(D(i), {"press BoutonCreerDepart", "screen Creer", "press ButJoin", "screen Join",
                    "press ScrollJoin/Viewport/Content/0", "screen Room"});
    // Everyone seated as the master placed him, on every device.
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          if (Personnes(maitre) != static_cast<int>(appareils.size())) return false;
          for (auto& d : harness_->devices())
            if (d->Int("ecran") != kRoom || d->state().at("own") != maitre.state().at("own")) return false;
          return true;
        },
        2 * kMinute, "every device seated"));
    const game::CodesSieges own = Codes(maitre.state().at("own"));
    // Each person's side, on his own seat; then the computers, each with its side.
    for (std::size_t i = 0; i < appareils.size(); ++i) {
      const auto siege = std::find(own.begin(), own.end(), D(i).Int("actor")) - own.begin();
      Envoie(D(i), {Fleche(kSiege + std::to_string(siege) + "/Pivot/", appareils[i].blanc)});
    }
    for (int k = 0; k < sieges; ++k) {
      if (own[static_cast<std::size_t>(k)] != 0) continue;
      const std::string siege = kSiege + std::to_string(k) + "/Pivot";
      Envoie(maitre, {"press " + siege, "screen NouvelleIa", "press BoutonNewIa", "press ButRetour", "screen Room",
                      Fleche(siege + "/", true)});
    }
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          const game::CodesSieges eq = Codes(maitre.state().at("eq"));
          for (int k = 0; k < sieges; ++k)
            if (eq[static_cast<std::size_t>(k)] == 0) return false;
          return maitre.Int("prets") == sieges && maitre.Int("ecran") == kRoom;
        },
        2 * kMinute, "every seat on a side"));
    maitre.Send("press BoutonPret");
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          for (auto& d : harness_->devices())
            if (d->Int("scene") != 7) return false;
          return true;
        },
        kMinute, "the match on every device"));
    VerifieSieges(appareils);
  }
  // Every device starts the match with the same seating, as the lobby made
  // it: each person on his side, the computers on white.
  void VerifieSieges(const std::vector<Personne>& appareils) {
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          for (auto& d : harness_->devices())
            if (SiegesDuMatch(*d).empty()) return false;
          return true;
        },
        kMinute, "the match's seating on every device"));
    const std::string sieges = SiegesDuMatch(D(0));
    for (auto& d : harness_->devices()) EXPECT_EQ(SiegesDuMatch(*d), sieges) << d->name();
    // "name,owner,side,balls" seat by seat, then the codes.
    std::istringstream liste(sieges.substr(0, sieges.find(" codeOwners ")));
    int personnes = 0;
    for (std::string siege; std::getline(liste, siege, ';');) {
      const std::string nom = siege.substr(0, siege.find(','));
      const std::string reste = siege.substr(nom.size() + 1);
      const int owner = std::stoi(reste);
      const int equipe = std::stoi(reste.substr(reste.find(',') + 1));
      const auto a = std::find_if(appareils.begin(), appareils.end(), [&](const Personne& x) { return x.nom == nom; });
      if (owner == game::kOwnerOrdinateur) {
        EXPECT_EQ(equipe, 1) << siege;
        continue;
      }
      ASSERT_NE(a, appareils.end()) << siege;
      EXPECT_EQ(equipe, a->blanc ? 1 : 2) << siege;
      ++personnes;
    }
    EXPECT_EQ(personnes, static_cast<int>(appareils.size())) << sieges;
  }
  // The seating the device's match logged as it started; "" before.
  static std::string SiegesDuMatch(const DeviceProcess& d) {
    static const std::string debut = "Partie ListeJeu ";
    for (const std::string& l : d.logs())
      if (l.starts_with(debut)) return l.substr(debut.size());
    return "";
  }
  // A press on the seat's arrow of that side.
  static std::string Fleche(const std::string& siege, bool blanc) {
    return "press " + siege + (blanc ? "FlecheGauche" : "FlecheDroite");
  }
  static int Personnes(const DeviceProcess& d) {
    if (!d.state().contains("own")) return 0;
    int n = 0;
    for (int code : Codes(d.state().at("own"))) n += code > 0 ? 1 : 0;
    return n;
  }

  // White's people point short of the jack, black's throw beyond it.
  static void Lance(DeviceProcess& d, bool blanc) {
    if (d.Int("bec") == 0) {
      testing_support::LanceBouchonAuMilieu(d);
      return;
    }
    const auto [x, z] = Cochonnet(d);
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, blanc ? z - 0.3f : z + 2);
    d.Send(aim);
  }
  bool Finie() {
    for (auto& d : harness_->devices())
      if (d->Int("fin") != 1 && d->Int("scene") != 6) return false;
    return true;
  }
  // From the toss to the end: the master calls the toss, every person
  // throws on his device.
  void Joue(const std::vector<Personne>& appareils) {
    DeviceProcess* tos = nullptr;
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          for (auto& d : harness_->devices())
            if (d->Int("panel") == kChoixTos) tos = d.get();
          return tos != nullptr;
        },
        kMinute, "the toss choice"));
    tos->Send("click Bouton1");
    for (int lancers = 0; !Finie(); ++lancers) {
      ASSERT_LT(lancers, 400);
      std::size_t pret = appareils.size();
      ASSERT_TRUE(harness_->RunUntil(
          [&] {
            for (std::size_t i = 0; i < appareils.size(); ++i)
              if (Pret(D(i))) pret = i;
            return pret < appareils.size() || Finie();
          },
          2 * kMinute, "a person's turn"));
      if (pret == appareils.size()) break;
      DeviceProcess& d = D(pret);
      const std::string avant = d.state().at("bec") + "/" + d.state().at("jec");
      Lance(d, appareils[pret].blanc);
      // A release lost in a fade is played again.
      harness_->RunUntil([&] { return !Pret(d) || d.state().at("bec") + "/" + d.state().at("jec") != avant; }, 10000,
                         "the throw");
    }
  }

  // Every device back in the lobby with the same totals; winners store the
  // start's -1 and +2, losers -1 and +1, nobody has the card; each saw the
  // end message of its side.
  void VerifieFin(const std::vector<Personne>& appareils) {
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          for (auto& d : harness_->devices())
            if (d->Int("scene") != 6 || d->Int("ecran") != kConnexion) return false;
          return true;
        },
        2 * kMinute, "the lobby's online choice on every device"));
    const std::string totaux = Totaux(D(0));
    const std::size_t barre = totaux.find('-');
    const bool blancGagne = std::stoi(totaux.substr(0, barre)) > 12;
    EXPECT_TRUE(blancGagne || std::stoi(totaux.substr(barre + 1)) > 12) << totaux;
    for (std::size_t i = 0; i < appareils.size(); ++i) {
      SCOPED_TRACE(appareils[i].nom);
      const bool gagne = appareils[i].blanc == blancGagne;
      EXPECT_EQ(Totaux(D(i)), totaux);
      EXPECT_EQ(D(i).Int("nivmj"), gagne ? 1 : 0);
      EXPECT_EQ(D(i).Int("carton"), 0);
      EXPECT_EQ(Fois(D(i), "Affiche =>  FinDePartieGagne"), gagne ? 1 : 0);
      EXPECT_EQ(Fois(D(i), "Affiche =>  FinDePartie"), gagne ? 0 : 1);
      EXPECT_EQ(D(i).Int("room"), 0);
    }
  }
  // The totals the device last showed in the match, as "white-black".
  static std::string Totaux(const DeviceProcess& d) {
    return std::to_string(d.LastSaid("blanc")) + "-" + std::to_string(d.LastSaid("noir"));
  }
  static int Fois(const DeviceProcess& d, const std::string& ligne) {
    int n = 0;
    for (const std::string& l : d.logs()) n += l == ligne ? 1 : 0;
    return n;
  }

  static void Chrono(const char* cas, const char* etape, std::chrono::steady_clock::time_point debut) {
    std::printf("%s, %s: %.0f s\n", cas, etape,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
  void Cas(const char* nom, const std::vector<Personne>& appareils, int format, int sieges);
};

// Runs a case; says how long it took to the start, to the end and back,
// and each device's peak memory.
void MenuEnLigneEndToEnd::Cas(const char* nom, const std::vector<Personne>& appareils, int format, int sieges) {
  const auto debut = std::chrono::steady_clock::now();
  Salle(appareils, format, sieges);
  ASSERT_FALSE(HasFatalFailure());
  Chrono(nom, "the match started", debut);
  Joue(appareils);
  ASSERT_FALSE(HasFatalFailure());
  Chrono(nom, "the match over", debut);
  VerifieFin(appareils);
  Chrono(nom, "back in the lobby", debut);
  harness_->StopAll(10000);
  std::printf("%s, peak resident memory (MB):", nom);
  for (auto& d : harness_->devices()) std::printf(" %s %d", d->name().c_str(), d->LastSaid("vmhwm_kb") / 1024);
  std::printf("\n");
}

TEST_F(MenuEnLigneEndToEnd, TwoDevicesPlayASingles) {
  Cas("two devices", {{"Lea", true}, {"Marius", false}}, 0, 2);
}

TEST_F(MenuEnLigneEndToEnd, FourDevicesAndTwoComputersPlayATriplette) {
  Cas("four devices", {{"Lea", true}, {"Marius", false}, {"Fanny", false}, {"Cesar", false}}, 3, 6);
}

TEST_F(MenuEnLigneEndToEnd, SixDevicesPlayATriplette) {
  Cas("six devices",
      {{"Lea", true}, {"Marius", false}, {"Fanny", true}, {"Cesar", false}, {"Honorine", true}, {"Panisse", false}},
      3, 6);
}

}  // namespace
