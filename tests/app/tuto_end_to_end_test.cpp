// A person plays the tutorial with the mouse, through the app's UI and the
// tutorial's own input: reached from the main menu, by the help page's
// tutorial button or by a fresh profile's tutorial offer, then the chapter
// menu, the control choice, every
// dialog's button, the aim of step 10, each practice thrown again until it
// passes, and the chapter menu back at each chapter's end, or the main menu
// after the complete chapter. In tilt control the desktop's pretend
// gyroscope is turned by the arrow keys, as a person at a desktop does.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "auditeur.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "field/build_scene.h"
#include "joueur_menu.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/ui_menu3.h"
#include "menu/ui_menu9.h"
#include "play/rayon_visee.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "tutorial/cam_cible_tuto.h"
#include "tutorial/gyro_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/scene_tuto.h"
#include "tutorial/viseur_tuto.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::CamCibleTuto;
using game::MenuPrincipal;
using game::MessagesTuto;
using game::PrincipalTuto;

class JoueurTuto {
 public:
  static constexpr int kOk = 11, kJouabilite = 19, kEffets = 20, kComplet = 24, kTactile = 25, kGyro = 26;
  static constexpr int kMaxFrames = 40000;
  static constexpr int kMenu = MenuPrincipal::kMenu;
  static constexpr int kSolo = 1, kAide = 3;  // carousel entries
  // Tilting is played in short frames, so that a key held for one frame
  // turns the pretend gyroscope by half a degree at most.
  static constexpr double kPasGyro = 1.0 / 120;

  explicit JoueurTuto(bool gyroscope = false) : j(1280, 720), menu(j), oreille(Auditeur::Ecoute(j.eng())) {
    CamCibleTuto::Vise = CamCibleTuto::ZoomOK = false;
    PrincipalTuto::UseGyro = false;
    MenuPrincipal::FinIntro = false;
    j.eng().GetSystem<engine::Input>()->gyro().SetSimulated(gyroscope);
    j.store().SetString("PlayerName", "Fanny");
    j.store().SetInt("niveau", 0);
  }

  // From the main menu to the tutorial's chapter menu: by the help page's
  // tutorial button, or by the tutorial offer a fresh profile's solo entry
  // makes, answered yes.
  bool ParLAide() { return Entre<game::UiMenu3>(kAide, 3, game::UiMenu3::Bouton(0)); }
  bool ParLOffre() { return Entre<game::UiMenu9>(kSolo, 9, game::UiMenu9::kOui); }
  // The carousel's `entree` opens `page`, whose button `slot` leads to the
  // tutorial; what is heard from there on is the tutorial's.
  template <class Page>
  bool Entre(int entree, int page, int slot) {
    if (!menu.Ouvre() || !menu.Choisit(entree) || !j.te.RunUntil([&] { return menu.SurLaPage(page); }, 30))
      return false;
    const auto& uis = menu.menu()->Menus[static_cast<std::size_t>(page)]->GetComponent<Page>()->Uis;
    j.Clique(*uis[static_cast<std::size_t>(slot)]);
    const bool entre = menu.Arrive(MenuPrincipal::kTuto) && j.te.RunUntil([&] { return Menu(); }, 300);
    oreille.entendus.clear();
    return entre;
  }

  MessagesTuto& messages() { return *j.eng().FindComponent<MessagesTuto>(); }
  PrincipalTuto& principal() { return *j.eng().FindComponent<PrincipalTuto>(); }
  bool Montre(int i) {
    SceneObject* w = messages().UIMessage[static_cast<std::size_t>(i)].get();
    return w && w->activeInHierarchy();
  }
  void Clique(int i) { j.Clique(*messages().UIMessage[static_cast<std::size_t>(i)]); }
  bool Menu() { return messages().Affichage == MessagesTuto::kChapitres && !game::Fader::Fading; }
  bool Pressable(const engine::Ref<SceneObject>& o) {
    const engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && o->activeInHierarchy() && b->interactable();
  }

  void Pas(const engine::InputFrame& f, double delta) {
    j.script->Hold(f, 1);
    j.te.Step(1, delta);
    ++j.frames;
  }
  engine::InputFrame Tenu(Vec2 p, std::vector<int> touches = {}) {
    engine::InputFrame f;
    f.mousePosition = p;
    f.mouseLeft = true;
    f.keys = std::move(touches);
    return f;
  }

