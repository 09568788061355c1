/*
 * Drives an eyedropper session through `run`, `tex`, `Picked` and `LastTouchPos`. `Lance` takes
 * the swatch's colour as the first `Picked`, puts the widget at its starting place and starts
 * `WaitLance`, which raises `run` after the end-of-frame capture; until then `LateUpdate` ignores
 * the pointer. A held pointer that moves then goes through `Suit`, which shifts the widget and
 * refreshes `Picked` through `Echantillon`. `RetourOk` ends the session with the last `Picked`.
 * Lengths are fractions of the screen's height, so the widget keeps its proportions on any screen.
 */
#include "editor/pipette.h"

#include <algorithm>
#include <cmath>

#include "editor/teinte_libelle.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/widgets.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;

namespace {
constexpr int kProfondeur = 16;  // bits of the render texture's depth buffer
}  // namespace

Vec2 Pipette::Ecran() const { return engine().screen().size(); }

void Pipette::Awake() {
  decalageY = kDecalageY;
  Place();
}

void Pipette::Place() {
  const Vec2 e = Ecran();
  const float h = e.y;
  const float croix = (dec + 0.095f) * h;  // the crosshair's centre above the pivot
  engine::RectTransform::Of(object()).SetSizeDelta({0.14f * h, 0.02f * h});
  SceneObject* o = &object();
  struct Piece {
    int enfant;
    Vec2 taille, position;
  };
  // The first number is the child's index, not a drawing order. The four crosshair lines start
  // 0.005 h from the centre, which leaves a gap of 0.01 h around the sampled point: child 3 runs
  // from 0.0275 - 0.0225 = 0.005 h to 0.05 h.
  const Piece pieces[] = {
      {0, {0.14f * h, 0.08f * h}, {0, 0.16f * h}},
      {1, {0.02f * h, 0.11f * h}, {0.06f * h, croix}},
      {2, {0.02f * h, 0.11f * h}, {-0.06f * h, croix}},
      {3, {0.045f * h, 0.003f * h}, {0.0275f * h, croix}},
      {9, {0.045f * h, 0.003f * h}, {-0.0275f * h, croix}},
      {4, {0.003f * h, 0.05f * h}, {0, (dec + 0.125f) * h}},
      {8, {0.003f * h, 0.05f * h}, {0, (dec + 0.065f) * h}},
      {5, {0.11f * h, 0.05f * h}, {0, 0.16f * h}},
      {6, {0.1f * h, 0.03f * h}, {0, 0.18f * h}},
      {7, {0.14f * h, 0.21f * h}, {0, 0.095f * h}},
      {10, {0.1f * h, 0.003f * h}, {0, (dec + 0.15f) * h}},
      {11, {0.1f * h, 0.003f * h}, {0, (dec + 0.04f) * h}},
      {12, {0.003f * h, 0.113f * h}, {0.05f * h, croix}},
      {13, {0.003f * h, 0.113f * h}, {-0.05f * h, croix}},
  };
  for (const Piece& p : pieces) game::Place(Enfant(o, p.enfant), p.taille, p.position);
  SceneObject* libelle = Enfant(Enfant(o, 5), 0);
  game::Place(libelle, {0.08f * h, 0.035f * h}, {0, 0});
  if (engine::Text* t = libelle ? libelle->GetComponent<engine::Text>() : nullptr) {
    t->SetText("OK");
    Police(libelle, static_cast<int>((e.x + e.y) / 2 * 0.035f), true);
  }
}

void Pipette::Lance() {
  const Vec2 e = Ecran();
  Canvas(false);
  // The target of the opening before is let go with it.
  if (cam) cam->targetTexture = nullptr;
  rt = std::make_shared<engine::RenderTexture>(static_cast<int>(e.x), static_cast<int>(e.y), kProfondeur);
  if (cam) cam->targetTexture = rt;
  if (ImageApercu) Picked = ImageApercu->color();
  StartRoutine(WaitLance());
  engine::RectTransform::Of(object()).SetAnchoredPosition({0, -0.1f * e.y});
  // The finger position that matches the placement above: `Suit` would put a finger at 0.35 h at
  // 0.35 h - 0.45 h = -0.1 h.
  LastTouchPos = {0.5f * e.x, 0.35f * e.y, 0};
}

