// The start-up scene's controller (scene 0, "lancement"). One step per frame
// end: find or spawn "Sons", then "Fade"; reset "first" and give "lang" a
// first value from the system language; load the profile; then after 1 s of
// game time reload it and change to the menu. A platform the game does not
// accept shows "Plateforme invalide" and stays here.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class DeviceServices;

class Lancement : public engine::Component {
 public:
  static constexpr int kMenuScene = 2;
  static constexpr double kWaitSeconds = 1.0;

  engine::Ref<engine::SceneObject> Sons;
  engine::Ref<engine::SceneObject> go_Fader;
  // Empty unless the platform is refused.
  engine::Ref<engine::Text> Statut;

  void Loading();

  // The stored "lang" for a system language code: fr 0, en 1, th 2, es 3,
  // anything else 1.
  static int LanguageNumber(std::string_view code);
  // A first launch takes the system language, whichever scene it starts with.
  static void ChooseFirstLanguage(DeviceServices& device);

 protected:
  void Start() override;

 private:
  engine::Routine Lct();
  void StoreLaunchKeys();
  void ShowStatus();
};

}  // namespace game
