// What the navigation sets on the solo level board when the solo entry of
// the carousel opens it: the board shown and the selected position on it,
// without sound. The level board's page implements it.
#pragma once

namespace game {

class TableauNiveaux {
 public:
  virtual void Ouvre(int tableau, int position) = 0;

 protected:
  ~TableauNiveaux() = default;
};

}  // namespace game
