// Message: the panel's layout in fractions of the screen, made once when the
// scene starts.
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "match/message.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Vec2;

void Message::Start() {
  Progression::Load();
  Rassemble();
  Place();
  Retrouve();
}

void Message::PlaceOption(int index, float y) {
  using game::Place;  // the widget helper, not the member
  const float H = engine().screen().size().y;
  engine::SceneObject* option = Widget(index);
  Place(option, {0.24f * H, 0.25f * H}, {0, y});
  Place(Enfant(option, 0), {0.165f * H, 0.05f * H}, {0.025f * H, 0.095f * H});
  Place(Enfant(option, 1), {0.22f * H, 0.11f * H}, {0, -0.02f * H});
  Place(Enfant(option, 2), {0.05f * H, 0.05f * H}, {-0.09f * H, 0.095f * H});
}

void Message::ChecksMode() {
  SetCheck(Enfant(Widget(29), 2), !Progression::UseGyro);
  SetCheck(Enfant(Widget(30), 2), Progression::UseGyro);
}

void Message::Place() {
  using game::Place;  // the widget helper, not this member
  const Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  const int U = static_cast<int>((static_cast<int>(W) + static_cast<int>(H)) / 2 * 0.04f);
  const auto T = [](int i) -> const std::string& { return Traductions::Texte(i); };

  // The pause menu.
  Place(Widget(0), {0.3f * H, 0.6f * H}, {0, 0});
  Place(Widget(1), {0.28f * H, 0.039f * H}, {0, 0.244f * H});
  Police(Widget(1), U, false);
  // Each label keeps clear of its own slider and of the slider of the row
  // above: the rows are 0.08 H apart, a 0.035 H label over a 0.03 H slider.
  const float rangees[2] = {0.18f * H, 0.1f * H};
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* rangee = Widget(37 + i);
    Place(rangee, {0.2f * H, 0.035f * H}, {0, rangees[i] + 0.005f * H});
    Police(rangee, U, true);
    engine::SceneObject* curseur = Enfant(rangee, 0);
    Place(curseur, {0.2f * H, 0.03f * H}, {0, -0.04f * H});
    if (auto* s = curseur ? curseur->GetComponent<engine::Slider>() : nullptr)
      if (engine::RectTransform* poignee = s->handleRect()) poignee->SetSizeDelta({0.04f * H, poignee->sizeDelta().y});
  }
  engine::SceneObject* vibrations = Widget(39);
  Place(vibrations, {0.2f * H, 0.06f * H}, {0, 0});
  Place(Enfant(vibrations, 0), {0.06f * H, 0.06f * H}, {-0.075f * H, 0});
  Place(Enfant(vibrations, 1), {0.13f * H, 0.03f * H}, {0.028f * H, 0});
  Police(Enfant(vibrations, 1), U, true);

  // The control-mode label.
  Place(Widget(14), {0.2f * H, 0.05f * H}, {0, -0.08f * H});
  // Kept inside its button, which is lower than the label's first size.
  Place(Widget(16), {0.18f * H, 0.045f * H}, {0, 0});
  Police(Widget(16), U, true);
  SetTexte(16, T(34));
  Police(Enfant(Widget(15), 0), U, true);

  // The gyroscope test.
  Place(Widget(18), {0.4f * W, 0.035f * H}, {0, 0.24f * H});
  Place(Widget(19), {0.25f * W, 0.027f * H}, {0.04f * H, 0.17f * H});
  Place(Widget(20), {0.25f * W, 0.027f * H}, {0.04f * H, 0.12f * H});
  Place(Widget(21), {0.05f * H, 0.05f * H}, {0.05f * H, 0.12f * H});
  Place(Widget(22), {0.05f * H, 0.05f * H}, {0.05f * H, 0.17f * H});
  Place(Widget(23), {0.4f * W, 0.1f * H}, {0, 0.03f * H});
  Place(Widget(24), {0.1f * H, 0.1f * H}, {0, -0.03f * H});
  Place(Widget(25), {0.22f * H, 0.22f * H}, {0, -0.15f * H});
  Place(Widget(26), {0.03f * H, 0.03f * H}, {0, -0.15f * H});
  Place(Widget(27), {0.3f * H, 0.6f * H}, {0, 0});
  for (int i : {18, 19, 20}) Police(Widget(i), U, true);
  Police(Widget(23), U, true);
  SetTexte(18, T(38));
  SetTexte(19, T(39));
  SetTexte(20, T(40));
  SetTexte(23, T(41));

  if (engine::SceneObject* fond = Widget(10))
    if (auto* canvas = fond->GetComponentInParent<engine::Canvas>())
      if (engine::CanvasScaler* scaler = canvas->scaler())
        scaler->SetReferencePixelsPerUnit(0.08f * H);

  // The two control options, with their running demonstrations.
  PlaceOption(29, 0.1375f * H);
  PlaceOption(30, -0.1375f * H);
  ChecksMode();
  for (int i : {29, 30}) Police(Enfant(Widget(i), 0), U, true);
  SetLabel(29, T(48));
  SetLabel(30, T(49));
  if (PlayMain* demo = GetComponent<PlayMain>()) {
    demo->Ui_tactile = Enfant(Widget(29), 1);
    demo->Ui_Gyro = Enfant(Widget(30), 1);
    demo->Affiche(0);
    demo->Affiche(1);
  }

  // The message box.
  for (int i : {8, 9, 11}) {
    Place(Widget(i), {0.2f * H, 0.05f * H}, {0, i == 8 ? -0.08f * H : -0.15f * H});
    Police(Enfant(Widget(i), 0), U, true);
  }
  Place(Widget(10), {0.3f * H, 0.3f * H}, {0, -0.075f * H});
  Place(Widget(28), {0.3f * H, 0.3f * H}, {0, -0.075f * H});
  Place(Widget(12), {0.26f * H, 0.1f * H}, {0, -0.065f * H});
  Place(Widget(13), {0.26f * H, 0.035f * H}, {0, 0.01f * H});
  // Fitted within U, so that a long title or body never spills out of the box.
  Police(Widget(12), U, true);
  Police(Widget(13), U, true);

  // Stars and the stability slider.
  const float xs[3] = {-0.06f * H, 0, 0.06f * H};
  engine::Ref<engine::SceneObject>* etoilesSlots[3] = {&etoile1, &etoile2, &etoile3};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* slot = Widget(40 + i);
    Place(slot, {0.05f * H, 0.05f * H}, {xs[i], -0.08f * H});
    engine::SceneObject* star = Enfant(slot, 0);
    Place(star, {0.05f * H, 0.05f * H}, {0, 0});
    *etoilesSlots[i] = star;
  }
  Place(Widget(43), {0.26f * H, 0.04f * H}, {0, -0.07f * H});
  SetLabel(11, T(13));
}

}  // namespace game
