// The seven tables the build embeds: their lengths, the texts every screen
// relies on, and the rules every row keeps in all four languages.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/platform/settings_store.h"
#include "profile/embedded_texts.h"
#include "profile/text_table.h"
#include "profile/traductions.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace game {
namespace {

// These column numbers run from 0, so the tests can also loop from 0 to kLanguages - 1 and reach
// each language.
constexpr int kFr = TextTable::kFrench;
constexpr int kEn = TextTable::kEnglish;
constexpr int kTh = TextTable::kThai;
constexpr int kEs = TextTable::kSpanish;

// What is expected of one embedded table. source is a function, called only when the text is
// needed. length is exact, so adding or removing a row in a table means changing it here.
// emptyRows lists the rows that must be blank in all four languages; a row not listed must be
// filled in all four.
struct TableInfo {
  std::string_view (*source)();
  int length;
  std::set<int> emptyRows;
};

// The map is built on the first call and lives until the program ends, so references to its
// entries stay valid. Its keys are also the names handed to Parse and to Table().
const std::map<std::string, TableInfo>& Tables() {
  static const std::map<std::string, TableInfo> tables = {
      {"lobby", {EmbeddedTexts::Lobby, 120, {74}}},
      {"menu",
       {EmbeddedTexts::Menu, 144, {3,   14,  15,  16,  17,  19,  21,  22,  23,  24,  25,  35,
                                   36,  37,  38,  55,  61,  62,  63,  64,  65,  66,  126, 127,
                                   128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139}}},
      {"multiplayer_match", {EmbeddedTexts::MultiplayerMatch, 53, {}}},
      {"notices", {EmbeddedTexts::Notices, 2, {}}},
      {"solo", {EmbeddedTexts::Solo, 53, {16}}},
      {"terrain_editor", {EmbeddedTexts::TerrainEditor, 44, {}}},
      {"training", {EmbeddedTexts::Training, 33, {}}},
      {"tutorial", {EmbeddedTexts::Tutorial, 52, {}}},
  };
  return tables;
}

// Parses a table on first use and keeps it for later tests. Inserting into a std::map leaves
// references to other entries valid, so a caller can hold two tables at once, as the lobby and
// menu comparison does. A name missing from Tables() makes at() throw.
const TextTable& Table(const std::string& name) {
  static std::map<std::string, TextTable> parsed;
  auto found = parsed.find(name);
  if (found == parsed.end()) {
    std::optional<TextTable> table = TextTable::Parse(name, Tables().at(name).source());
    EXPECT_TRUE(table) << name;
    // A header alone parses to a table without rows. It stands in after a failed parse, so the
    // optional is never dereferenced empty. It is cached as well, so the failure is recorded once
    // for that name and later reads find no rows.
    if (!table) table = TextTable::Parse(name, "index\tfr\ten\tth\tes\n");
    found = parsed.emplace(name, std::move(*table)).first;
  }
  return found->second;
}

TEST(TextTables, EachParsesCleanlyWithItsLength) {
  for (const auto& [name, info] : Tables()) {
    SCOPED_TRACE(name);
    // Parses afresh instead of calling Table(), whose cached copy may have been parsed before this
    // capture existed, with its messages gone.
    testing_support::LogCapture log;
    std::optional<TextTable> table = TextTable::Parse(name, info.source());
    ASSERT_TRUE(table);
    EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));
    EXPECT_EQ(table->size(), info.length);
  }
}

// One text of a table: a whole cell, or the start of one.
struct Cell {
  // A key of Tables().
  const char* table;
  int index;
  int language;
  // The decoded text, as Text() returns it: "\n" here is a real line break, not the two characters
  // written in the table source.
  std::string text;
};

