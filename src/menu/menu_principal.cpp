/*
 * Starts the menu scene and switches between its pages. The Demarrage routine gets the shared
 * objects, spawns the pages into Menus, shows the first one, then plays the title intro or sets
 * its final pose. Page changes go through AfficheMenu and scene changes through FadeLoad, which
 * needs the go_Fader stored by Demarrage.
 */
#include "menu/menu_principal.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/screen_sleep.h"
#include "engine/platform/settings_store.h"
#include "engine/services/camera_system.h"
#include "engine/ui/canvas_scaler.h"
#include "menu/intro.h"
#include "menu/ui_menu.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

void MenuPrincipal::Start() { StartRoutine(Demarrage()); }

engine::SettingsStore& MenuPrincipal::store() const { return DeviceServices::Of(engine())->store(); }

engine::Routine MenuPrincipal::Demarrage() {
  const float H = engine().screen().size().y;
  if (engine::CanvasScaler* scaler = can ? can->GetComponent<engine::CanvasScaler>() : nullptr)
    scaler->SetReferencePixelsPerUnit(0.08f * H);
  Sons = PersistentObjects::FindOrSpawn(engine(), ModeleSons);
  go_Fader = PersistentObjects::FindOrSpawn(engine(), ModeleFade);
  go_Social = PersistentObjects::FindOrSpawn(engine(), ModeleSocial);
  Traductions::SetTextes(store(), engine().activeScene().name);
  engine::ScreenSleep::FollowSystem();
  co_await engine::EndOfFrame();

  // Numbers that EstPage refuses keep an empty slot, so users of Menus test for null.
  for (int n = 0; n < kPages; ++n)
    if (EstPage(n)) Menus[static_cast<std::size_t>(n)] = engine().Spawn("menu" + std::to_string(n), can.get());
  const bool aUnNom = store().HasKey("PlayerName");
  if (!aUnNom) Log::Info("Dialog nom");
  // A stored but empty name counts as no name and also opens page 7.
  AfficheMenu(aUnNom && !store().GetString("PlayerName").empty() ? 0 : 7);

  for (engine::SceneObject* joueur : engine().FindAllWithTag("Player")) {
    Log::Info("Destroy Player Menu principal");
    engine().DestroyImmediate(*joueur);
  }

  Intro* intro = GetComponent<Intro>();
  if (store().GetInt("first") == 0 || ForceIntro) {
    // Written before the intro plays, so an intro cut short is not shown again unless ForceIntro
    // asks for it.
    store().SetInt("first", 1);
    // The reveal waits for the scene's fade to end, so that it is not played behind it.
    co_await engine::Until([] { return !Fader::Fading; });
    if (intro) intro->Starter();
    co_await engine::Until([] { return FinIntro; });
  } else {
    if (intro) intro->RegleFin();
    FinIntro = true;
    co_await engine::NextFrame();
  }
  co_await engine::EndOfFrame();
  if (!store().HasKey("PlayerName")) Log::Error("PAS DE NOM !!!");
}

void MenuPrincipal::AfficheMenu(int n) {
  Log::Warning("AfficheMenu ", n);
  for (int i = 0; i < kPages; ++i)
    if (engine::SceneObject* page = Menus[static_cast<std::size_t>(i)].get()) page->SetActive(i == n);
  // Order matters: the page is activated, then built, then given its texts, because ChangeLangue
  // skips pages that are inactive or have no children.
  if (n == 0 || n == 5)
    if (engine::SceneObject* page = EstPage(n) ? Menus[static_cast<std::size_t>(n)].get() : nullptr)
      if (UiMenu* ui = page->GetComponent<UiMenu>()) ui->Construit();
  ChangeLangue();
}

void MenuPrincipal::ChangeLangue() {
  for (const auto& page : Menus) {
    if (!page || !page->activeSelf() || page->transform().childCount() == 0) continue;
    if (UiMenu* ui = page->GetComponent<UiMenu>()) ui->SetTextes();
  }
}

void MenuPrincipal::FadeLoad(int scene) {
  // Without a fader the request is logged and the menu stays where it is.
  Fader* fader = go_Fader ? go_Fader->GetComponent<Fader>() : nullptr;
  if (!fader) {
    Log::Error("menu: no scene changer to reach scene ", scene);
    return;
  }
  fader->ChangeScene(scene);
}

engine::Routine MenuPrincipal::PermissionsCameraAndroid() {
  // Granted when a camera source is available; nothing is asked of the
  // user, and the editor checks again for itself.
  const bool accordee = engine::CameraSystem::Available(engine()) != nullptr;
  // The result changes the log line alone; both cases go on to the editor.
  Log::Info(accordee ? "=================> Permission camera OK" : "=================> Demande permission camera");
  co_await engine::EndOfFrame();
  DesactiveCarrousel();
  FadeLoad(kEditeur);
  co_await engine::EndOfFrame();
}

}  // namespace game
