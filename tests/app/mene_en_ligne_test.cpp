// Online mènes across processes, each device a device runner: the client
// shows the balls where the master has them, and a jack shot out of play
// ends the mène in the same order of messages on every device, whether one
// side still holds balls (its balls scored) or both do (the mène replayed).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/app/salle_en_ligne.h"

namespace {

using testing_support::DeviceProcess;

class MeneEnLigne : public testing_support::SalleEnLigne {
 protected:
  // Position and rotation of each object of a "poses" line, by index.
  using Pose = std::array<float, 7>;
  static std::map<int, Pose> Poses(const std::string& ligne) {
    std::map<int, Pose> poses;
    std::istringstream in(ligne.substr(ligne.find(' ') + 1));
    for (std::string champ; in >> champ;) {
      Pose p{};
      int index = -1;
      if (std::sscanf(champ.c_str(), "%d:%f,%f,%f,%f,%f,%f,%f", &index, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5],
                      &p[6]) == 8)
        poses[index] = p;
    }
    return poses;
  }
  // The "poses" line the device answers now.
  std::string DemandePoses(DeviceProcess& d) {
    const int avant = d.Count("poses");
    d.Send("poses");
    EXPECT_TRUE(Attend([&] { return d.Count("poses") > avant; }, 10000, "the poses of " + d.name()));
    return d.Last("poses");
  }
};

// The jack into the middle, then a ball pointed short of it from each side:
// everything rests with the next ball in hand, and the client shows every
// object where the master has it.
TEST_F(MeneEnLigne, AtRestTheClientShowsEveryObjectWhereTheMasterHasIt) {
  Appareil("maitre", "client,maitre");
  Appareil("client");
  Tos();
  for (int lancers = 0; lancers < 3; ++lancers) {
    DeviceProcess* d = nullptr;
    ASSERT_TRUE(Attend([&] { return (d = QuiJoue()) != nullptr; }, 2 * kMinute, "a person's turn"));
    if (d->Int("bec") == 0) {
      Lance(*d, kCochonnetAuMilieu);
      continue;
    }
    const auto [x, z] = Cochonnet(*d);
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, z - 0.3f);
    Lance(*d, aim);
  }
  DeviceProcess* joueur = nullptr;
  ASSERT_TRUE(Attend([&] { return (joueur = QuiJoue()) != nullptr; }, 2 * kMinute, "everything at rest"));
  // The thrower's reticle turns the ball in his hand toward its mark on his
  // own device only.
  const int enMain = joueur->Int("bec");
  // The writer sends every pose at least once a second.
  Attend([] { return false; }, 2000, "a second of samples");
  const std::string lignes = DemandePoses(D(0)) + "\n" + DemandePoses(D(1));
  const std::map<int, Pose> maitre = Poses(lignes.substr(0, lignes.find('\n')));
  const std::map<int, Pose> client = Poses(lignes.substr(lignes.find('\n') + 1));
  ASSERT_EQ(maitre.size(), 14u) << "the pool and the coin";
  ASSERT_EQ(client.size(), 14u);
  int surLeTerrain = 0;
  for (const auto& [i, m] : maitre) {
    SCOPED_TRACE(i);
    const Pose& c = client.at(i);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], m[k], 0.001f) << "coordinate " << k;
    // q and -q are the same rotation.
    float dot = 0;
    for (int k = 3; k < 7; ++k) dot += c[k] * m[k];
    if (i != enMain) {
      EXPECT_GT(std::abs(dot), 0.9999f) << lignes;
    }
    if (m[2] > 0) ++surLeTerrain;
  }
  EXPECT_GE(surLeTerrain, 2) << "the jack and a ball lie on the court, away from their places";
}

// What each device logs of a mène's end, in order: on the master, the jack
// leaving play ("S", with "S2" when one side still holds balls) and its sends
// (MONTE "M", SCORE "C", TOUR "T"); on a client, what it received, each MONTE
// with its type and a jack's TOUR as "T0".
struct Suite {
  std::vector<std::string> jetons;
  std::vector<std::string> details;  // the log line of each
};

