/*
 * Runs the gyroscope test over the settings page and then restores the page. AfficheTest(true)
 * records and hides the page's widgets in UiCache, and DropTest spawns the test's own into UiGyro
 * and starts the inherited RoutineTest. SetCheck, Deplace and MontreResultat are the overrides
 * that draw the status, the pointer and the outcome. MontreResultat starts AfficheFinTest, which
 * waits and then calls AfficheTest(false) to empty UiGyro and show UiCache again.
 */
#include "menu/test_gyro_menu.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/modeles_menu.h"
#include "menu/ui_menu5.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;

namespace {
constexpr int kTexteTitre = 82, kTexteDisponible = 83, kTexteAllume = 84, kTexteBougez = 85;
// Both tables are indexed by the numeric value of Resultat, so their order must follow that enum.
constexpr int kTextesResultat[] = {88, 89, 90, 91};  // by outcome
constexpr const char* kNomsResultat[] = {"TestIndisponible()", "TestEteind()", "TestFixe()", "TestOk()"};
constexpr int kCapTexte = 1;  // font-size table entry of the test's texts
constexpr engine::Color kBlanc{1, 1, 1, 1}, kRouge{1, 0, 0, 1};
}  // namespace

UiMenu5* TestGyroMenu::Page() const { return GetComponent<UiMenu5>(); }

// Every test widget is created through here and so lands in UiGyro, the list AfficheTest(false)
// destroys. One spawned another way would stay on the page.
SceneObject* TestGyroMenu::Widget(const char* modele, Vec2 taille, Vec2 position) {
  SceneObject* o = engine().Spawn(modele, &object());
  if (!o) return nullptr;
  game::Place(o, taille, position);
  UiGyro.emplace_back(o);
  return o;
}

SceneObject* TestGyroMenu::Libelle(int texte, Vec2 taille, Vec2 position) {
  SceneObject* o = Widget(ModelesMenu::kTexte, taille, position);
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) {
    t->SetText(Traductions::Texte(texte));
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
  Police(o, Progression::fs[kCapTexte], true);
  return o;
}

SceneObject* TestGyroMenu::Image(const std::shared_ptr<const engine::Sprite>& sprite, engine::Color couleur,
                                   Vec2 taille, Vec2 position) {
  SceneObject* o = Widget(ModelesMenu::kImageNoire, taille, position);
  if (auto* i = o ? o->GetComponent<engine::UiImage>() : nullptr) {
    i->SetSprite(sprite);
    i->SetColor(couleur);
  }
  return o;
}

void TestGyroMenu::AfficheTest(bool montre) {
  if (montre) {
    // The back button whether shown or not, then what the page shows from
    // child 4 on; the frame and the title stay.
    UiCache.clear();
    engine::Transform& t = transform();
    if (t.childCount() > 1) UiCache.emplace_back(&t.GetChild(1)->object());
    // Children that are already hidden are left out, or giving the page back would show them.
    for (int i = 4; i < t.childCount(); ++i)
      if (SceneObject& o = t.GetChild(i)->object(); o.activeSelf()) UiCache.emplace_back(&o);
    for (const auto& o : UiCache)
      if (o) o->SetActive(false);
    // Comes after the children are listed: the test's widgets are spawned under the same object
    // and would otherwise be recorded and hidden with the page.
    DropTest();
    return;
  }
  // An empty list means there is nothing to show again. It is logged, and the test's widgets are
  // removed all the same.
  if (UiCache.empty()) {
    Log::Error("Retour affiche gyro");
  } else {
    for (const auto& o : UiCache)
      if (o) o->SetActive(true);
  }
  for (const auto& o : UiGyro)
    if (o) engine().Destroy(*o);
  UiGyro.clear();
}

