/*
 * Builds the tutorial panel for a MessagesTuto: a canvas, its 27 hidden widgets in UIMessage, the
 * button actions, the test's pictures and the PlayMain that holds the demo images. Nothing is
 * sized or shown here; MessagesTuto places the widgets in Start and switches them on in Affiche.
 * Build must therefore come before Start, which lays out what it finds.
 */
#include "tutorial/panneau_tuto.h"

#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "play/dessins_panneau.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "tutorial/dessins_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/modeles_tuto.h"

namespace game {

using engine::SceneObject;

namespace {

constexpr float kImagesParSeconde = 24;
constexpr int kImagesVisee = 25;
constexpr int kImagesEffet = 43;

}  // namespace

void PanneauTuto::Build(MessagesTuto& m) {
  engine::Engine& e = m.engine();
  SceneObject& canvas = engine::UiBuilder::Canvas(e, "CanvasMessagesTuto");
  canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kOrdreCanvas);
  m.Can = &canvas;
  // Spawns a widget hidden and files it under its slot number; if the template gives nothing the
  // slot stays empty.
  auto pose = [&](int index, const char* modele) -> SceneObject* {
    SceneObject* o = e.Spawn(modele, &canvas);
    if (!o) return nullptr;
    o->SetActive(false);
    m.UIMessage[static_cast<std::size_t>(index)] = o;
    return o;
  };
  auto lie = [&](SceneObject* o, std::function<void(MessagesTuto&)> action) {
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b) return;
    // Holds a Ref rather than a plain reference, so a press after the panel is gone does nothing.
    b->onClick().AddListener([cible = engine::Ref<MessagesTuto>(&m), action = std::move(action)] {
      if (cible) action(*cible);
    });
  };

  // The backdrop takes presses, so it is made before the buttons, which must lie over it.
  pose(16, ModelesTuto::kFond);
  for (int i : {0, 10, 14, 15, 23}) pose(i, ModelesTuto::kCadre);
  for (int i : {1, 2, 3, 4, 12, 13, 21}) pose(i, ModelesTuto::kTexte);
  for (int i : {5, 6, 7, 17}) pose(i, ModelesTuto::kImage);
  lie(pose(8, ModelesTuto::kBouton), [](MessagesTuto& t) { t.RetourOui(); });
  lie(pose(9, ModelesTuto::kBouton), [](MessagesTuto& t) { t.RetourNon(); });
  lie(pose(11, ModelesTuto::kBouton), [](MessagesTuto& t) { t.RetourOk(); });
  struct Chapitre {
    int widget, mode;
  };
  // The second number is the code SetSeqence expects, not a Mode: slot 24 sends 0 for the whole
  // tutorial and 22 sends 4 to quit.
  for (const Chapitre c : {Chapitre{18, 1}, Chapitre{19, 2}, Chapitre{20, 3}, Chapitre{24, 0}, Chapitre{22, 4}})
    lie(pose(c.widget, ModelesTuto::kChapitre), [mode = c.mode](MessagesTuto& t) { t.SetSeqence(mode); });
  lie(pose(25, ModelesTuto::kChoix), [](MessagesTuto& t) { t.LanceSequence(true); });
  lie(pose(26, ModelesTuto::kChoix), [](MessagesTuto& t) { t.LanceSequence(false); });

  m.CheckOn = DessinsPanneau::Check(true);
  m.CheckOff = DessinsPanneau::Check(false);
  m.Cible = DessinsPanneau::Cible();
  m.Point = DessinsPanneau::Pointeur();

  // On the same object, where MessagesTuto's GetComponent<PlayMain>() finds it.
  PlayMain& demo = m.object().AddComponent<PlayMain>();
  demo.ips = kImagesParSeconde;
  demo.imgTactile = DessinsPanneau::Geste(true, kImagesVisee);
  demo.imgGyro = DessinsPanneau::Geste(false, kImagesVisee);
  demo.imgEffetTactile = DessinsTuto::Effet(true, kImagesEffet);
  demo.imgEffetGyro = DessinsTuto::Effet(false, kImagesEffet);
  demo.Ui_Tuto = m.UIMessage[17];
  demo.Ui_tactile = Enfant(m.UIMessage[25], 1);
  demo.Ui_Gyro = Enfant(m.UIMessage[26], 1);
  auto premiere = [](SceneObject* o, const PlayMain::Images& images) {
    if (engine::UiImage* i = o ? o->GetComponent<engine::UiImage>() : nullptr; i && !images.empty())
      i->SetSprite(images.front());
  };
  // Gives each picture a first image up front, so it isn't blank before the demo runs; an empty
  // set is skipped.
  premiere(demo.Ui_Tuto.get(), demo.imgTactile);
  premiere(demo.Ui_tactile.get(), demo.imgTactile);
  premiere(demo.Ui_Gyro.get(), demo.imgGyro);
}

}  // namespace game