Suite DuMaitre(const DeviceProcess& d) {
  Suite s;
  for (const std::string& l : d.logs()) {
    std::string j;
    if (l.starts_with("--------------- Sortie du bouchon 2")) j = "S2";
    else if (l.starts_with("--------------- Sortie du bouchon")) j = "S";
    else if (l.starts_with("SendMonteBoules")) j = "M";
    else if (l.starts_with("SendScore")) j = "C";
    else if (l.starts_with("SendTour")) j = "T";
    if (j.empty()) continue;
    s.jetons.push_back(j);
    s.details.push_back(l);
  }
  return s;
}

Suite DuClient(const DeviceProcess& d) {
  Suite s;
  for (const std::string& l : d.logs()) {
    std::string j;
    if (l.starts_with("Recu Anim fin: type ")) j = "M" + l.substr(20, 1);
    else if (l.starts_with("Recu scores")) j = "C";
    else if (l.starts_with("Recu tour client")) j = l.find(" bec: 0 ") != std::string::npos ? "T0" : "T";
    if (j.empty()) continue;
    s.jetons.push_back(j);
    s.details.push_back(l);
  }
  return s;
}

// A field of a log line: the integer after `cle`.
int Champ(const std::string& ligne, const std::string& cle) {
  const std::size_t at = ligne.find(cle);
  return at == std::string::npos ? -1 : std::stoi(ligne.substr(at + cle.size()));
}

