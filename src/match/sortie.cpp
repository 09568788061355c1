/*
 * Runs the label as a chain: Start picks the word and launches one tween, its steps call Retour,
 * and its end calls finRetour, which starts the routine that waits and destroys the object.
 */
#include "match/sortie.h"

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_system.h"
#include "play/police_3d.h"
#include "profile/traductions.h"

namespace game {

const char* Sortie::Mot(int langue) {
  switch (langue) {
    case 0: return "Sortie";
    case 1: return "Out";
    case 2: return "ทางออก";
    case 3: return "Salida";
    default: return nullptr;
  }
}

void Sortie::Start() {
  Yposition = transform().position().y;
  if (auto* texte = GetComponent<engine::TextMesh>()) {
    // For a language without a word the text already on the label stays; the font is then built
    // from whichever text results.
    if (const char* mot = Mot(Traductions::Langue())) texte->text = mot;
    police_ = std::make_shared<Police3D>(engine::UiSystem::Of(engine()).text(), texte->text);
    texte->font = police_;
  }
  engine()
      .tweens()
      .Value(object(), 0.0f, 0.5f, 0.5f, [this](float v) { Retour(v); })
      .SetEase(engine::Ease::InQuart)
      .OnComplete([this] { finRetour(); });
}

void Sortie::Retour(float v) {
  // v serves as both scale and rise, so the label ends at half scale, 0.5 above Yposition.
  transform().SetLocalScale({v, v, v});
  const engine::Vec3 p = transform().position();
  transform().SetPosition({p.x, Yposition + v, p.z});
}

void Sortie::finRetour() { StartRoutine(AttendEtDetruit()); }

engine::Routine Sortie::AttendEtDetruit() {
  co_await engine::Seconds(0.7);
  engine().Destroy(object());
}

}  // namespace game
