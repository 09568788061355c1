// Pictures of online matches taken from running devices: the room server on
// 127.0.0.1 and a master and a client as device runners that draw offscreen,
// in landscape and portrait. Each picture is taken between two frames once
// the device has logged the state it shows, so a message up for a second is
// not missed. The pictures are left in the test's folder
// ("en_ligne_<w>x<h>_<device>_<what>.png") to be looked at; each must be
// written and not be one flat colour.
//   - a Doublette with two computers: the client waiting for the toss, told
//     of the master's choice, the result; the screen with its seats' owners
//     on both devices; on the client's turn the enlarged overhead view, his
//     aim with the target view, then his ball's spin trail; the master gone.
//   - a Singles left alone: the automatic toss and the client told of it,
//     the jack's time-out on both devices, the client away too long and the
//     master told a computer replaces him.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/platform/png_file.h"
#include "support/app/salle_en_ligne.h"

namespace {

using testing_support::DeviceProcess;

struct Taille {
  int largeur, hauteur;
};

class ImagesEnLigne : public testing_support::SalleEnLigne, public ::testing::WithParamInterface<Taille> {
 protected:
  // Device `id`, drawing at the size of the case; the master seats `places`.
  DeviceProcess& Dessine(const std::string& id, const std::string& places = {}) {
    std::vector<std::string> args = testing_support::ArgumentsEnLigne(
        id, places, "salle", address_, graine_ + static_cast<int>(harness_->devices().size()));
    args.insert(args.end(), {"--pictures", "--windowed",
                             std::to_string(GetParam().largeur) + "x" + std::to_string(GetParam().hauteur)});
    return harness_->Start(id, args);
  }
  // `d` showing the panel's state `etat`, pictured a few frames after it
  // logs it, the panel laid out: it must be asked before the state comes.
  void PhotoA(DeviceProcess& d, const std::string& etat, const std::string& quoi) {
    d.Send("log Affiche =>  " + etat);
    d.Send("wait 4");
    Photo(d, quoi);
  }
  // The frame of `d` as it is once its commands before are played.
  void Photo(DeviceProcess& d, const std::string& quoi) {
    const std::filesystem::path fichier =
        std::filesystem::current_path() / ("en_ligne_" + std::to_string(GetParam().largeur) + "x" +
                                           std::to_string(GetParam().hauteur) + "_" + d.name() + "_" + quoi + ".png");
    std::filesystem::remove(fichier);
    d.Send("screenshot " + fichier.string());
    attendues_.push_back(fichier);
  }
  // Every picture asked for written, and none of one colour.
  void Ecrites() {
    ASSERT_TRUE(Attend(
        [&] {
          for (const auto& f : attendues_)
            if (!std::filesystem::exists(f)) return false;
          return true;
        },
        kMinute, "every picture"));
    for (const auto& f : attendues_) {
      const std::optional<engine::Image> image = engine::PngFile::Read(f);
      ASSERT_TRUE(image) << f;
      EXPECT_EQ(image->width, GetParam().largeur) << f;
      int differents = 0;
      for (int y = 0; y < image->height; y += 7)
        for (int x = 0; x < image->width; x += 7)
          differents += std::memcmp(image->Pixel(x, y), image->Pixel(0, 0), 3) != 0;
      EXPECT_GT(differents, 100) << f << " is flat";
    }
  }
  // The middle of the court ahead, in pixels.
  std::string Milieu() const {
    return std::to_string(GetParam().largeur / 2) + " " + std::to_string(GetParam().hauteur / 2);
  }
  void LanceBouchon(DeviceProcess& d) {
    Lance(d, "mouse " + Milieu() + " 0 1\nmouse " + Milieu() + " 1 12\nmouse " + Milieu() + " 0 1");
  }