void TestGyroMenu::DropTest() {
  UiMenu5* page = Page();
  const Vec2 e = engine().screen().size();
  const float W = e.x, H = e.y, l = W - 0.24f * H;
  // The upper band runs from 0.10 H to 0.38 H and the lower one from -0.44 H to 0.08 H, which
  // leaves a gap of 0.02 H between them.
  for (const float y : {0.24f, -0.18f}) {
    SceneObject* bande = Widget(ModelesMenu::kImageNoire, {W - 0.11f * H, (y > 0 ? 0.28f : 0.52f) * H}, {0, y * H});
    if (auto* i = bande ? bande->GetComponent<engine::UiImage>() : nullptr) i->SetType(engine::UiImage::Type::Sliced);
  }
  // The one-line labels take their height from the longer side: on a wide
  // screen they read as large as upright instead of shrinking to a sliver.
  const float ligne = 0.03f * std::max(W, H);
  // The line height is 0.03 x 1920 = 57.6 pixels at 1080 x 1920 and also at 1920 x 1080, where
  // 0.03 H would be only 32.4.
  Libelle(kTexteTitre, {W - 0.11f * H, ligne}, {0, 0.33f * H});
  TextDisponible = Libelle(kTexteDisponible, {l, ligne}, {0.03f * H, 0.24f * H});
  TextEnabled = Libelle(kTexteAllume, {l, ligne}, {0.03f * H, 0.18f * H});
  const auto off = page ? page->CheckOff : nullptr;
  ImageDisponible = Image(off, kBlanc, {0.06f * H, 0.06f * H}, {-l / 2, 0.24f * H});
  ImageEnabled = Image(off, kBlanc, {0.06f * H, 0.06f * H}, {-l / 2, 0.18f * H});
  TextBougez = Libelle(kTexteBougez, {l, 0.1f * H}, {0, 0.01f * H});
  // Target and pointer share one position, so the pointer starts at the target's centre.
  ImageCible = Image(page ? page->Cible : nullptr, kBlanc, {0.32f * H, 0.32f * H}, {0, -0.23f * H});
  ImagePointeur = Image(page ? page->Point : nullptr, kRouge, {0.04f * H, 0.04f * H}, {0, -0.23f * H});
  if (page)
    for (const int i : {int{UiMenu5::kCadre}, int{UiMenu5::kBandeTitre}, int{UiMenu5::kTitre}})
      if (SceneObject* o = page->Slot(i)) o->SetActive(true);
  // Both flags are up before the routine is called, since TestEnCours answers from Gyro::Marche.
  Test = true;
  Gyro::Marche = true;
  RoutineTest();
}

void TestGyroMenu::SetCheck(SceneObject* image, bool on) {
  UiMenu5* page = Page();
  auto* i = image ? image->GetComponent<engine::UiImage>() : nullptr;
  if (i && page) i->SetSprite(on ? page->CheckOn : page->CheckOff);
}

// The axes cross: lecture.y moves the pointer sideways and lecture.x moves it vertically. The step
// is proportional to H, so a given reading covers the same share of the height on every screen.
// The target's position is not used.
Vec2 TestGyroMenu::Deplace(Vec2 pointeur, Vec2, Vec2 lecture, float k, float H) const {
  return pointeur + Vec2{k * kGain * H * lecture.y, k * kGain * H * lecture.x};
}

void TestGyroMenu::MontreResultat(Resultat r) {
  const auto n = static_cast<std::size_t>(r);
  Log::Info(kNomsResultat[n]);
  const Vec2 e = engine().screen().size();
  const float W = e.x, H = e.y;
  SceneObject* texte = Libelle(kTextesResultat[n], {W - 0.24f * H, 0.1f * H}, {0, -0.1f * H});
  StartRoutine(AfficheFinTest(texte));
}

// The two status lines stay up during the wait, while the instruction, target and pointer go at
// once. They also leave UiGyro, so the final cleanup does not meet them again.
engine::Routine TestGyroMenu::AfficheFinTest(engine::Ref<SceneObject> texte) {
  Gyro::Marche = false;
  for (auto* w : {&TextBougez, &ImageCible, &ImagePointeur}) {
    std::erase(UiGyro, *w);
    if (*w) engine().Destroy(**w);
  }
  co_await engine::Seconds(kDureeResultat);
  // The reference is tested because the text may have been destroyed during the wait.
  if (texte) engine().Destroy(*texte);
  std::erase(UiGyro, texte);
  AfficheTest(false);
  if (UiMenu5* page = Page()) {
    page->RetourMode(false);
    page->SetMode();
  }
}

}  // namespace game
