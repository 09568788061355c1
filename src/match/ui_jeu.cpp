/*
 * Lays out the match widgets, then changes them on request. Throw modes, balls left and scores are
 * static fields of Principal, which this code reads and in places writes, so the display and the
 * match share one state. Movements run as tweens, and waits on the cameras run as routines that
 * poll their flags. The jack-out award is a loop made of callbacks: Descend flies one icon,
 * TweenDescendFin counts the point, and FinBouchon starts the next flight.
 */
#include "match/ui_jeu.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "match/cam_plan.h"
#include "match/camera_cible.h"
#include "match/choix_boules.h"
#include "match/ecran_jeu.h"
#include "match/message.h"
#include "match/principal.h"
#include "play/alerte_pop.h"
#include "play/pieces_ecran.h"
#include "play/regles_mene.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kTexteTirer = 50;
constexpr int kTextePointer = 51;
// Also a marker: Descend gives this tint to the white side's flying icon, and TweenDescendFin
// compares against it to learn the side, so it must stay different from kGris.
constexpr engine::Color kBlanc{1, 1, 1, 1};
constexpr engine::Color kGris{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kTeinteEchangee{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1};

void Montre(const UIJeu::Objet& o, bool show) {
  if (o) o->SetActive(show);
}

engine::Text* TexteDe(const UIJeu::Objet& o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

bool CamerasOccupees() { return CameraCible::Vise || CamPlan::CamPlanOn || CamPlan::CamPlanZoom; }

}  // namespace

// The colours must be filled before the dot routine reads them, and ptsOk cleared before Replace,
// which places the dots only while it is false.
void UIJeu::Start() {
  ptsOk = false;
  PtsColors = PiecesEcran::CouleursPoints();
  StartRoutine(WaitPts());
  Replace();
}

void UIJeu::Replace() {
  const Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;

  PiecesEcran::PlaceCommandes(BoutonPause, UITirePointe, UIScoreBlanc[0], UIScoreNoir[0], ecran);
  MontreMode(Principal::BlancPointe);
  for (const auto* camp : {&UIScoreBlanc, &UIScoreNoir}) {
    Place((*camp)[1], {0.18f * H, 0.05f * H}, {0, 0});
    Place((*camp)[5], {0.2f * H, 0.05f * H}, {0, 0});
    // With H = 1000 the three icons are 42 pixels wide, at x = -60, 0 and 60.
    for (int i = 0; i < 3; ++i) Place((*camp)[2 + i], {0.042f * H, 0.042f * H}, {0.06f * H * (i - 1), 0.02f * H});
  }
  // Taking off half the width ties the badge to the left edge on any screen shape: 1920 x 1080
  // gives x = 43.2 - 960 = -916.8.
  Place(UIScoreMene[0], {0.06f * H, 0.06f * H}, {0.04f * H - W / 2, -0.26f * H});
  Place(UIScoreMene[1], {0.05f * H, 0.05f * H}, {0, 0});

  // With this setting the icon tints trade places: the UIScoreBlanc icons turn grey and the
  // UIScoreNoir icons white.
  if (Progression::CouleurBoules == 1)
    for (int i = 2; i <= 4; ++i) {
      if (UIScoreBlanc[i])
        if (auto* image = UIScoreBlanc[i]->GetComponent<engine::UiImage>()) image->SetColor(kTeinteEchangee);
      if (UIScoreNoir[i])
        if (auto* image = UIScoreNoir[i]->GetComponent<engine::UiImage>()) image->SetColor(kBlanc);
    }

  if (!ptsOk) {
    ptsOk = true;
    // Dot i ends 15 (i + 1) degrees round a half circle, under the button.
    PiecesEcran::PlaceLesPoints(UITirePointe[0], Pts, H, 15);
  }

  // 1920 x 1080 gives 3000 * 0.022 = 66.
  const int f1 = static_cast<int>((W + H) * 0.022f);
  // The badge, the names and the totals shrink to fit with F1 as their
  // largest size; the totals too, since at F1 a total is taller than its box
  // and runs into the ball icons under it.
  for (const Objet& o : {UIScoreMene[1], UIScoreBlanc[1], UIScoreNoir[1], UIScoreBlanc[5], UIScoreNoir[5]})
    if (engine::Text* t = TexteDe(o)) {
      t->SetFontSize(f1);
      t->SetBestFit(true);
      t->SetBestFitMaxSize(f1);
    }
  RegleNom();
  if (ChoixBoules* choix = GetComponent<ChoixBoules>()) choix->Replace(W, H);
}

engine::Routine UIJeu::WaitPts() {
  for (;;) {
    co_await engine::Seconds(0.05);
    // Runs from 0 to 11 and wraps, so the colours go once round the twelve dots in about 0.6 s.
    // The modulo below keeps the index in range: dot 11 at offset 3 takes colour 2.
    OffsetPts = OffsetPts <= 10 ? OffsetPts + 1 : 0;
    for (int i = 0; i < 12; ++i) {
      if (!Pts[i]) continue;
      if (Pts[i]->transform().localScale() != Vec3{1, 1, 1}) Pts[i]->transform().SetLocalScale({1, 1, 1});
      if (auto* image = Pts[i]->GetComponent<engine::UiImage>()) image->SetColor(PtsColors[(i + OffsetPts) % 12]);
    }
  }
}

void UIJeu::RegleNom() {
  const engine::SettingsStore* store = Progression::Store();
  // No store, no saved key and an empty saved name all end in the same placeholder.
  std::string nom = store && store->HasKey("PlayerName") ? store->GetString("PlayerName") : std::string();
  if (engine::Text* t = TexteDe(UIScoreBlanc[1])) t->SetText(nom.empty() ? "pas de nom" : nom);
  if (engine::Text* t = TexteDe(UIScoreNoir[1])) t->SetText("IA");
}

void UIJeu::MontreScore(bool show) {
  Montre(UIScoreBlanc[0], show);
  Montre(UIScoreNoir[0], show);
}

void UIJeu::MontreNom(bool show) {
  Montre(UIScoreBlanc[1], show);
  Montre(UIScoreNoir[1], show);
}

// While a camera view is busy the request is put off, not dropped, and that goes for hiding too.
// Each waiting call has its own routine and keeps its own `show`.
void UIJeu::MontreScoreMene(bool show) {
  if (!CamerasOccupees())
    Montre(UIScoreMene[0], show);
  else
    StartRoutine(AttendsCameras(show));
}

engine::Routine UIJeu::AttendsCameras(bool show) {
  co_await engine::Until([] { return !CamerasOccupees(); });
  Montre(UIScoreMene[0], show);
}

// Only the plus sign needs adding, since to_string writes the minus: 3 shows "+3", 0 shows "0" and
// -2 shows "-2".
void UIJeu::RegleScoreMene(int score) {
  if (SonsManageur* sons = Principal::SonsActifs()) sons->ChangeNiveauCigales(score);
  // Appended, not concatenated: GCC 12 warns falsely on the sum of these strings.
  std::string texte = score >= 1 ? "+" : "";
  texte += std::to_string(score);
  if (engine::Text* t = TexteDe(UIScoreMene[1])) t->SetText(std::move(texte));
}

engine::Text* UIJeu::Total(bool blanc) const { return TexteDe(Camp(blanc)[5]); }

void UIJeu::RegleScoreTotal(bool blanc, int score) {
  Log::Info("RegleScoreTotal , blanc ", blanc ? "True" : "False", " score ", score);
  if (!UIScoreBlanc[5]) Log::Info("Bug 1");
  else if (!TexteDe(UIScoreBlanc[5])) Log::Info("Bug 2");
  std::string texte = std::to_string(score);
  texte += " / 13";
  if (engine::Text* t = Total(blanc)) t->SetText(std::move(texte));
}

void UIJeu::UIBoulesRestantes() {
  constexpr int kBoules = ReglesMene::kBoulesParEquipe;
  for (bool blanc : {true, false}) {
    const int n = blanc ? Principal::ResteBlanc : Principal::ResteNoir;
    // A count out of range leaves that side's icons as they are. With three balls a side and n =
    // 1, only i = 2, slot 4, stays shown.
    if (n < 0 || n > kBoules) continue;
    const auto& camp = Camp(blanc);
    // The icons still shown are the rightmost n.
    for (int i = 0; i < kBoules; ++i) Montre(camp[2 + i], i >= kBoules - n);
  }
}

// The sprite itself is the record of the mode on display, which lets RegleTirePointe skip a redraw
// when nothing changes. Without a button or image the answer is false.
bool UIJeu::MontrePointe() const {
  const auto* image = UITirePointe[1] ? UITirePointe[1]->GetComponent<engine::UiImage>() : nullptr;
  return image && image->sprite() == texPointe;
}

void UIJeu::MontreMode(bool pointe) {
  if (auto* image = UITirePointe[1] ? UITirePointe[1]->GetComponent<engine::UiImage>() : nullptr)
    image->SetSprite(pointe ? texPointe : texTire);
  if (SceneObject* label = Enfant(UITirePointe[1], 0))
    if (auto* t = label->GetComponent<engine::Text>())
      t->SetText(Traductions::Texte(pointe ? kTextePointer : kTexteTirer));
}

// Aiming blocks the press entirely; a pause still lets the sound play but keeps the mode. MonTour
// picks which side's flag is flipped.
void UIJeu::ChangeTirePointe() {
  if (CameraCible::Vise) return;
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayClang();
  if (Message::Pause) return;
  bool& mode = Principal::MonTour ? Principal::BlancPointe : Principal::NoirPointe;
  mode = !mode;
  MontreMode(mode);
}

void UIJeu::RegleTirePointe(bool blanc) {
  const bool pointe = blanc ? Principal::BlancPointe : Principal::NoirPointe;
  if (pointe != MontrePointe()) MontreMode(pointe);
}

// Does nothing outside the player's turn or when already pointing, so the button slides in only on
// a real change of mode.
void UIJeu::ForcePointe() {
  if (!Principal::MonTour || Principal::BlancPointe) return;
  Principal::BlancPointe = true;
  MontreMode(true);
  AfficheTirePointe();
}

void UIJeu::CacheAttente() { Montre(UITirePointe[0], false); }

void UIJeu::AfficheTirePointe() { Glisse(-0.39f, true); }
void UIJeu::CacheTirePointe() { Glisse(-0.69f, false); }

// Shows and hides the button alike. Counted from the screen's centre the bottom edge is at -0.5 of
// the height, so -0.39 is in view and -0.69 below it. Clicks are switched on or off at once, not
// when the slide ends.
void UIJeu::Glisse(float y, bool interactable) {
  if (!UITirePointe[1]) return;
  const Vec2 ecran = engine().screen().size();
  if (auto* bouton = UITirePointe[1]->GetComponent<engine::Button>()) bouton->SetInteractable(interactable);
  // A slide still running would go on writing the position against the new one; the new slide
  // starts from wherever the button is now.
  engine().tweens().Cancel(glisse_);
  const Vec2 depuis = engine::RectTransform::Of(*UITirePointe[1]).anchoredPosition();
  const Vec2 vers{ecran.x / 2 - 0.11f * ecran.y, y * ecran.y};
  glisse_ = engine()
                .tweens()
                .Value(object(), depuis, vers, 0.1f, [this](Vec2 p) { UpdateTweenTirePointe(p); })
                .SetEase(engine::Ease::Linear)
                .id();
}

void UIJeu::UpdateTweenTirePointe(Vec2 position) {
  if (UITirePointe[1]) engine::RectTransform::Of(*UITirePointe[1]).SetAnchoredPosition(position);
}

void UIJeu::MontreAlerte() {
  Log::Info("Montre alerte , gyro ", Progression::UseGyro ? "True" : "False");
  // With tilt control the hint is held back until the zoom is ready, and it then goes on the
  // aiming canvas instead of the screen canvas.
  if (Progression::UseGyro && !CameraCible::ZoomOK) return;
  const Objet& parent = Progression::UseGyro ? canVise : can;
  engine::SceneObject* pop = engine().Spawn(AlertePrefab, parent.get());
  // Remembered even when null, so DestroyAlerte removes this pop-up or has nothing to do.
  AlerteInstance = pop;
  if (!pop) return;
  if (AlertePop* alerte = pop->GetComponent<AlertePop>()) alerte->Affiche(!Progression::UseGyro);
}

void UIJeu::DestroyAlerte() {
  if (AlerteInstance) engine().DestroyImmediate(*AlerteInstance);
  AlerteInstance = nullptr;
}

void UIJeu::CacheBoutonPause() {
  MontreScore(false);
  Montre(BoutonPause, false);
  // Noted before hiding, so that the routine brings the badge back only if it was showing.
  const bool badge = UIScoreMene[0] && UIScoreMene[0]->activeSelf();
  if (badge) Montre(UIScoreMene[0], false);
  // Mask is read now to choose what the routine waits for: the end of the mask if it is up,
  // otherwise the end of aiming.
  StartRoutine(AttendsFinMasque(CamPlan::Mask, badge));
}

engine::Routine UIJeu::AttendsFinMasque(bool masque, bool badge) {
  if (masque)
    co_await engine::Until([] { return !CamPlan::Mask; });
  else
    co_await engine::Until([] { return !CameraCible::Vise; });
  MontreScore(true);
  Montre(BoutonPause, true);
  if (badge) Montre(UIScoreMene[0], true);
}

void UIJeu::Descend(int count, bool blanc) {
  if (!MonteUI) return;
  MonteUI->SetActive(true);
  auto* image = MonteUI->GetComponent<engine::UiImage>();
  if (image) image->SetColor(blanc ? kBlanc : kGris);
  // Must come before the slot is computed from count. An invalid count hides the icon and starts
  // no tween, which also ends the chain of flights.
  if (count <= 0 || count > ReglesMene::kBoulesParEquipe) {
    MonteUI->SetActive(false);
    return;
  }
  // Picks the leftmost icon still shown: count 3 gives slot 2, count 1 gives slot 4. This matches
  // UIBoulesRestantes, which empties the row from the left.
  const Objet& icone = Camp(blanc)[5 - count];
  if (icone) {
    icone->SetActive(false);
    MonteUI->transform().SetPosition(icone->transform().position());
  }
  // Lowered at take-off, not on landing: the redraw below already leaves this ball out, and
  // TweenDescendFin tests the reduced count.
  --(blanc ? Principal::ResteBlanc : Principal::ResteNoir);
  UIBoulesRestantes();
  const float h = engine().screen().size().y;
  engine::RectTransform::Of(*MonteUI).SetSizeDelta({0.05f * h, 0.05f * h});
  const Objet& total = Camp(blanc)[5];
  // Without a total the icon flies on the spot, so the end callback still fires and the award goes
  // on.
  const Vec3 vers = total ? total->transform().position() : MonteUI->transform().position();
  engine()
      .tweens()
      .Value(object(), MonteUI->transform().position(), vers, kDescente, [this](Vec3 p) { TweenDescend(p); })
      .SetEase(engine::Ease::InCubic)
      .OnComplete([this] { TweenDescendFin(); });
}

void UIJeu::TweenDescend(Vec3 position) {
  if (MonteUI) MonteUI->transform().SetPosition(position);
}

void UIJeu::TweenDescendFin() {
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayCling();
  if (!MonteUI) return;
  MonteUI->SetActive(false);
  const auto* image = MonteUI->GetComponent<engine::UiImage>();
  // The callback is not told the side, so it reads it from the tint set by Descend; a missing
  // image counts as black.
  const bool blanc = image && image->color() == kBlanc;
  PopScore(blanc);
  // One landing is worth one point: a total of 7 is passed on as 8.
  if (Principal* principal = GetComponent<Principal>())
    principal->RegleScoreTotal(blanc, (blanc ? Principal::ScoreBlanc : Principal::ScoreNoir) + 1);
  const int reste = blanc ? Principal::ResteBlanc : Principal::ResteNoir;
  Log::Info(blanc ? "Fin descente -> ResteBlanc " : "Fin descente -> Reste noir ", reste);
  // The award ends when this side has no balls left, or early if the match is over. Both counters
  // are then refilled, ready for use again; otherwise the next flight starts.
  if (reste <= 0 || Principal::Fin) {
    Principal::ResteBlanc = Principal::ResteNoir = ReglesMene::kBoulesParEquipe;
    Principal::AnimFin = false;
    MontreNom(false);
  } else {
    FinBouchon();
  }
}

// Starts a single flight, and the rest follow from TweenDescendFin: two black balls left means a
// flight with count 2, then one with count 1. White is considered only when black has none, and
// with both at zero nothing starts.
void UIJeu::FinBouchon() {
  if (Principal::ResteNoir > 0)
    Descend(Principal::ResteNoir, false);
  else if (Principal::ResteBlanc > 0)
    Descend(Principal::ResteBlanc, true);
}

void UIJeu::PopScore(bool blanc) {
  const Objet& total = Camp(blanc)[5];
  if (!total) return;
  // Stops an earlier pop first, or it could keep writing its own scale over this one.
  engine().tweens().CancelAll(*total);
  total->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  engine().tweens().ScaleTo(*total, {1, 1, 1}, 0.4f).SetEase(engine::Ease::OutExpo);
}

}  // namespace game