// Cells where a slip is likely: trailing spaces, line breaks, accents, Thai.
const std::vector<Cell>& Quotes() {
  // The comparison is exact to the last space, as in "Joueur " or "About  \n", so a change to a
  // quoted cell in a table has to be repeated here. The order of entries has no meaning. Two tests
  // use the list: one reads the tables directly, the other goes through Traductions.
  static const std::vector<Cell> quotes = {
      {"lobby", 7, kTh, "เดี่ยว"},
      {"lobby", 8, kTh, "เดี่ยว X6"},
      {"lobby", 8, kEs, "Duelo x6"},
      {"lobby", 9, kEs, "Dupleta"},
      {"lobby", 10, kTh, "ทีมละสามคน"},
      {"lobby", 11, kFr, "2 joueurs  -  3 boules"},
      {"lobby", 14, kEn, "6 players  -  2 boules"},
      {"lobby", 33, kFr, "IA Niveau "},
      {"lobby", 38, kFr, "Joueur "},
      {"lobby", 44, kFr, "Partie "},
      {"lobby", 54, kEn, "Level "},
      {"lobby", 72, kFr, "Partie rapide"},
      {"lobby", 99, kFr, "Joueurs favoris"},
      {"lobby", 95, kEn,
       "No favorite players. \n \n nAdd the correct players to the list in the 'Pause' menu"},
      {"lobby", 102, kEn, "No more favorite players."},
      {"lobby", 105, kTh, "คุณอยู่ที่ไหน ?"},
      {"lobby", 105, kEs, "Dónde estás ?"},
      {"lobby", 106, kTh, "ยุโรป"},
      {"lobby", 106, kEs, "Europe"},
      {"lobby", 119, kTh, "ออสเตรเลีย"},
      {"lobby", 119, kEs, "Australia"},
      {"menu", 0, kFr, "Un joueur"},
      {"menu", 0, kEn, "Single Player"},
      {"menu", 0, kTh, "ผู้เล่นคนเดียว"},
      {"menu", 0, kEs, "Un jugador"},
      {"menu", 8, kEn, "Dead ‘jack’"},
      {"menu", 13, kEn, "Your surname"},
      {"menu", 26, kEs, "Ajustes"},
      {"menu", 57, kFr, "Regles de \nconfidentialité"},
      {"menu", 59, kEs, "Si"},
      {"menu", 60, kTh, "ไม่ใช่"},
      {"menu", 68, kTh, "มือวาง"},
      {"menu", 70, kEs, "Polivalente"},
      {"menu", 75, kEn, "About  \n"},
      {"menu", 94, kEs, "Modo táctil"},
      {"menu", 113, kFr, "Niveau sauvegardé: "},
      {"menu", 117, kEn, "Cannot log in: the games service did not answer, please try again later"},
      {"menu", 121, kFr, "Niveau : "},
      {"menu", 141, kFr, "Resolution   X "},
      {"menu", 141, kEn, "Resolution  X "},
      {"menu", 143, kFr, "Entrainement"},
      {"menu", 143, kEn, "Training"},
      {"multiplayer_match", 0, kTh, "โยนเหรียญ"},
      {"multiplayer_match", 0, kEs, "Sorteo"},
      {"multiplayer_match", 3, kFr, " remplace "},
      {"multiplayer_match", 3, kEn, " replaces "},
      {"multiplayer_match", 18, kFr, " n'a pas joué"},
      {"multiplayer_match", 19, kTh, " เลือกแล้ว "},
      {"multiplayer_match", 19, kEs, " ha elegido "},
      {"multiplayer_match", 22, kEn, " starts"},
      {"multiplayer_match", 23, kFr, "Hors limite"},
      {"multiplayer_match", 24, kFr, "e \nessai"},
      {"multiplayer_match", 48, kEn, "You have been away from the match too long."},
      {"multiplayer_match", 52, kFr, "\n\nVous gagnez avec plus de 7 points"},
      {"multiplayer_match", 52, kEn, "\n\nYou win with more than 7 points"},
      {"multiplayer_match", 52, kTh, "\n\nคุณชนะด้วยคะแนนมากกว่า 7 คะแนน"},
      {"multiplayer_match", 52, kEs, "\n\nGanas con más de 7 puntos"},
      {"solo", 0, kTh, "หยุดพัก"},
      {"solo", 14, kFr, "Hors limites"},
      {"solo", 14, kEn, "Off side"},
      {"solo", 14, kTh, "ล้ำหน้า"},
      {"solo", 14, kEs, "Fuera de límites"},
      {"solo", 15, kFr, "e \nessai"},
      {"solo", 15, kEn, " try"},
      {"solo", 15, kTh, "\nพยายามครั้งที่"},
      {"solo", 15, kEs, " prueba"},
      {"solo", 24, kEn, "Masse"},
      {"solo", 24, kEs, "Masse"},
      {"solo", 25, kEs, "Durete"},
      {"solo", 27, kEs, "Final de la partida"},
      {"solo", 30, kFr, "commence"},
      {"solo", 30, kEn, "start"},
      {"solo", 30, kEs, " empieza"},
      {"solo", 52, kTh, "เสถียรภาพ"},
      {"terrain_editor", 0, kTh, "ถ่ายรูป"},
      {"terrain_editor", 0, kEs, "Hacer una foto"},
      {"terrain_editor", 17, kFr, "Enregistrer\n et quitter"},
      {"terrain_editor", 17, kEn, "Save\n and quit"},
      {"terrain_editor", 17, kTh, "บันทึก\n แล้วออก"},
      {"terrain_editor", 18, kFr, "Quitter sans\n enregistrer"},
      {"terrain_editor", 18, kEs, "Salir sin\n guardar"},
      {"terrain_editor", 28, kTh, "ไร้เงา"},
      {"terrain_editor", 32, kTh, "ผัก"},
      {"terrain_editor", 35, kTh, "ไม้กระดาน"},
      {"terrain_editor", 35, kEs, "Planchas"},
      {"terrain_editor", 37, kTh, "ประเภท 4"},
      {"terrain_editor", 38, kEn, "Use this image ? "},
      {"terrain_editor", 39, kEn,
       "To use the camera you must agree to it being used in your phone’s settings."},
      {"terrain_editor", 41, kFr, "Nouveau"},
      {"terrain_editor", 41, kEn, "Start"},
      {"terrain_editor", 43, kTh, "แก้ไข"},
      {"terrain_editor", 43, kEs, "Editar"},
      {"training", 0, kTh, "หยุดพัก"},
      {"tutorial", 5, kFr, "Quitter"},
      {"tutorial", 51, kFr, "Quitter"},
      {"tutorial", 51, kEn, "Quit"},
      {"tutorial", 51, kTh, "ออก"},
      {"tutorial", 6, kEs, "Si"},
      {"tutorial", 7, kTh, "ไม่ใช่"},
      {"tutorial", 16, kFr, "Tutorial"},
      {"tutorial", 16, kEn, "Tutorial"},
      {"tutorial", 25, kFr, "Tutoriel"},
      {"tutorial", 35, kFr,
       "Quand c'est a votre tour de jouer cet icon est visible.Sinon, vous verrez ca !"},
      {"tutorial", 41, kEn, "Try to hit your opponent’s boule."},
      {"tutorial", 42, kEn,
       "Try to achieve a ‘carreau’ (knock an oppenent’s boule out of the way and take its place) "
       "by aiming for the exact centre of the boule."},
      {"tutorial", 43, kFr,
       "Essayez de pointer et de toucher la boule de l'adversaire.Sur le viseur, le rond indique "
       "l'endroit ou la boule va tomber et les traits indiquent jusqu'à ou elle va rouler."},
      {"tutorial", 50, kEn,
       "That’s the end of the tutorial, you can watch it again via the 'Help’ menu.Have fun!"},
      {"training", 1, kTh, "จักจั่น"},
      {"training", 2, kEs, "Vibraciones"},
      {"training", 3, kEs, "Continuar"},
      {"training", 7, kFr, "Resultats"},
      {"training", 7, kEn, "Result"},
      {"training", 26, kFr, "Resultat"},
      {"training", 26, kEn, "Result"},
      {"training", 14, kFr, "Nouveau record !"},
      {"training", 17, kEn, "Challenge"},
      {"training", 27, kEn, "Gyroscope not found"},
  };
  return quotes;
}

