// The custom decor's stored keys, a colour's three channels each.
#pragma once

namespace app {

inline constexpr const char* kClesDecor[] = {
    "cutOmbres", "htveget", "texFond", "texSol",  "tb",    "to",   "tail", "rot", "hor", "ver", "densite",
    "soleil",    "reflets", "vent",    "echelle", "quart", "grav", "fr",   "fg",  "fb",  "lr",  "lg",
    "lb",        "sr",      "sg",      "sb",      "vr",    "vg",   "vb",   "gr",  "gg",  "gb"};

}  // namespace app
