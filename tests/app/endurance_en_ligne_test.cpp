// Online matches across processes played back to back, each with its own
// seed, room server and devices, over 6, 2 and 4 devices in turn: computer
// seats on the master, scripted people on every device. Each match must end
// on every device in the lobby with the same totals and its points stored.
// They go on while PETANQUE_SOAK_SECONDS have not passed (CI: none, so one
// match of six devices); longer runs by hand set it higher.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/app/partie_pilotee.h"
#include "support/temp_dir.h"

namespace {

using testing_support::DeviceProcess;
using testing_support::PartiePilotee;

struct Format {
  int appareils;
  const char* places;  // seat by seat, white first; -2 a computer on the master
};

double Duree() {
  const char* texte = std::getenv("PETANQUE_SOAK_SECONDS");
  return texte ? std::atof(texte) : 0;
}

constexpr Format kFormats[] = {{6, "maitre,c1,c2,c3,c4,c5"}, {2, "c1,maitre,-2,-2"}, {4, "c1,maitre,c2,-2,c3,-2"}};

TEST(EnduranceEnLigne, SeededMatchesBackToBackEveryOneEnds) {
  const auto debut = std::chrono::steady_clock::now();
  const auto ecoule = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(); };
  int parties = 0;
  for (int graine = 100; parties == 0 || ecoule() < Duree(); ++graine, ++parties) {
    const Format& f = kFormats[parties % 3];
    SCOPED_TRACE(std::to_string(f.appareils) + " devices, seed " + std::to_string(graine));
    testing_support::TempDir dir;
    PartiePilotee partie(dir.path());
    ASSERT_TRUE(partie.Serveur());
    partie.Appareil("maitre", f.places, "endurance", graine);
    for (int i = 1; i < f.appareils; ++i) partie.Appareil("c" + std::to_string(i), {}, "endurance", graine + i);
    ASSERT_TRUE(partie.Tos());
    partie.Joue([](DeviceProcess*) { return false; }, 12 * PartiePilotee::kMinute);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(partie.AuSalon());
    const auto totaux = PartiePilotee::Totaux(partie.maitre());
    EXPECT_GT(std::max(totaux.first, totaux.second), 12);
    for (auto& d : partie.devices()) {
      SCOPED_TRACE(d->name());
      EXPECT_EQ(PartiePilotee::Totaux(*d), totaux);
      EXPECT_EQ(d->Int("nivmj"), PartiePilotee::PointsDUneFin(*d));
      EXPECT_EQ(d->Int("carton"), 0);
    }
    partie.VerifieReglages();
    if (HasFailure()) {
      dir.Keep("the devices' folders");
      return;
    }
    std::printf("%d devices, seed %d: match over at %.0f s\n", f.appareils, graine, ecoule());
  }
  std::printf("%d matches in %.0f s\n", parties, ecoule());
}

}  // namespace