TEST(TextTables, QuotedTextsAreKeptExactly) {
  // Expectations are not fatal, so one run reports all the cells that differ, each with its table,
  // row and language.
  for (const Cell& q : Quotes()) {
    EXPECT_EQ(Table(q.table).Text(q.index, q.language), q.text)
        << q.table << " row " << q.index << " language " << q.language;
  }
}

// What each scene reads: every row of its table in each stored language, and
// the quoted cells word for word.
TEST(TextTables, EachSceneReadsEveryRowOfItsTableInEachLanguage) {
  // The scene name, which SetTextes uses to choose the texts, paired with the key of the table
  // expected for it. Several differ, such as "onMj" and "multiplayer_match".
  const std::pair<const char*, const char*> scenes[] = {
      {"menu", "menu"},       {"jeuSolo", "solo"},  {"tuto", "tutorial"},         {"SampleScene", "terrain_editor"},
      {"MLobby", "lobby"},    {"onMj", "multiplayer_match"}, {"entrainement", "training"}};
  // The settings live in a temporary folder, so the test does not depend on stored settings
  // elsewhere. The folder is declared before the store and is therefore destroyed after it.
  testing_support::TempDir folder;
  engine::SettingsStore store(folder.path() / engine::SettingsStore::kFileName);
  for (const auto& [scene, name] : scenes) {
    const TextTable& table = Table(name);
    for (int language = 0; language < TextTable::kLanguages; ++language) {
      SCOPED_TRACE(std::string(scene) + " language " + std::to_string(language));
      // The language has to be in the store before SetTextes runs, because the call receives the
      // store and the scene but no language.
      store.SetInt("lang", language);
      Traductions::SetTextes(store, scene);
      // The size is checked first and fatally, so the loop below asks only for rows that were
      // loaded.
      ASSERT_EQ(static_cast<int>(Traductions::Textes().size()), Tables().at(name).length);
      for (int i = 0; i < table.size(); ++i) EXPECT_EQ(Traductions::Texte(i), table.Text(i, language)) << i;
      for (const Cell& q : Quotes()) {
        // Both names are C strings, and == on them would compare addresses. Wrapping one in a
        // string_view compares the characters.
        if (q.table == std::string_view(name) && q.language == language) {
          EXPECT_EQ(Traductions::Texte(q.index), q.text) << "row " << q.index;
        }
      }
    }
  }
  // The loaded texts are static state shared by the whole process, so they are cleared for the
  // tests that run afterwards.
  Traductions::Reset();
}

