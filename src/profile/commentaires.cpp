/*
 * The commentator's lines are a constant table compiled into the program, searched by language
 * code and then by kind. The caller receives a view of the table's own array, so nothing is
 * allocated and the result stays valid for the whole run.
 */
#include "profile/commentaires.h"

#include <array>

namespace game {

using engine::Commentary;

namespace {

// The sizes are part of the contract: an extra line fails to compile, but a missing one compiles
// and leaves an empty string at the end of the array.
struct Language {
  std::string_view code;
  std::array<std::string_view, 7> good;
  std::array<std::string_view, 5> bad, victory, defeat;
};

// Bad, victory and defeat share one type, so lists given in the wrong order still compile; keep
// the order of the struct.
constexpr std::array<Language, 4> kLanguages = {{
    {"fr",
     {"Magnifique !", "Superbe point !", "Quelle boule !", "Bien joué !", "Splendide !",
      "Quelle précision !", "C'est du grand art !"},
     {"Aïe, dommage !", "Oh non !", "Pas de chance !", "C'est raté !", "Ça ne passe pas !"},
     {"Victoire !", "Et c'est gagné !", "Quel champion !", "Bravo, belle victoire !",
      "Une partie magnifique !"},
     {"C'est perdu !", "Quelle déception !", "Ce sera pour la prochaine fois !",
      "La partie est perdue !", "Il faudra prendre sa revanche !"}},
    {"en",
     {"Magnificent!", "What a shot!", "Beautiful ball!", "Well played!", "Superb!",
      "Pinpoint accuracy!", "Textbook stuff!"},
     {"Oh, unlucky!", "Oh no!", "Not this time!", "Just missed it!", "That won't do!"},
     {"Victory!", "And that's the match!", "What a champion!", "Bravo, a fine win!",
      "A magnificent game!"},
     {"It's lost!", "What a disappointment!", "Better luck next time!", "The match is gone!",
      "Time for a rematch!"}},
    {"th",
     {"ยอดเยี่ยม!", "ลูกสวยมาก!", "เก่งมาก!", "เล่นได้ดี!", "สุดยอด!", "แม่นยำมาก!", "สวยงามที่สุด!"},
     {"โอ๊ย น่าเสียดาย!", "โอ้ ไม่นะ!", "โชคไม่ดีเลย!", "เกือบไปแล้ว!", "ยังไม่ได้!"},
     {"ชนะแล้ว!", "ชัยชนะ!", "แชมป์ตัวจริง!", "ยินดีด้วย ชนะสวย!", "เกมที่ยอดเยี่ยม!"},
     {"แพ้แล้ว!", "น่าผิดหวังจัง!", "คราวหน้าเอาใหม่!", "เสียเกมนี้ไปแล้ว!", "ต้องแก้มือ!"}},
    {"es",
     {"¡Magnífico!", "¡Qué tiro!", "¡Qué bola!", "¡Bien jugado!", "¡Espléndido!", "¡Qué precisión!",
      "¡De manual!"},
     {"¡Ay, qué pena!", "¡Oh, no!", "¡Mala suerte!", "¡Por poco!", "¡Así no!"},
     {"¡Victoria!", "¡Y se acabó, ganado!", "¡Qué campeón!", "¡Bravo, gran victoria!",
      "¡Un partido magnífico!"},
     {"¡Perdido!", "¡Qué decepción!", "¡Será la próxima vez!", "¡Se perdió el partido!",
      "¡Habrá revancha!"}},
}};

}  // namespace

std::span<const std::string_view> Commentaires::Lignes(std::string_view langue, Commentary kind) {
  // The reference matters: a copy of the entry would die with the loop and leave the returned span
  // dangling.
  for (const Language& l : kLanguages) {
    // Codes must match exactly: "en" with Bad gives the five lines from "Oh, unlucky!", while
    // "en-US" matches no entry and gives an empty span.
    if (l.code != langue) continue;
    switch (kind) {
      case Commentary::Good:
        return l.good;
      case Commentary::Bad:
        return l.bad;
      case Commentary::Victory:
        return l.victory;
      case Commentary::Defeat:
        return l.defeat;
    }
  }
  return {};
}

}  // namespace game
