// The text tables and the games service's identifiers, compiled into
// the binary from data/texts/*.tsv and data/games_service.tsv by the build
// (cmake/embed_texts.cmake); each returns the file's bytes as they are.
#pragma once

#include <string_view>

namespace game {

class EmbeddedTexts {
 public:
  static std::string_view Menu();
  static std::string_view Solo();
  static std::string_view Tutorial();
  static std::string_view Training();
  static std::string_view Lobby();
  static std::string_view TerrainEditor();
  static std::string_view MultiplayerMatch();
  static std::string_view Notices();  // the game's own notices, shown in every scene
  static std::string_view GamesService();
};

}  // namespace game
