// What the online match tests ask of a device runner: its arguments as the
// lobby starts a device in a room (the master seats `places`), whether a
// person of that device has the object in hand with nothing moving, and
// the jack's throw.
#pragma once

#include <string>
#include <vector>

#include "support/device_process.h"

namespace testing_support {

// `limite`: the runner's own budget, in seconds.
inline std::vector<std::string> ArgumentsEnLigne(const std::string& id, const std::string& places,
                                                 const std::string& salle, const std::string& serveur, int graine,
                                                 int limite = 900) {
  std::vector<std::string> args = {"--online", places.empty() ? "client" : "master", "--room", salle,
                                   "--id", id, "--name", "Nom" + id, "--server", serveur,
                                   "--seed", std::to_string(graine), "--limit", std::to_string(limite)};
  if (!places.empty()) {
    args.push_back("--places");
    args.push_back(places);
  }
  return args;
}

inline bool TourDUnePersonne(const DeviceProcess& d) {
  return d.Int("scene") == 7 && d.Int("montour") == 1 && d.Int("lancer") == 0 && d.Int("mouvement") == 0 &&
         d.Int("tos") == 0 && d.Int("animfin") == 0 && d.Int("pause") == 0 && d.Int("bec") >= 0 && d.Int("fin") == 0;
}

// The jack in hand thrown into the middle of the court.
inline void LanceBouchonAuMilieu(DeviceProcess& d) {
  d.Send("mouse 640 360 0 1");
  d.Send("mouse 640 360 1 12");
  d.Send("mouse 640 360 0 1");
}

}  // namespace testing_support