  // Where the centre of the target view meets the court: the tilt aim.
  std::optional<Vec3> VueGyro() {
    SceneObject* c = j.eng().Find("CameraCible");
    engine::RaycastHit hit;
    if (!c || !game::RayonVisee::Lance(j.eng(), nullptr, &c->transform(), {}, PrincipalTuto::kRegles.coucheDetecteur,
                                       30, hit))
      return std::nullopt;
    return hit.point;
  }
  Vec3 Reticule() { return j.eng().Find("Viseur")->transform().position(); }

  // Presses on the court at `cible`, holds until the target view has grown,
  // lets go; with `swipe`, drags a spin swipe while the thrown ball flies.
  bool Vise(Vec3 cible, bool swipe = false) {
    const Vec2 p = j.Ecran(cible);
    j.Souris(p, true);
    for (int i = 0; i < 60 && !CamCibleTuto::ZoomOK; ++i) j.Souris(p, true);
    if (!Grandie(p)) return false;
    j.Souris(p, true, 2);
    j.Souris(p, false);
    Swipe(swipe);
    return true;
  }

  // In tilt control: presses on the court `ecart` short of and left of
  // `cible`, then turns the pretend gyroscope with the arrow keys until the
  // centre of the target view, and the reticle after it, stand on `cible`.
  bool Incline(Vec3 cible, bool swipe = false) {
    const Vec2 p = j.Ecran({cible.x - ecart, cible.y, cible.z - ecart});
    j.Souris(p, true);
    for (int i = 0; i < 60 && !CamCibleTuto::ZoomOK; ++i) j.Souris(p, true);
    if (!Grandie(p)) return false;
    const Vec3 depart = Reticule();
    bool sur = false;
    for (int i = 0; i < 2400 && !sur; ++i) {
      const std::optional<Vec3> v = VueGyro();
      if (!v) break;
      std::vector<int> touches;
      constexpr float kPres = 0.02f;
      if (v->z < cible.z - kPres) touches.push_back(SDLK_UP);
      if (v->z > cible.z + kPres) touches.push_back(SDLK_DOWN);
      if (v->x < cible.x - kPres) touches.push_back(SDLK_RIGHT);
      if (v->x > cible.x + kPres) touches.push_back(SDLK_LEFT);
      // One frame of keys, then a still one, so the view is read between;
      // shorter frames near the target, where a step of the view along the
      // grazing court would jump past it.
      const bool pres = std::hypot(v->x - cible.x, v->z - cible.z) < 0.15f;
      Pas(Tenu(p, touches), pres ? kPasGyro / 4 : kPasGyro);
      Pas(Tenu(p), kPasGyro);
      const Vec3 r = Reticule();
      sur = touches.empty() && std::hypot(r.x - cible.x, r.z - cible.z) < 0.05f;
    }
    if (!sur) {
      const Vec3 r = Reticule();
      const Vec3 v = VueGyro().value_or(Vec3{});
      ADD_FAILURE() << "the tilt never brought the reticle to (" << cible.x << ", " << cible.z << "): it stands at ("
                    << r.x << ", " << r.z << "), the view's centre at (" << v.x << ", " << v.z << ")";
      return false;
    }
    tourne = std::max(tourne, std::hypot(Reticule().x - depart.x, Reticule().z - depart.z));
    j.Souris(p, false);
    Swipe(swipe);
    return true;
  }

  bool Grandie(Vec2 p) {
    if (CamCibleTuto::ZoomOK) return true;
    ADD_FAILURE() << "no aim at (" << p.x << ", " << p.y << "): aiming " << CamCibleTuto::Vise << ", in hand "
                  << (PrincipalTuto::bec ? PrincipalTuto::bec->name() : "nothing") << ", panel "
                  << messages().Affichage;
    return false;
  }
  void Swipe(bool swipe) {
    if (!swipe || !PrincipalTuto::Lancer) return;
    j.Souris({640, 400}, false, 3);
    for (int i = 0; i < 6; ++i) j.Souris({640.0f + 30 * i, 400.0f + 10 * i}, true);
    j.Souris({820, 460}, false);
  }