engine::Routine Pipette::WaitLance() {
  co_await engine::EndOfFrame();
  // The frame just drawn, without the editor's widgets.
  auto* renderer = engine().GetSystem<engine::Renderer>();
  engine::Image cliche = renderer ? renderer->CaptureView() : engine::Image{};
  if (cliche.Empty())
    Log::Warning("Pipette: no picture of the view to sample");
  else
    tex = std::move(cliche);
  run = true;
  Canvas(true);
}

void Pipette::LateUpdate() {
  if (!run || !tex) return;
  const Doigt d = PremierDoigt();
  if (!d.tenu || d.debut) return;
  Suit(d.position);
}

Pipette::Doigt Pipette::PremierDoigt() const {
  const auto* input = engine().GetSystem<engine::Input>();
  if (!input) return {};
  if (input->touchCount() > 0) {
    const engine::Touch t = input->GetTouch(0);
    const bool leve = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
    return {!leve, t.phase == engine::TouchPhase::Began, t.position};
  }
  return {input->GetMouseButton(0), input->GetMouseButtonDown(0), input->mousePosition()};
}

void Pipette::Suit(Vec2 doigt) {
  if (doigt.x == LastTouchPos.x && doigt.y == LastTouchPos.y) return;
  const Vec2 e = Ecran();
  const float h = e.y;
  const float dx = doigt.x - LastTouchPos.x, dy = doigt.y - LastTouchPos.y;
  // Stored before the zone test, so a finger resting on the swatch counts as unmoved in the next
  // frame and leaves at the first line.
  LastTouchPos = {doigt.x, doigt.y, 0};
  // The swatch and its OK lie in this zone above the finger: a tap on them
  // must not drag the widget there.
  if (std::abs(dx) < 0.08f * h && dy > 0.1f * h && dy < 0.3f * h) {
    Log::Info("!!!!");
    return;
  }
  Log::Info("Move: ", dy / h);
  // Measured from the screen's centre, this puts the pivot 0.05 h above the finger. The crosshair
  // is `dec` + 0.095 = 0.065 h above the pivot, so 0.115 h above the finger, which is
  // `kDecalageY`. Change one of these numbers and the crosshair no longer marks the sampled point.
  engine::RectTransform::Of(object()).SetAnchoredPosition({doigt.x - 0.5f * e.x, doigt.y - 0.45f * h});
  Picked = Echantillon(doigt);
  if (ImageApercu) ImageApercu->SetColor(Picked);
  SceneObject* libelle = Enfant(Enfant(&object(), 5), 0);
  if (engine::Text* t = libelle ? libelle->GetComponent<engine::Text>() : nullptr)
    t->SetColor(TeinteLibelle::Sur(Picked));
}

engine::Color Pipette::Echantillon(Vec2 ecran) const {
  if (!tex || tex->Empty()) return Picked;
  // The offset is added here, so callers pass the finger's own position. With a screen and
  // snapshot 1080 high, a finger at 300 gives 300 + 124.2, so row 424 from the bottom and row 655
  // from the top.
  const float y = ecran.y + decalageY * Ecran().y;
  const int px = std::clamp(static_cast<int>(ecran.x), 0, tex->width - 1);
  const int py = std::clamp(static_cast<int>(y), 0, tex->height - 1);
  // Screen rows count from the bottom, the snapshot's from the top.
  return tex->GetPixel(px, tex->height - 1 - py);
}

void Pipette::RetourOk() {
  // Lowered before the callback, so that code run by `PipFin` already finds the session closed.
  run = false;
  if (PipFin) PipFin(Picked);
  object().SetActive(false);
}

void Pipette::Canvas(bool on) const {
  if (auto* toile = uip ? uip->GetComponent<engine::Canvas>() : nullptr) toile->SetEnabled(on);
}

}  // namespace game