// Long texts written from their role keep the opening the screens were built with.
TEST(TextTables, LongTextsKeepTheirOpenings) {
  // Only the start of each cell is fixed, so the rest of a long help text can be reworded without
  // touching this list.
  const std::vector<Cell> openings = {
      {"lobby", 79, kFr, "Quatre modes de jeu sont disponibles:\n- Duel"},
      {"lobby", 81, kFr, "Chaque joueur qui gagne une partie en ligne recoit un point."},
      {"lobby", 83, kFr, "Le déroulement du jeu est similaire a celui du mode 'un joueur'"},
      {"lobby", 96, kFr, "Les joueurs favoris sont des joueurs avec qui vous voulez jouer."},
      {"menu", 5, kFr, "Ce jeu se pratique avec des boules en acier et une bille en bois rouge"},
      {"menu", 7, kFr, "On tire au sort le joueur qui commence à jouer"},
      {"menu", 9, kFr,
       "Si, au cours d’une mène, le but est sorti, trois cas de figure se présentent:"},
      {"menu", 11, kFr, "La première boule d’une mène est lancée par le joueur"},
      {"menu", 76, kFr, "Quatre modes de jeu sont disponibles:"},
      {"menu", 78, kFr, "Chaque joueur qui gagne une partie en ligne recoit un point."},
      {"menu", 80, kFr, "Le déroulement du jeu est similaire a celui du mode 'un joueur'"},
      {"menu", 120, kFr, "Avec le service de jeux, vous pouvez :"},
      {"menu", 124, kFr, "Tout au long de votre progression en mode 'un joueur'"},
      {"menu", 142, kFr, "Ajustez la resolution de l'image pour votre appareil:"},
      {"menu", 142, kEn, "Adjust the image resolution for your device:"},
      {"solo", 26, kFr, "Plus la masse est importante,plus"},
      {"training", 15, kFr, "\n---- Mode tir ----\n\n\nPour les quatres premieres epreuve,"},
  };
  for (const Cell& o : openings) {
    std::string text = Table(o.table).Text(o.index, o.language);
    // A text shorter than the expected opening is not an error for substr(0, n), which returns
    // what there is. The comparison then fails normally and prints both strings.
    EXPECT_EQ(text.substr(0, o.text.size()), o.text) << o.table << " row " << o.index;
  }
}

TEST(TextTables, TrainingRulesStateEveryScoreInEveryLanguage) {
  // Shooting: 5, 3, 1, 0 for the first four trials, 5, 3, 0 for the jack;
  // pointing: 5, 3, 0. One line per score, each opening with its number.
  for (int language = 0; language < TextTable::kLanguages; ++language) {
    // Identifies the language in a failure, since the expectation below names only the counts.
    SCOPED_TRACE(language);
    std::string text = Table("training").Text(15, language);
    // Counts score lines by their first character.
    std::map<char, int> lines;
    size_t start = 0;
    while (start < text.size()) {
      // The last line may lack a line feed. Its end is then the end of the text, and start = end +
      // 1 moves past the size and ends the loop.
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      // A score line is one character, a space and some text. The length test skips blank lines
      // and keeps start + 1 inside the line. A heading such as "---- Mode tir ----" is passed over
      // because its second character is a dash.
      if (end - start > 2 && text[start + 1] == ' ') ++lines[text[start]];
      start = end + 1;
    }
    // The three lists 5, 3, 1, 0 and 5, 3, 0 and 5, 3, 0 add up to three lines each for 5, 3 and
    // 0, and one for 1. Since the whole map is compared, another line opening with a single
    // character and a space, such as "A ...", would add a key and fail.
    EXPECT_EQ(lines, (std::map<char, int>{{'0', 3}, {'1', 1}, {'3', 3}, {'5', 3}}));
  }
}

