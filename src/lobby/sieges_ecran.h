// What the lobby screen asks of a seat widget when it redraws an offline
// room: which display the seat takes and whether its button answers. The
// rule reads the owner codes (1 the device's owner, -1 a same-screen player,
// -2 a computer player, 0 empty).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

enum class VueSiege { Info, Vide, Retour, Remplacer };

// What an offline seat shows of its player; -1 and "" for none.
struct TextesSiege {
  std::string nom{};
  int niv = -1;
  int bou = -1;
  float j1 = -1;
  float j2 = -1;
  bool operator==(const TextesSiege&) const = default;
};

// A seat widget as the screen and the seat model drive it.
class SiegeEcran {
 public:
  virtual void SetVue(VueSiege vue) = 0;
  virtual void SetCliquable(bool on) = 0;
  virtual void Redessine() = 0;
  virtual TextesSiege Textes() const = 0;
  virtual void SetTextesHorsligne(const TextesSiege& textes) = 0;
  // The seat takes a side (1 white, 2 black) and shifts toward it.
  virtual void SetEquipe(int equipe) = 0;
  virtual int Equipe() const = 0;

 protected:
  ~SiegeEcran() = default;
};

struct RedessinSiege {
  std::optional<VueSiege> vue;     // none: the display stays
  std::optional<bool> cliquable;   // none: the button stays
  bool operator==(const RedessinSiege&) const = default;
};

// One entry per seat: the move screen (`classe`) offers the owner's seat
// back and the empty seats, and takes the other players' seats out of reach;
// the offline room shows every seat and makes each one answer again. Codes
// that do not read as six numbers leave every seat as it is.
std::vector<RedessinSiege> RedessinHorsLigne(bool classe, const std::string& codeOwners, int sieges);

}  // namespace game
