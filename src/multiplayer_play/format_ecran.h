// The match screen's geometry per format, in fractions of the screen height:
// the panels of each panel index, and the ball icons of a white panel (a
// black panel mirrors them). Formats 0 to 3 as the stored `Mode`.
#pragma once

#include <array>

#include "engine/core/vec.h"

namespace game {

struct FormatEcran {
  int boules;               // ball icons per player (n)
  engine::Vec2 panneau;     // panel size
  std::array<float, 3> y;   // panel y by index, 0 past the format's panels
  int panneaux;             // panels per team
  float icone;              // ball icon size
  std::array<float, 6> xIcones;  // x of children 2 to 7, white panel
  float yIcones;
  engine::Vec2 pivotIcone;
  bool xDuModele;           // child 3 keeps the template's own x
  bool miroir;              // a black panel negates the x, else swaps the two icons
  bool nomCentre;           // the name's pivot (0.5, 0.5) rather than (0.5, 0)
  float typeTaille;         // the owner icon
  engine::Vec2 typePosition;

  // Format 0 to 3, or nullptr.
  static const FormatEcran* De(int mode) {
    static constexpr FormatEcran kFormats[] = {
        {3, {0.2f, 0.1f}, {0.44f, 0, 0}, 1, 0.04f, {0.05f, 0, -0.05f, 0, 0, 0}, 0, {0.5f, 1}, true, true, false, 0.03f,
         {-0.09f, 0.005f}},
        {6, {0.2f, 0.1f}, {0.44f, 0, 0}, 1, 0.03f, {0.075f, 0.045f, 0.015f, -0.015f, -0.045f, -0.075f}, -0.01f,
         {0.5f, 1}, false, true, false, 0.03f, {-0.09f, 0.005f}},
        {3, {0.2f, 0.1f}, {0.44f, 0.33f, 0}, 2, 0.04f, {0.05f, 0, -0.05f, 0, 0, 0}, 0, {0.5f, 1}, true, true, false,
         0.03f,
         {-0.09f, 0.005f}},
        {2, {0.2f, 0.06f}, {0.46f, 0.39f, 0.32f}, 3, 0.02f, {-0.05f, -0.07f, 0, 0, 0, 0}, 0, {1, 1}, false, false, true,
         0.025f, {-0.08f, 0.001f}},
    };
    return mode >= 0 && mode < 4 ? &kFormats[mode] : nullptr;
  }

  // The x of icon child `enfant` (2 to 1 + boules) on a panel of that side.
  float XIcone(int enfant, bool blanc) const {
    const float x = xIcones[static_cast<std::size_t>(enfant - 2)];
    if (blanc) return x;
    return miroir ? -x : xIcones[static_cast<std::size_t>(3 - enfant)];
  }
};

}  // namespace game