TEST(TextTables, SoloBallSetHelpStandsInFrenchEverywhere) {
  const TextTable& solo = Table("solo");
  // Starts after French, the first column, which would otherwise be compared with itself.
  for (int language = kEn; language < TextTable::kLanguages; ++language) {
    EXPECT_EQ(solo.Text(26, language), solo.Text(26, kFr));
  }
  // Thai names mass and hardness in its own words; English and Spanish keep the French.
  EXPECT_NE(solo.Text(24, kTh), "Masse");
  // Only Thai is tested here, because Quotes() already fixes "Masse" in English and Spanish and
  // "Durete" in Spanish.
  EXPECT_NE(solo.Text(25, kTh), "Durete");
}

// The lobby shows the menu's multiplayer help, its lists marked with "- " and
// its points page with one sentence more.
TEST(TextTables, LobbyHelpFollowsTheMenuHelp) {
  // Removes the "- " that follows a line feed, so ":\n- Duel" becomes ":\nDuel". The line feed
  // stays, and the next search resumes from it. A dash inside a line, or at the very start of the
  // text, is left alone. The string is taken by value, so the table's own text is not changed.
  auto withoutDashes = [](std::string s) {
    for (size_t at = 0; (at = s.find("\n- ", at)) != std::string::npos;) s.erase(at + 1, 2);
    return s;
  };
  const TextTable& menu = Table("menu");
  const TextTable& lobby = Table("lobby");
  for (int language = 0; language < TextTable::kLanguages; ++language) {
    SCOPED_TRACE(language);
    EXPECT_EQ(withoutDashes(lobby.Text(79, language)), menu.Text(76, language));
    // Without this line, a lobby text copied from the menu with no dashes would also pass the
    // check above.
    EXPECT_NE(lobby.Text(79, language), menu.Text(76, language));
    const std::string& points = lobby.Text(81, language);
    // Takes one character more than the menu text has, so the lobby page must contain the whole
    // menu page and then a line feed before its extra sentence. With a menu text of 100 bytes, 101
    // are compared. An identical page with nothing added fails, because its line feed is missing.
    EXPECT_EQ(points.substr(0, menu.Text(78, language).size() + 1), menu.Text(78, language) + "\n");
    EXPECT_EQ(lobby.Text(83, language), menu.Text(80, language));
    // Both rows belong to the menu. Quotes() fixes row 143 in French and English, so this equality
    // fixes row 39 in those languages too.
    EXPECT_EQ(menu.Text(143, language), menu.Text(39, language));
  }
}

TEST(TextTables, LobbyRepeatsAndSharedNames) {
  const TextTable& lobby = Table("lobby");
  for (int language = 0; language < TextTable::kLanguages; ++language) {
    SCOPED_TRACE(language);
    // Rows 72 and 99 are quoted in French in Quotes(), so these two equalities also hold rows 49
    // and 90 to that wording.
    EXPECT_EQ(lobby.Text(72, language), lobby.Text(49, language));
    EXPECT_EQ(lobby.Text(99, language), lobby.Text(90, language));
    // The format descriptions keep two spaces on each side of the dash.
    for (int i = 11; i <= 14; ++i) {
      // "2 joueurs  -  3 boules" passes, while the same text with single spaces around the dash
      // does not.
      EXPECT_NE(lobby.Text(i, language).find("  -  "), std::string::npos) << i;
    }
  }
  // Region names are the same in French and English.
  for (int i = 106; i <= 119; ++i) EXPECT_EQ(lobby.Text(i, kFr), lobby.Text(i, kEn)) << i;
}