// The jack thrown near the back of the court; black shoots at it with every
// ball, white too until it lies past 7.2 m, then points short of it to take
// the point, so that black's shots knock it out while both sides still hold
// balls, or once one of them has none. The client's player is white.
TEST_F(MeneEnLigne, AJackShotOutOfPlayEndsTheMeneInTheSameOrderOnEveryDevice) {
  const auto debut = std::chrono::steady_clock::now();
  Appareil("maitre", "client,maitre");
  Appareil("client");
  DeviceProcess& maitre = D(0);
  DeviceProcess& client = D(1);
  Tos();
  const auto vus = [&] {
    return maitre.Count("log --------------- Sortie du bouchon 2") > 0 &&
           maitre.Count("log --------------- Sortie du bouchon --") > maitre.Count("log --------------- Sortie du bouchon 2");
  };
  for (int lancers = 0; !vus(); ++lancers) {
    ASSERT_LT(lancers, 150) << "the jack did not leave play both ways";
    DeviceProcess* d = nullptr;
    ASSERT_TRUE(Attend([&] { return (d = QuiJoue()) != nullptr || maitre.Int("fin") == 1; }, 2 * kMinute,
                       "a person's turn"));
    ASSERT_NE(d, nullptr) << "the match ended first";
    if (d->Int("bec") == 0) {
      Lance(*d, "aim 0 7.7 12");
      continue;
    }
    const auto [x, z] = Cochonnet(*d);
    const bool tire = d->Int("jec") % 2 == 1 || z < 7.2f;
    if (d->Int("tire") != (tire ? 1 : 0)) d->Send("click BoutonTirePointe");
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, z - (tire ? 0.6f : 0.3f));
    Lance(*d, aim);
  }
  // The next mène's jack in hand on both devices.
  ASSERT_TRUE(Attend(
      [&] {
        const Suite c = DuClient(client), m = DuMaitre(maitre);
        return !m.jetons.empty() && m.jetons.back() == "T" && !c.jetons.empty() && c.jetons.back() == "T0";
      },
      kMinute, "the jack of the mène after"));
  const auto nbEnvois = [&] {
    const Suite m = DuMaitre(maitre);
    return std::count_if(m.jetons.begin(), m.jetons.end(), [](const std::string& j) { return j[0] != 'S'; });
  };
  ASSERT_TRUE(Attend([&] { return static_cast<long>(DuClient(client).jetons.size()) >= nbEnvois(); }, 10000,
                     "the client's receipts"));
  const Suite m = DuMaitre(maitre);
  const Suite c = DuClient(client);
  // The master's sends, in the client's order, with the types and jacks
  // that follow from the jack's exit.
  std::vector<std::string> attendu;
  int replays = 0, descentes = 0;
  int blanc = 0, noir = 0;
  std::size_t k = 0;  // in the client's suite
  for (std::size_t i = 0; i < m.jetons.size(); ++i) {
    const std::string& j = m.jetons[i];
    if (j == "S") {
      const bool descente = i + 1 < m.jetons.size() && m.jetons[i + 1] == "S2";
      SCOPED_TRACE(m.details[i + (descente ? 1 : 0)]);
      const std::vector<std::string> envois = {m.jetons.begin() + static_cast<long>(i + (descente ? 2 : 1)),
                                               m.jetons.end()};
      const std::vector<std::string> recus(c.jetons.begin() + static_cast<long>(k), c.jetons.end());
      if (descente) {
        ++descentes;
        ASSERT_GE(envois.size(), 3u);
        EXPECT_EQ((std::vector<std::string>{envois[0], envois[1], envois[2]}),
                  (std::vector<std::string>{"M", "C", "T"}));
        ASSERT_GE(recus.size(), 3u);
        EXPECT_EQ((std::vector<std::string>{recus[0], recus[1], recus[2]}),
                  (std::vector<std::string>{"M2", "C", "T0"}));
        // The holding side scores its balls; its player throws the next jack.
        const std::string& sortie = m.details[i + 1];
        const int resteBlanc = Champ(sortie, "reste blanc "), resteNoir = Champ(sortie, "reste noirs ");
        EXPECT_TRUE((resteBlanc == 0) != (resteNoir == 0)) << sortie;
        const std::string& score = c.details[k + 1];
        EXPECT_EQ(Champ(score, "blanc "), blanc + resteBlanc) << score;
        EXPECT_EQ(Champ(score, "noir "), noir + resteNoir) << score;
        EXPECT_EQ(Champ(c.details[k + 2], "index: "), resteBlanc > 0 ? 0 : 1) << c.details[k + 2];
      } else {
        ++replays;
        ASSERT_GE(envois.size(), 2u);
        EXPECT_EQ((std::vector<std::string>{envois[0], envois[1]}), (std::vector<std::string>{"M", "T"}));
        ASSERT_GE(recus.size(), 2u);
        EXPECT_EQ((std::vector<std::string>{recus[0], recus[1]}), (std::vector<std::string>{"M0", "T0"}));
        // The last jack's thrower throws it again, every ball back in hand.
        int dernier = -1;
        for (std::size_t t = 0; t < k; ++t)
          if (c.jetons[t] == "T0") dernier = Champ(c.details[t], "index: ");
        EXPECT_EQ(Champ(c.details[k + 1], "index: "), dernier) << c.details[k + 1];
        EXPECT_EQ(Champ(c.details[k + 1], "nbBoules: "), 3) << c.details[k + 1];
      }
      if (descente) ++i;
      continue;
    }
    // Every send reaches the client in the master's order.
    ASSERT_LT(k, c.jetons.size()) << "the client lacks the master's send " << i;
    EXPECT_EQ(c.jetons[k].substr(0, 1), j) << "send " << i << ": " << m.details[i] << " / " << c.details[k];
    if (c.jetons[k] == "C") {
      blanc = Champ(c.details[k], "blanc ");
      noir = Champ(c.details[k], "noir ");
    }
    ++k;
  }
  EXPECT_GE(replays, 1);
  EXPECT_GE(descentes, 1);
  EXPECT_EQ(maitre.Int("blanc"), client.Int("blanc"));
  EXPECT_EQ(maitre.Int("noir"), client.Int("noir"));
  std::printf("dead jacks: %d replayed, %d scored, %.0f s\n", replays, descentes,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
}

}  // namespace
