/*
 * Turns the events of the ball's animation into the rolling sound, the ground line and the jack's
 * start. TraceSol, raised by TouchSol and lowered by Fin, decides whether LateUpdate redraws the
 * line.
 */
#include "menu/intro_boule_noire.h"

#include "engine/core/animator.h"
#include "engine/render/line_renderer.h"
#include "menu/menu_principal.h"
#include "profile/sons_manageur.h"

namespace game {

void IntroBouleNoire::TouchSol() {
  if (auto* sons = MenuPrincipal::Sons ? MenuPrincipal::Sons->GetComponent<SonsManageur>() : nullptr) sons->PlayRoule();
  TraceSol = true;
}

void IntroBouleNoire::LateUpdate() {
  if (!TraceSol || posTrace.empty()) return;
  // Just x follows the ball; y and z stay, so the line does not rise with it.
  posTrace[0].x = transform().position().x;
  if (auto* ligne = Trace ? Trace->GetComponent<engine::LineRenderer>() : nullptr) ligne->SetPositions(posTrace);
}

void IntroBouleNoire::Fin() { TraceSol = false; }

void IntroBouleNoire::PrintEvent() {
  if (auto* animateur = Coch ? Coch->GetComponent<engine::Animator>() : nullptr) animateur->SetEnabled(true);
}

}  // namespace game