  std::vector<std::filesystem::path> attendues_;
};

constexpr int kMaitreParti = 4;

TEST_P(ImagesEnLigne, TheTossTheOwnersTheAimAndTheMasterGoneOnAClient) {
  DeviceProcess& maitre = Dessine("maitre", "maitre,client,-1,-2");
  DeviceProcess& client = Dessine("client");
  ASSERT_TRUE(Attend([&] { return maitre.Int("panel") == kChoixTos && client.Int("panel") == kVide; }, kMinute,
                     "the toss choice"));
  // The first picture draws everything for the first time: it is written
  // before the toss goes on, so the messages that follow come on frames.
  Photo(client, "attente_tos");
  Ecrites();
  PhotoA(client, "ChoixTosClient", "choix_tos");
  PhotoA(client, "ResultatTos", "resultat_tos");
  maitre.Send("click Bouton1");
  bool ecran = false, vise = false;
  for (int lancers = 0; lancers < 12 && !vise; ++lancers) {
    DeviceProcess* d = nullptr;
    ASSERT_TRUE(Attend([&] { return (d = QuiJoue()) != nullptr; }, kMinute, "a person's turn"));
    if (d->Int("bec") == 0) {
      LanceBouchon(*d);
      continue;
    }
    if (!ecran) {
      Photo(maitre, "ecran");
      Photo(client, "ecran");
      ecran = true;
    }
    if (d == &client) {
      // The overhead view enlarged, then small again.
      client.Send("click BoutonCamPlan\nwait 20");
      Photo(client, "plan");
      client.Send("click BoutonCamPlan\nwait 20");
      // Held: the target view opens; released, then swiped: the spin's trail.
      client.Send("mouse " + Milieu() + " 0 1\nmouse " + Milieu() + " 1 40");
      Photo(client, "visee");
      // What was asked before is played first: a generous wait for the release.
      client.Send("mouse " + Milieu() + " 0 1");
      ASSERT_TRUE(Attend([&] { return client.Int("lancer") == 1; }, kMinute, "the client's release"));
      const int w = GetParam().largeur, h = GetParam().hauteur;
      for (int i = 0; i < 6; ++i)
        client.Send("mouse " + std::to_string(w * 3 / 10 + w * 8 * i / 100) + " " +
                    std::to_string(h * 45 / 100 + h * 2 * i / 100) + " 1 1");
      Photo(client, "effet");
      client.Send("wait 1");
      vise = true;
      continue;
    }
    const auto [x, z] = Cochonnet(*d);
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, z - 0.3f);
    Lance(*d, aim);
  }
  EXPECT_TRUE(vise) << "the client never had a ball";
  Ecrites();
  ASSERT_FALSE(HasFatalFailure());
  PhotoA(client, "MasterDeconnecte", "maitre_parti");
  maitre.Send("quit");
  Ecrites();
}

TEST_P(ImagesEnLigne, AnAutomaticTossTheJacksTimeOutAndTheClientAwayTooLong) {
  DeviceProcess& maitre = Dessine("maitre", "maitre,client");
  DeviceProcess& client = Dessine("client");
  ASSERT_TRUE(Attend([&] { return maitre.Int("panel") == kChoixTos && client.Int("panel") == kVide; }, kMinute,
                     "the toss choice"));
  // Nobody chooses: after its time the toss is drawn for the master.
  PhotoA(maitre, "TOSAuto", "tos_auto");
  PhotoA(client, "ChoixTosClient", "tos_auto");
  // Nobody throws the jack: counted out on the master, told on the client.
  PhotoA(maitre, "BouchonHorsLimite", "bouchon_temps");
  PhotoA(client, "MessageBouchonHorsLimiteClient", "bouchon_temps");
  Ecrites();
  ASSERT_FALSE(HasFatalFailure());
  // Minimised past ten seconds: the client leaves, and the master is told a
  // computer takes his seat. (A device keeps its log lines from its first
  // log step on, so one logged as the client comes back counts.)
  PhotoA(maitre, "Remplace", "remplace");
  client.Send("background\nwait 330\nforeground");
  PhotoA(client, "TimeoutBackground", "trop_longtemps");
  Ecrites();
}

INSTANTIATE_TEST_SUITE_P(Tailles, ImagesEnLigne, ::testing::Values(Taille{1280, 720}, Taille{720, 1280}),
                         [](const ::testing::TestParamInfo<Taille>& i) {
                           return std::to_string(i.param.largeur) + "x" + std::to_string(i.param.hauteur);
                         });

}  // namespace
