/*
 * Keeps one language number and one list of texts for the whole program. SetTextes reads the
 * language, picks a table by the scene's name, parses it from the embedded texts and keeps only
 * that language's column, which Texte then reads by index. The other languages are dropped, so
 * changing language takes another SetTextes.
 */
#include "profile/traductions.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "profile/embedded_texts.h"
#include "profile/text_table.h"

namespace game {

int Traductions::langue_ = TextTable::kFrench;
// SetTextes can replace the elements and Reset clears them, so a reference from Texte must not be
// held across either call.
std::vector<std::string> Traductions::textes_;

namespace {

enum class Kind { None, Menu, Solo, Tutorial, TerrainEditor, Lobby, MultiplayerMatch, Training };

// The tests on the scene's name, in the order they are tried.
Kind KindOfScene(std::string_view name) {
  if (name == "menu") return Kind::Menu;
  // The one test that matches part of a name: "jeu2" is Solo, whereas "menu2" is not Menu.
  if (name.find("jeu") != std::string_view::npos) return Kind::Solo;
  if (name == "tuto") return Kind::Tutorial;
  if (name == "SampleScene") return Kind::TerrainEditor;
  if (name == "MLobby") return Kind::Lobby;
  if (name == "onMj") return Kind::MultiplayerMatch;
  if (name == "entrainement") return Kind::Training;
  return Kind::None;
}

// Parses afresh on each call; None gives no table.
std::optional<TextTable> Load(Kind kind) {
  switch (kind) {
    case Kind::Menu: return TextTable::Parse("menu", EmbeddedTexts::Menu());
    case Kind::Solo: return TextTable::Parse("solo", EmbeddedTexts::Solo());
    case Kind::Tutorial: return TextTable::Parse("tutorial", EmbeddedTexts::Tutorial());
    case Kind::TerrainEditor: return TextTable::Parse("terrain_editor", EmbeddedTexts::TerrainEditor());
    case Kind::Lobby: return TextTable::Parse("lobby", EmbeddedTexts::Lobby());
    case Kind::MultiplayerMatch:
      return TextTable::Parse("multiplayer_match", EmbeddedTexts::MultiplayerMatch());
    case Kind::Training: return TextTable::Parse("training", EmbeddedTexts::Training());
    case Kind::None: break;
  }
  return std::nullopt;
}

}  // namespace

const std::string& Traductions::Texte(int index) {
  static const std::string kNone;
  if (index < 0 || index >= static_cast<int>(textes_.size())) {
    engine::Log::Error("Traductions: no text ", index, " in a table of ", textes_.size());
    return kNone;
  }
  return textes_[index];
}

void Traductions::SetTextes(const engine::SettingsStore& store, std::string_view sceneName) {
  int lang = store.HasKey("lang") ? store.GetInt("lang") : TextTable::kFrench;
  if (lang < 0 || lang >= TextTable::kLanguages) {
    engine::Log::Warning("Traductions: stored lang ", lang, " is no language, French is used");
    lang = TextTable::kFrench;
  }
  // Set before the scene is looked at, so Langue changes even when the scene has no table and the
  // texts stay as they were.
  langue_ = lang;

  Kind kind = KindOfScene(sceneName);
  if (kind == Kind::None) return;
  // A table that does not parse has been logged; the one in place stays.
  std::optional<TextTable> table = Load(kind);
  // `langue_` is within range by now, so Column cannot return its empty result for an unknown
  // language.
  if (table) textes_ = table->Column(langue_);
}

void Traductions::Reset() {
  langue_ = TextTable::kFrench;
  textes_.clear();
}

}  // namespace game