// Compares each cell with emptyRows in both directions: a listed row with text in one language
// fails, and so does an unlisted row with one blank cell. Row 74 of the lobby, for example, must
// be blank four times, and row 73 filled four times. A row added or blanked on purpose needs its
// entry in Tables() changed as well.
TEST(TextTables, EveryRowIsFilledInAllLanguagesOrEmptyInAll) {
  for (const auto& [name, info] : Tables()) {
    const TextTable& table = Table(name);
    for (int i = 0; i < table.size(); ++i) {
      bool empty = info.emptyRows.count(i) > 0;
      for (int language = 0; language < TextTable::kLanguages; ++language) {
        EXPECT_EQ(table.Text(i, language).empty(), empty)
            << name << " row " << i << " language " << language;
      }
    }
  }
}

// The screens join texts with names and numbers, so Thai and Spanish start
// and end with the same spaces and line breaks as the French, except where
// the given texts differ on purpose.
TEST(TextTables, ThaiAndSpanishKeepTheFrenchEdges) {
  // Each entry is a table, a row and a language, and leaves just that cell out. In solo row 15 the
  // French "e \nessai" has bare edges, while the Thai opens with a line break and the Spanish "
  // prueba" with a space.
  const std::set<std::tuple<std::string, int, int>> exceptions = {
      {"solo", 15, kTh}, {"solo", 15, kEs}, {"solo", 30, kEs},
      {"multiplayer_match", 24, kTh}, {"multiplayer_match", 24, kEs}};
  // Returns the run of spaces and line feeds before the text and the one after it. " remplace "
  // gives one space on each side, and "Niveau : " gives nothing and one space. Breaks inside a
  // text do not count, so "e \nessai" gives two empty strings.
  auto edges = [](const std::string& s) {
    size_t first = s.find_first_not_of(" \n");
    // A text that is empty or made only of spaces and breaks has no first or last visible
    // character. It is returned whole as the leading edge, which avoids substr with a position of
    // npos.
    if (first == std::string::npos) return std::make_pair(s, std::string());
    size_t last = s.find_last_not_of(" \n");
    return std::make_pair(s.substr(0, first), s.substr(last + 1));
  };
  for (const auto& [name, info] : Tables()) {
    const TextTable& table = Table(name);
    for (int i = 0; i < table.size(); ++i) {
      // English is left out because its edges may differ from the French: solo row 15 is " try" in
      // English and has no leading space in French.
      for (int language : {kTh, kEs}) {
        if (exceptions.count({name, i, language})) continue;
        EXPECT_EQ(edges(table.Text(i, language)), edges(table.Text(i, kFr)))
            << name << " row " << i << " language " << language;
      }
    }
  }
}

// Tells whether at least one Thai character occurs; Latin letters, digits and spaces beside it do
// not matter. An empty or one-byte string gives false, since the loop needs two bytes to look at.
bool HasThaiLetter(const std::string& s) {
  // Thai letters are U+0E00..U+0E7F: E0 B8 xx or E0 B9 xx in UTF-8.
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    // char may be signed, and the byte E0 would then read as a negative number and never equal
    // 0xE0, so each byte is cast first. Moving byte by byte is sound because E0 cannot be a
    // continuation byte in UTF-8, so a match starts at a real character.
    if (static_cast<unsigned char>(s[i]) == 0xE0 &&
        (static_cast<unsigned char>(s[i + 1]) == 0xB8 ||
         static_cast<unsigned char>(s[i + 1]) == 0xB9)) {
      return true;
    }
  }
  return false;
}

TEST(TextTables, ThaiIsWrittenInThaiScriptAndNoPlaceholderRemains) {
  for (const auto& [name, info] : Tables()) {
    const TextTable& table = Table(name);
    for (int i = 0; i < table.size(); ++i) {
      const std::string& thai = table.Text(i, kTh);
      // A Thai cell without Thai letters is only a name that every language shares.
      if (!thai.empty() && !HasThaiLetter(thai)) {
        // A Thai cell in Latin letters passes only when it equals the English one, so a French
        // text left in the Thai column fails unless English uses the same words.
        EXPECT_EQ(thai, table.Text(i, kEn)) << name << " row " << i;
      }
      for (int language = 0; language < TextTable::kLanguages; ++language) {
        const std::string& text = table.Text(i, language);
        // The search is case-sensitive and finds parts of words, so a legitimate text in capitals
        // such as "CONTROLE" would fail on "ROLE". The backslash is searched for in decoded text,
        // where it remains if an escape was doubled in the table source and shows as "\n" on
        // screen instead of a line break.
        for (std::string_view marker : {"TODO", "TBD", "FIXME", "XXX", "???", "\\", "ROLE"}) {
          EXPECT_EQ(text.find(marker), std::string::npos)
              << name << " row " << i << " language " << language << ": " << marker;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
