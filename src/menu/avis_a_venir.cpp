/*
 * Puts a notice page on the menu canvas at run time and leads back to the main menu. Start fetches
 * the shared sound and fade objects, loads progress and texts, then spawns the frame, the message
 * and the button with sizes taken from the screen. The button and the Escape key both end in
 * Retour, which the parti_ flag lets through a single time.
 */
#include "menu/avis_a_venir.h"

#include <SDL_keycode.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menu/menu_principal.h"
#include "menu/modeles_menu.h"
#include "menu/scene_menu.h"
#include "menu/textes_a_venir.h"
#include "menu/ui_menu.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

void AvisAVenir::Build(engine::Engine& engine) {
  engine.CreateObject("Avis", &SceneMenu::Toile(engine)).AddComponent<AvisAVenir>();
}

void AvisAVenir::Start() {
  PersistentObjects::FindOrSpawn(engine(), "Sons");
  // Retour looks this object up by the same name to leave with a fade.
  PersistentObjects::FindOrSpawn(engine(), "Fade");
  Progression::Load();
  if (DeviceServices* device = DeviceServices::Of(engine()))
    Traductions::SetTextes(device->store(), engine().activeScene().name);
  engine::Log::Warning("scene ", engine().activeScene().number, " is not built yet");
  const engine::Vec2 e = engine().screen().size();
  const float W = e.x, H = e.y;
  const int langue = Traductions::Langue();
  engine::UiBuilder::Stretch(engine::RectTransform::Of(object()));
  engine::SceneObject* cadre = engine().Spawn(ModelesMenu::kFondReglages, &object());
  // Each nested panel is 0.02 of the height smaller than the one around it, both ways: heights run
  // 0.41, 0.39, 0.37. Centred, that leaves an even border of 0.01 of the height.
  Place(cadre, {0.5f * W + 0.02f * H, 0.41f * H}, {0, 0});
  Place(Enfant(cadre, 0), {0.5f * W, 0.39f * H}, {0, 0});
  Place(Enfant(Enfant(cadre, 0), 0), {0.5f * W - 0.02f * H, 0.37f * H}, {0, 0});
  engine::SceneObject* avis = engine().Spawn(ModelesMenu::kTexte, &object());
  Place(avis, {0.45f * W, 0.2f * H}, {0, 0.06f * H});
  if (auto* t = avis ? avis->GetComponent<engine::Text>() : nullptr)
    t->SetText(std::string(TextesAVenir::Scene(langue)));
  Police(avis, UiMenu::TaillePolice(static_cast<int>(W), static_cast<int>(H), 0.04f), true);
  engine::SceneObject* retour = engine().Spawn(ModelesMenu::kButtonRetour, &object());
  Place(retour, {0.35f * H, 0.1f * H}, {0, -0.11f * H});
  engine::SceneObject* libelle = Enfant(retour, 0);
  Place(libelle, {0.31f * H, 0.08f * H}, {0, 0});
  if (auto* t = libelle ? libelle->GetComponent<engine::Text>() : nullptr)
    t->SetText(std::string(TextesAVenir::Retour(langue)));
  Police(libelle, UiMenu::TaillePolice(static_cast<int>(W), static_cast<int>(H), 0.035f), true);
  // The listener keeps a bare pointer to this component, so the button has to live no longer than
  // it; it is spawned under the same object.
  if (auto* b = retour ? retour->GetComponent<engine::Button>() : nullptr)
    b->onClick().AddListener([this] { Retour(); });
}

void AvisAVenir::Update() {
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (input && input->GetKeyDown(SDLK_ESCAPE)) Retour();
}

void AvisAVenir::Retour() {
  // Pressing again while the fade runs must not ask for the scene twice; nothing here resets the
  // flag.
  if (parti_) return;
  parti_ = true;
  engine::SceneObject* fade = engine().Find("Fade");
  if (Fader* fader = fade ? fade->GetComponent<Fader>() : nullptr) {
    fader->ChangeScene(MenuPrincipal::kMenu);
  } else {
    engine().LoadScene(MenuPrincipal::kMenu);
  }
}

}  // namespace game
