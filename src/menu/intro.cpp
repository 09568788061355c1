/*
 * Plays the title reveal or jumps to its end. Starter shrinks the letters to nothing, enables the
 * ball's animator and raises Apparition, after which LateUpdate pops each letter the ball has
 * passed. RegleFin writes the final pose directly and touches none of that state.
 */
#include "menu/intro.h"

#include "engine/core/animator.h"
#include "engine/render/line_renderer.h"
#include "menu/scale_text.h"

namespace game {

void Intro::Start() {
  if (BouleNoire) BouleNoire->transform().SetLocalScale(engine::Vec3::One() * kEchelleBoule);
}

void Intro::Starter() {
  // The flags are matched to the letters by index, and refilling them lets the reveal run again
  // from the start.
  departs.assign(lettres.size(), false);
  for (const auto& lettre : lettres)
    if (lettre) lettre->transform().SetLocalScale({0, 0, 0});
  if (auto* animateur = BouleNoire ? BouleNoire->GetComponent<engine::Animator>() : nullptr)
    animateur->SetEnabled(true);
  Apparition = true;
}

void Intro::LateUpdate() {
  if (!Apparition || !BouleNoire) return;
  const float x = BouleNoire->transform().position().x;
  for (std::size_t i = 0; i < lettres.size() && i < departs.size(); ++i) {
    engine::SceneObject* lettre = lettres[i].get();
    // The ball travels towards larger x: a letter at 0.5 waits until the ball is beyond 0.5, then
    // its flag keeps it from popping twice.
    if (!lettre || departs[i] || !(lettre->transform().position().x < x)) continue;
    departs[i] = true;
    if (auto* pop = lettre->GetComponent<ScaleText>()) pop->Scale();
  }
}

void Intro::RegleFin() {
  if (BouleNoire) {
    BouleNoire->transform().SetPosition({2.2f, 1.253f, -2.37f});
    BouleNoire->transform().SetEulerAngles({90, 0, 0});
  }
  if (Coch) {
    Coch->transform().SetPosition({1.37f, 1.13f, -1.86f});
    Coch->transform().SetEulerAngles({0, 0, 0});
  }
  for (const auto& lettre : lettres)
    if (lettre) lettre->transform().SetLocalScale(engine::Vec3::One());
  if (auto* ligne = Trace ? Trace->GetComponent<engine::LineRenderer>() : nullptr)
    ligne->SetPositions({{2.18f, 1.01f, -2.4f}, {-1.7f, 1.01f, -2.4f}});
}

}  // namespace game
