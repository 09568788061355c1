/*
 * Runs the start-up sequence as one routine, then hands over to the scene changer. Lct prepares
 * the persistent objects, the stored keys, the profile and the texts in that order, and Loading
 * makes the final checks before asking the Fader for the menu. The objects found on the way are
 * kept in members, since Loading needs the "Fade" found several frames earlier.
 */
#include "profile/lancement.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform_identity.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/text_table.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

void Lancement::Start() { StartRoutine(Lct()); }

int Lancement::LanguageNumber(std::string_view code) {
  const auto& codes = TextTable::kCodes;
  const auto it = std::find(codes.begin(), codes.end(), code);
  // The number is the code's position in the table: the third code gives 2. An unknown or empty
  // code that is not in the table falls back to English.
  return it == codes.end() ? TextTable::kEnglish : static_cast<int>(it - codes.begin());
}

engine::Routine Lancement::Lct() {
  Sons = PersistentObjects::FindOrSpawn(engine(), "Sons");
  co_await engine::EndOfFrame();
  go_Fader = PersistentObjects::FindOrSpawn(engine(), "Fade");
  co_await engine::EndOfFrame();
  StoreLaunchKeys();
  co_await engine::EndOfFrame();
  Progression::Load();
  // Comes after StoreLaunchKeys, so on a first launch the store already holds a "lang" when the
  // texts are set from it.
  if (DeviceServices* device = DeviceServices::Of(engine()))
    Traductions::SetTextes(device->store(), engine().activeScene().name);
  ShowStatus();
  co_await engine::EndOfFrame();
  co_await engine::Seconds(kWaitSeconds);
  Loading();
}

void Lancement::StoreLaunchKeys() {
  DeviceServices* device = DeviceServices::Of(engine());
  if (!device) return;
  engine::SettingsStore& store = device->store();
  store.SetInt("first", 0);
  ChooseFirstLanguage(*device);
}

void Lancement::ChooseFirstLanguage(DeviceServices& device) {
  // An existing key is left alone, so a language already stored survives later launches.
  if (!device.store().HasKey("lang")) device.store().SetInt("lang", LanguageNumber(device.language().code()));
}

void Lancement::ShowStatus() {
  engine::Text* status = Statut.get();
  if (!status) return;
  const engine::Vec2 screen = engine().screen().size();
  engine::RectTransform& rect = engine::RectTransform::Of(status->object());
  rect.SetSizeDelta({0.4f * screen.y, 0.2f * screen.y});
  rect.SetAnchoredPosition({0, 0});
  status->SetBestFit(true);
  status->SetBestFitMaxSize(Progression::fs[2]);
  status->SetText("");
}

void Lancement::Loading() {
  Log::Info("LOADING");
  Progression::Load();
  engine::SceneObject* fade = go_Fader.get();
  // Relies on the cover being the first child of "Fade"; without a child or an image there, this
  // step is skipped.
  if (fade && fade->transform().childCount() > 0)
    if (auto* cover = fade->transform().GetChild(0)->object().GetComponent<engine::UiImage>()) cover->SetEnabled(true);

  DeviceServices* device = DeviceServices::Of(engine());
  // Without device services the platform is asked from a fresh identity, so the check below still
  // runs.
  const engine::Platform platform = device ? device->identity().platform() : engine::PlatformIdentity().platform();
  if (platform == engine::Platform::Other) {
    if (engine::Text* status = Statut.get()) status->SetText("Plateforme invalide");
    return;
  }
  Fader* fader = fade ? fade->GetComponent<Fader>() : nullptr;
  if (!fader) {
    Log::Warning("---Pas de Fader----");
    return;
  }
  fader->ChangeScene(kMenuScene);
}

}  // namespace game