  // The gyroscope test: the device tilted up by the arrow key for as long
  // as it runs, far past where any aim needs it.
  void BougeTest() {
    engine::InputFrame f;
    f.mousePosition = {640, 60};
    f.keys = {SDLK_UP};
    j.script->Hold(f, 1);
    j.te.Step();
    ++j.frames;
  }

  // Moves the device through the gyroscope test, or clicks a dialog's
  // button; false when neither waits.
  bool Repond() {
    if (messages().TestAffiche() && game::GyroTuto::Test) {
      BougeTest();
    } else if (messages().Affichage == MessagesTuto::kDialogue && Montre(kOk)) {
      Clique(kOk);
    } else {
      return false;
    }
    return true;
  }

  // Plays the chapter until its end brings the chapter menu back, or the
  // main menu. Returns false when stuck; counts the practice throws, and
  // throws the first practice wide on purpose when `rate` is set.
  bool Chapitre(int bouton, bool gyro = false) {
    Clique(bouton);
    if (!Montre(kTactile)) return false;
    Clique(gyro ? kGyro : kTactile);
    const Vec2 repos{640, 60};
    for (int n = 0; n < kMaxFrames; ++n) {
      if (j.eng().activeScene().number == kMenu) return true;
      if (j.eng().activeScene().number != game::SceneTuto::kNumero) return false;
      if (Menu()) return true;
      const int etape = principal().Etape;
      const bool enMain = PrincipalTuto::bec && !PrincipalTuto::Lancer && !PrincipalTuto::Mouv;
      if (Repond()) {
      } else if (etape == 5 && Pressable(principal().butTirePointe)) {
        j.Clique(*principal().butTirePointe);
      } else if (etape == 23 && Pressable(principal().butCamPlan) && !game::Fader::Fading) {
        j.Clique(*principal().butCamPlan);
        ++vuesPlan;
      } else if (messages().Affichage == MessagesTuto::kAucun && enMain &&
                 (etape == 10 || etape == 20 || etape == 22 ||
                  (PrincipalTuto::Bnoire && (etape == 12 || etape == 14 || etape == 16 || etape == 18)))) {
        const Vec3 t = PrincipalTuto::Bnoire ? PrincipalTuto::Bnoire->transform().position() : Vec3{};
        constexpr float y = game::BuildScene::kHautSol;
        const bool libre = etape == 10 || etape == 20 || etape == 22;
        Vec3 cible = libre ? Vec3{0, y, 4} : PrincipalTuto::BlancPointe ? Vec3{t.x, y, t.z - 0.8f} : Vec3{t.x, y, t.z};
        if (rate && etape == 12) {
          cible.x += 1.2f;
          rate = false;
          ++rates;
        }
        if (!(gyro ? Incline(cible, etape == 18) : Vise(cible, etape == 18))) return false;
        if (!libre) ++lancers[etape];
      } else {
        j.Souris(repos, false);
      }
    }
    return false;
  }

  int Lancers() const {
    int n = 0;
    for (const auto& [etape, fois] : lancers) n += fois;
    return n;
  }

  JoueurSolo j;
  JoueurMenu menu;
  Auditeur& oreille;
  std::map<int, int> lancers;  // throws per practice step
  bool rate = false;
  int rates = 0, vuesPlan = 0;
  float ecart = 0.6f;  // how far off the tilt aim starts
  float tourne = 0;    // the farthest the tilt moved the reticle
};

TEST(TutoEndToEnd, TheAimingAndSpinChaptersArePlayedWithTheMouse) {
  JoueurTuto t;
  ASSERT_TRUE(t.ParLAide());
  ASSERT_TRUE(t.Chapitre(JoueurTuto::kJouabilite)) << "step " << t.principal().Etape;
  EXPECT_GE(t.principal().Etape, 17);
  EXPECT_GE(t.Lancers(), 3);  // the shot, the carreau and the pointed ball, at least
  const int avant = t.Lancers();
  ASSERT_TRUE(t.Chapitre(JoueurTuto::kEffets)) << "step " << t.principal().Etape;
  EXPECT_EQ(t.principal().Etape, 19);
  EXPECT_GE(t.Lancers() - avant, 1);
}

