// The menu scene's controller on "Main": finds or spawns the persistent
// objects, installs the menu texts, spawns the pages, shows the first one and
// plays the title intro once per launch. Afterwards it shows one page at a
// time and routes every button of every page through one navigation table.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class SettingsStore;
}

namespace game {

class SonsManageur;
class ScrollMenu;

class MenuPrincipal : public engine::Component {
 public:
  static constexpr const char* kObjet = "Main";
  static constexpr int kPages = 13;  // numbers 4 and 8 carry no page
  static constexpr int kFinExpert = 50;
  static constexpr int kMenu = 2, kJeuSolo = 3, kEditeur = 4, kTuto = 5, kLobby = 6, kEntrainement = 9;
  // The setting that holds the privacy page's address.
  static constexpr const char* kCleConfidentialite = "privacyPolicy";

  int DernierMenu = 0;
  bool ForceIntro = false;
  std::array<engine::Ref<engine::SceneObject>, kPages> Menus;
  engine::Ref<engine::SceneObject> can;
  std::string ModeleSons = "Sons", ModeleFade = "Fade", ModeleSocial = "Social";

  static inline bool FinIntro = false;
  static inline engine::Ref<engine::SceneObject> Sons;
  static inline engine::Ref<engine::SceneObject> go_Fader;
  static inline engine::Ref<engine::SceneObject> go_Social;

  static bool EstPage(int n) { return n >= 0 && n < kPages && n != 4 && n != 8; }

  void AfficheMenu(int n);
  void ChangeLangue();
  void Boutons(const std::string& nom, int val);
  void FadeLoad(int scene);
  engine::Routine PermissionsCameraAndroid();

  // The solo entry opens the level board on the board of the highest level
  // reached: the offset of that board's first level.
  static int DecalageTableau(int niveau);
  // The privacy page: the setting's address, else the page shipped with the game.
  static std::string AdresseConfidentialite(const engine::SettingsStore& store);

 protected:
  void Start() override;

 private:
  engine::Routine Demarrage();
  void Carrousel(int val);
  void Solo();
  void ReponseTuto(int val);
  ScrollMenu* Carrousel() const;
  void DesactiveCarrousel() const;
  void OuvreConfidentialite();
  engine::SettingsStore& store() const;
};

}  // namespace game
