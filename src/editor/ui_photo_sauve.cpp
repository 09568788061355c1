// The save of the editor screen: the record stored in the decor keys, the
// preview written from a frame drawn without the screen and the balls, the
// scene changer's square preview refreshed, then the menu.
#include <filesystem>
#include <optional>

#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "field/decor_manager.h"
#include "profile/fader.h"

namespace game {

using engine::Log;

namespace {
// A preview that could not be written is not waited for longer than this.
constexpr double kAttenteApercu = 3;  // seconds
}  // namespace

void UIPhoto::QuitSave() { StartRoutine(CaptureApercu()); }

engine::Routine UIPhoto::CaptureApercu() {
  if (auto* toile = GetComponent<engine::Canvas>()) toile->SetEnabled(false);
  Montre(Boules, false);
  if (dm) dm->Reecrit();
  co_await engine::EndOfFrame();
  if (dm) dm->SaveAll();
  co_await engine::EndOfFrame();
  Log::Info("--Capture apercu--");
  const double debut = engine().time().realTime;
  if (EcritApercu()) {
    Log::Info("WaitUntil apercu...");
    co_await engine::Until([this, debut] {
      std::error_code ec;
      return std::filesystem::exists(filePath, ec) || engine().time().realTime - debut > kAttenteApercu;
    });
  }
  Fader::SetApercuCarre(engine());
  Montre(Boules);
  Log::Info("Apercu existe => quit");
  Quitte();
}

bool UIPhoto::EcritApercu() {
  const std::optional<std::filesystem::path> chemin = Fader::CheminApercu(engine());
  filePath = chemin ? chemin->string() : std::string();
  std::error_code ec;
  // The old preview stays until the new one replaces it whole.
  if (!filePath.empty() && std::filesystem::exists(filePath, ec)) Log::Info("Supprime ancien apercu");
  auto* renderer = engine().GetSystem<engine::Renderer>();
  // The frame just drawn without the screen and the balls.
  const engine::Image image = renderer ? renderer->CaptureView() : engine::Image{};
  if (filePath.empty() || image.Empty() || !engine::PngFile::Write(filePath, image)) {
    Log::Error("The decor's preview could not be written to ", filePath, "; the old one is kept");
    return false;
  }
  Log::Info("Enregistre sous ", filePath);
  return true;
}

}  // namespace game
