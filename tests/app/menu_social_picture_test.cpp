// The games-service page in each of its states, with its information panel,
// and the two two-player pages, drawn on a headless window in landscape and
// portrait: written beside the test executable as
// "menu10_<width>x<height>_<language>_<state>.png", "menu11_..." and "menu2_..." to be
// looked at, and checked for the cup of the achievements button where it is
// shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "compte_pixels.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/ui_menu10.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"

namespace app {
namespace {

using game::UiMenu10;
using Request = engine::LocalGamesService::Request;
using Vue = std::tuple<int, int, int>;  // width, height, language

class MenuSocialPictureTest : public ::testing::TestWithParam<Vue> {};

TEST_P(MenuSocialPictureTest, EachStateDrawsItsBlock) {
  const auto [w, h, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetString("PlayerName", "Marius");
  j.store().SetInt("lang", langue);
  j.store().SetInt("niveau", 5);
  j.store().SetInt("RestConnet", 0);
  // These are static members, so they outlive the engine of the previous parameter's run. They are
  // put back before the scene loads, so that each size and language starts signed out with no name
  // or picture.
  UiMenu10::etat = UiMenu10::Disconnected;
  UiMenu10::MenuNom.clear();
  UiMenu10::MenuImage.reset();
  UiMenu10::MenuNiv = -2;
  game::MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([] { return game::MenuPrincipal::FinIntro && !game::Fader::Fading; }, 600));
  auto* menu = j.eng().Find("Main")->GetComponent<game::MenuPrincipal>();
  menu->Boutons("menu0(Clone)", 6);
  j.te.Step(3);
  UiMenu10& page = *menu->Menus[10]->GetComponent<UiMenu10>();

  const std::string taille = std::to_string(w) + "x" + std::to_string(h) + (langue ? "_th" : "_fr");
  // Three frames are stepped before the capture so that the page can take in what the caller has
  // just changed. The image is returned as well as written, for the pixel check below.
  auto photo = [&](const std::string& prefixe, const std::string& etat) {
    j.te.Step(3);
    const engine::Image img = j.Capture();
    EXPECT_TRUE(engine::PngFile::Write(prefixe + "_" + taille + "_" + etat + ".png", img));
    return img;
  };
  // The achievements button's cup is gold on the purple plate.
  auto coupe = [&](const engine::Image& img) {
    engine::SceneObject* icone = game::Enfant(page.Uis[UiMenu10::kReussites], 0);
    const engine::Rect r = engine::RectTransform::Of(*icone).worldRect();
    // A gold such as (0.9, 0.7, 0.2) passes. White fails on its blue, and a purple fails on its
    // low green, so the plate behind the cup is not counted.
    return Compte(img, r, [](engine::Color p) { return p.r > 0.8f && p.g > 0.6f && p.b < 0.45f; });
  };
  // Runs one state: `prepare` brings the page to it, the picture is taken, then either more than
  // 20 gold pixels are found on the cup or the achievements button itself must be inactive. The
  // page is not reset between calls, so each state starts from what the one before left and the
  // order of the calls below matters.
  auto etat = [&](const char* nom, bool avecCoupe, const std::function<void()>& prepare) {
    SCOPED_TRACE(nom);
    prepare();
    const engine::Image img = photo("menu10", nom);
    if (avecCoupe) {
      EXPECT_GT(coupe(img), 20);
    } else {
      EXPECT_FALSE(page.Uis[UiMenu10::kReussites]->activeSelf());
    }
  };

  etat("deconnecte", false, [] {});
  etat("infos", false, [&] { page.Clic(2); });
  page.Clic(1);
  // The script is set before the click that sends the sign-in request, and the default is put back
  // before the next click, which has to succeed for the signed-in states that follow.
  j.service.SetScript(Request::SignIn, {1, true});
  etat("connexion_echouee", false, [&] { page.Clic(3); });
  j.te.RunSeconds(5.5);
  j.service.SetScript(Request::SignIn, {});
  page.Clic(3);
  ASSERT_TRUE(j.te.RunUntil([] { return UiMenu10::lastEtats == UiMenu10::CanSave; }, 60));
  j.te.RunSeconds(1);
  // Writes both levels straight into the statics instead of playing or posting. With 5 here, an
  // online level of 3 gives the posting picture, 12 the loading one and 5 the synchronised one.
  auto niveaux = [](int enLigne, int local) {
    UiMenu10::MenuNiv = enLigne;
    game::Progression::Niveau = local;
  };
  etat("connecte", false, [&] { niveaux(-2, 1); });
  etat("poster", true, [&] { niveaux(3, 5); });
  etat("charger", true, [&] { niveaux(12, 5); });
  etat("synchro", true, [&] { niveaux(5, 5); });
  etat("post_echoue", true, [&] { UiMenu10::etat = UiMenu10::PostFailed; });
  j.te.RunSeconds(2.5);
  page.Clic(3);
  j.te.Step(2);
  // A sign-in that is never answered keeps the page in its connecting state long enough for the
  // picture. It comes last because no later step needs the service.
  j.service.SetScript(Request::SignIn, {engine::LocalGamesService::kNever, false});
  etat("connexion", false, [&] { page.Clic(3); });

  menu->AfficheMenu(11);
  photo("menu11", "choix");
  menu->AfficheMenu(2);
  photo("menu2", "joueurs");
}

// The test framework accepts only letters, digits and underscores in these names, and each must be
// unique: {720, 1280, 2} gives "720x1280Th".
std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         (std::get<2>(v.param) ? "Th" : "Fr");
}

INSTANTIATE_TEST_SUITE_P(Vues, MenuSocialPictureTest,
                         ::testing::Values(Vue{1280, 720, 0}, Vue{1280, 720, 2}, Vue{720, 1280, 0}, Vue{720, 1280, 2}),
                         NomDeVue);

}  // namespace
}  // namespace app