// Every practice of the complete chapter is passed by real throws, the
// first one after a throw wide of the target; the overhead lesson is done,
// the chapter's end leads to the main menu and raises a fresh level.
TEST(TutoEndToEnd, TheCompleteChapterIsPlayedToTheMainMenuInTouchControl) {
  JoueurTuto t;
  t.rate = true;
  ASSERT_TRUE(t.ParLOffre());
  ASSERT_TRUE(t.Chapitre(JoueurTuto::kComplet)) << "step " << t.principal().Etape << ", " << t.j.Ou();
  ASSERT_EQ(t.j.eng().activeScene().number, JoueurTuto::kMenu);
  EXPECT_TRUE(t.menu.Ouvre()) << "the carousel shows again";
  EXPECT_EQ(t.rates, 1);
  EXPECT_GE(t.lancers[12], 2) << "the wide shot is thrown again";
  for (int etape : {14, 16, 18}) EXPECT_GE(t.lancers[etape], 1) << "step " << etape;
  EXPECT_GE(t.vuesPlan, 1);
  for (const char* son : {"click", "clang", "roule", "carreau", "zoomIn", "zoomOut"})
    EXPECT_TRUE(t.oreille.Entendu(son)) << son << " among " << ::testing::PrintToString(t.oreille.entendus);
  EXPECT_EQ(t.j.store().GetInt("niveau"), 1);
  EXPECT_FALSE(PrincipalTuto::UseGyro);
}

// The same chapter at a desktop in tilt control: the pretend gyroscope
// passes the tutorial's test when the arrow keys move it, and each aim is
// then steered by the keys from where the button went down to the target.
TEST(TutoEndToEnd, TheCompleteChapterIsPlayedToTheMainMenuByTiltingThePretendGyroscope) {
  JoueurTuto t(true);
  ASSERT_TRUE(t.ParLAide());
  ASSERT_TRUE(t.Chapitre(JoueurTuto::kComplet, true)) << "step " << t.principal().Etape << ", " << t.j.Ou();
  ASSERT_EQ(t.j.eng().activeScene().number, JoueurTuto::kMenu);
  EXPECT_EQ(t.j.store().GetInt("testGyro"), 1);
  EXPECT_EQ(t.j.store().GetInt("useGyro"), 1);
  for (int etape : {12, 14, 16, 18}) EXPECT_GE(t.lancers[etape], 1) << "step " << etape;
  EXPECT_GT(t.tourne, 0.5f) << "the keys moved the aim";
  EXPECT_EQ(t.j.store().GetInt("niveau"), 1);
}

// A slow desktop draws few frames a second: the arrow keys still raise the
// target view, a step at a time within its limits.
TEST(TutoEndToEnd, AtALowFrameRateTheArrowKeysStillTurnTheTargetView) {
  JoueurTuto t(true);
  ASSERT_TRUE(t.ParLAide());
  t.Clique(JoueurTuto::kJouabilite);
  t.Clique(JoueurTuto::kGyro);
  auto pret = [&] {
    return t.principal().Etape == 10 && t.messages().Affichage == MessagesTuto::kAucun && PrincipalTuto::bec &&
           !t.messages().TestAffiche();
  };
  for (int n = 0; n < 3000 && !pret(); ++n)
    if (!t.Repond()) t.j.Souris({640, 60}, false);
  ASSERT_TRUE(pret()) << "step " << t.principal().Etape;
  const Vec2 p = t.j.Ecran({0, game::BuildScene::kHautSol, 2.5f});
  for (int i = 0; i < 60 && !CamCibleTuto::ZoomOK; ++i) t.j.Souris(p, true);
  ASSERT_TRUE(CamCibleTuto::ZoomOK);
  const std::optional<Vec3> avant = t.VueGyro();
  ASSERT_TRUE(avant);
  for (int i = 0; i < 8; ++i) t.Pas(t.Tenu(p, {SDLK_UP}), 0.25);
  const std::optional<Vec3> apres = t.VueGyro();
  ASSERT_TRUE(apres);
  EXPECT_GT(apres->z, avant->z + 1) << "from " << avant->z;
}

}  // namespace
}  // namespace app
