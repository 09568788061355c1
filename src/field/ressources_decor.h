// The resources the built-in decors load by path, drawn by our own code the
// first time each is asked for and shared from then on: the backdrops
// "mat/fond1".."5", the skies "sky/skyTab1".."5", the grounds "mat/sol2",
// "mat/sol3", the tutorial's "mat/sol1" and the ground list, the line
// materials (and the primitives' own "mat/defaut"), the gravel of each
// decor, the side strip's textures (and its bare sand) and the foliage shadows. An engine that
// draws nothing gets flat colours and one-pixel pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Material;
}  // namespace engine

namespace game {

struct DecorIntegre;

class RessourcesDecor {
 public:
  RessourcesDecor() = delete;

  static void Register(engine::Engine& engine);
  // Makes the pictures of those resources at once, a few threads drawing.
  static void Prepare(engine::Engine& engine, const std::vector<std::string>& paths);
  // Backdrop n (1 to 5) in a material of its own, as "mat/fond<n>" has it
  // but painted only when first shown: the custom decor offers all five and
  // shows one.
  static std::shared_ptr<engine::Material> FondAPeindre(engine::Engine& engine, int n);
  // What the scene's court objects use, and what decor `decor` adds.
  static std::vector<std::string> DeLaScene();
  static std::vector<std::string> DuDecor(const DecorIntegre& d, int decor);

  static std::string TextureSol(int entry);   // a material of the ground list (0 to 2)
  static std::string Alentours(int decor);     // the ground around a decor's court
  static std::string GravierDecor(int decor);  // the gravel patches' material of a decor
  static std::string TextureBande(int index);  // the side strip's texture for gravel setting index + 1
  static std::string TextureSansGravier();     // the strip's sand with no stone on it: no gravel
};

}  // namespace game
