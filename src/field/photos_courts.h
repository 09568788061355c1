// The pictures of the five built-in courts that the level board and the
// lobby show: each drawn by our own renderer in a headless run of the game
// (--court-picture), one at a time beside the game, and kept in the cache
// folder under a name keyed by what makes it (the program, the size, the
// decor). A decor's
// texture is plain until its picture is ready; a missing, damaged or stale
// picture is drawn again. Nothing starts until the textures are first asked
// for, and at most one picture is read in a frame.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/image.h"

#include "engine/core/engine_system.h"
#include "engine/platform/child_process.h"

namespace engine {
class Texture;
}

namespace game {

class PhotosCourts : public engine::EngineSystem {
 public:
  static constexpr int kDecors = 5;
  using Fonds = std::array<std::shared_ptr<engine::Texture>, kDecors>;

  struct Reglages {
    std::filesystem::path programme;  // the game's own executable
    std::filesystem::path dossier;    // where the pictures are kept
    int taille = 768;                 // square pictures, in pixels
  };

  PhotosCourts(engine::Engine& engine, Reglages reglages);
  static PhotosCourts* Of(engine::Engine& engine);
  // The textures of decors 0 to 4, plain until their picture is ready;
  // without the system, plain ones that stay so.
  static Fonds Textures(engine::Engine& engine);

  const Fonds& textures();
  bool Pret(int decor) const { return etats_[static_cast<std::size_t>(decor)] == Etat::Pret; }
  // Its run failed: the plain picture stays for this launch.
  bool Echoue(int decor) const { return etats_[static_cast<std::size_t>(decor)] == Etat::Echec; }
  const Reglages& reglages() const { return r_; }
  // How many runs were started.
  int lances() const { return lances_; }
  // The cached picture of a decor: "fond<decor>-<key>.png" in the folder.
  static std::filesystem::path Fichier(const Reglages& reglages, int decor);

  void BeginFrame() override;

 private:
  enum class Etat { AVerifier, AFaire, EnCours, Pret, Echec };

  void Verifie(int decor);
  void Lance(int decor);
  void Termine(int decor);
  // The picture when it decodes at the size asked.
  std::optional<engine::Image> Lit(const std::filesystem::path& fichier) const;
  void Montre(int decor, const engine::Image& image);
  // Where this game's run of a decor writes its picture before it is kept.
  std::filesystem::path Brouillon(int decor) const;

  Reglages r_;
  Fonds textures_;
  std::array<Etat, kDecors> etats_{};
  bool demande_ = false;
  int lances_ = 0;
  int enCours_ = -1;
  std::unique_ptr<engine::ChildProcess> enfant_;
};

}  // namespace game
