// The tutorial's gyroscope test, run by its dialog panel when tilt control
// is chosen before a test has passed on this device.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "tutorial/gyro_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/modeles_tuto.h"
#include "tutorial/principal_tuto.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr int kTexteTitre = 8, kTexteDisponible = 9, kTexteAllume = 10, kTexteBougez = 11;
// Both tables are indexed by the value of Resultat, so their order must follow the enum's.
constexpr int kTextesResultat[] = {12, 13, 14, 15};  // by outcome
constexpr const char* kNomsResultat[] = {"TestIndisponible()", "TestEteind()", "TestFixe()", "TestOk()"};
constexpr int kCapTexte = 2;  // font-size table entry of the test's texts
constexpr int kCadreMenu = 23;
constexpr double kDureeResultat = 2;
constexpr engine::Color kSombre{30 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1}, kBlanc{1, 1, 1, 1}, kRouge{1, 0, 0, 1};

}  // namespace

// Null when there is no canvas or the template gives nothing; the helpers built on it check before
// touching the components.
SceneObject* MessagesTuto::Widget(const char* modele, Vec2 taille, Vec2 position) {
  SceneObject* o = Can ? engine().Spawn(modele, Can.get()) : nullptr;
  if (o) game::Place(o, taille, position);
  return o;
}

SceneObject* MessagesTuto::Libelle(int texte, Vec2 taille, Vec2 position, bool ajuste) {
  SceneObject* o = Widget(ModelesTuto::kTexte, taille, position);
  // Light on the test's dark backdrop.
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) {
    t->SetText(Traductions::Texte(texte));
    t->SetColor(kBlanc);
  }
  game::Police(o, Progression::fs[kCapTexte], ajuste);
  return o;
}

SceneObject* MessagesTuto::Image(const Sprite& sprite, engine::Color couleur, Vec2 taille, Vec2 position) {
  SceneObject* o = Widget(ModelesTuto::kImage, taille, position);
  if (auto* i = o ? o->GetComponent<engine::UiImage>() : nullptr) {
    i->SetSprite(sprite);
    i->SetColor(couleur);
  }
  return o;
}

// Builds the test's widgets where the chapter menu stood, then starts it. testAffiche_ is raised
// here, ahead of GyroTuto::Test, so InputTuto stays quiet while the widgets go up; AfficheFinTest
// lowers both.
void MessagesTuto::DropTest() {
  Log::Info("Drop test");
  Affiche("");
  testAffiche_ = true;
  // A retry builds a fresh set: the one left hidden by the last test goes.
  for (const Objet& o : UiGyro)
    if (o) engine().Destroy(*o);
  UiGyro.clear();

  const Vec2 e = Ecran();
  const float W = e.x, H = e.y, l = W - 0.35f * H;
  Vec2 tailleCadre{}, placeCadre{};
  if (const Objet& c = UIMessage[kCadreMenu]) {
    tailleCadre = engine::RectTransform::Of(*c).sizeDelta();
    placeCadre = engine::RectTransform::Of(*c).anchoredPosition();
  }
  // Records a widget for hiding and later cleanup, skips a null one, and gives it back so the call
  // can be chained into a field.
  auto garde = [this](SceneObject* o) {
    if (o) UiGyro.emplace_back(o);
    return o;
  };
  garde(Image(nullptr, kSombre, tailleCadre, placeCadre));
  garde(Widget(ModelesTuto::kCadre, tailleCadre, placeCadre));
  garde(Libelle(kTexteTitre, {0.4f * W, 0.035f * H}, {0, 0.25f * H}, true));
  TextDisponible = garde(Libelle(kTexteDisponible, {l, 0.03f * H}, {0.03f * H, 0.2f * H}, true));
  TextEnabled = garde(Libelle(kTexteAllume, {l, 0.03f * H}, {0.03f * H, 0.14f * H}, true));
  // The box sits against the left end of its line: on 1080 x 1920, l is 408, so the box centred at
  // -204 ends at -146.4, where the line (centred at 57.6) begins. Both boxes start unchecked.
  ImageDisponible = garde(Image(CheckOff, kBlanc, {0.06f * H, 0.06f * H}, {-l / 2, 0.2f * H}));
  ImageEnabled = garde(Image(CheckOff, kBlanc, {0.06f * H, 0.06f * H}, {-l / 2, 0.14f * H}));
  // Not kept in UiGyro: AfficheFinTest destroys it through its own field.
  TextBougez = Libelle(kTexteBougez, {W - 0.3f * H, 0.06f * H}, {0, 0.07f * H}, true);
  ImageCible = garde(Image(Cible, kBlanc, {0.24f * H, 0.24f * H}, {0, -0.1f * H}));
  ImagePointeur = garde(Image(Point, kRouge, {0.03f * H, 0.03f * H}, {0, -0.1f * H}));
  RoutineTest();
}

void MessagesTuto::RoutineTest() {
  Test = true;
  if (PrincipalTuto* principal = Principal()) VoisinsTuto::Appelle(principal->voisins.LanceGyro);
  GyroTuto::MarcheTuto = true;
  // The qualified name is needed: a plain RoutineTest() would call this method again without end.
  // The flags above are set first, so the base's sequence finds them raised.
  MachineTestGyro::RoutineTest();
}

// The reader hands its readings to the test from the start of the wait.
void MessagesTuto::DebutAttente() { GyroTuto::Test = true; }

bool MessagesTuto::TestEnCours() const { return GyroTuto::Test; }

void MessagesTuto::SetCheck(SceneObject* image, bool on) {
  if (auto* i = image ? image->GetComponent<engine::UiImage>() : nullptr) i->SetSprite(on ? CheckOn : CheckOff);
}

// Moves from the pointer by the reading alone; the target has no pull here.
Vec2 MessagesTuto::Deplace(Vec2 pointeur, Vec2, Vec2 lecture, float k, float H) const {
  return Decale(pointeur, lecture, k, H);
}

void MessagesTuto::MontreResultat(Resultat r) {
  const auto n = static_cast<std::size_t>(r);
  Log::Info(kNomsResultat[n]);
  // The test is over: the reader stops whatever ended it.
  GyroTuto::MarcheTuto = false;
  const Vec2 e = Ecran();
  // Takes the place of the target, which AfficheFinTest removes. It is not in UiGyro, so that
  // routine has to destroy it.
  SceneObject* texte = Libelle(kTextesResultat[n], {e.x - 0.24f * e.y, 0.1f * e.y}, {0, -0.1f * e.y}, false);
  StartRoutine(AfficheFinTest(texte));
}

engine::Routine MessagesTuto::AfficheFinTest(Objet texte) {
  for (Objet* w : {&TextBougez, &ImageCible, &ImagePointeur}) {
    // Taken out of the list while the ref still names the widget; once set to null it would no
    // longer match.
    std::erase(UiGyro, *w);
    if (*w) engine().Destroy(**w);
    *w = nullptr;
  }
  co_await engine::Seconds(kDureeResultat);
  if (texte) engine().Destroy(*texte);
  AfficheTest(false);
  // The flags drop before the calls below, for a chapter may start there and needs the player's
  // input.
  GyroTuto::Test = false;
  testAffiche_ = false;
  // With TestGyroOk set, LanceSequence goes straight on; called without it, it would ask for the
  // test again.
  if (Progression::TestGyroOk)
    LanceSequence(false);
  else
    RetourInvalide();
}

void MessagesTuto::AfficheTest(bool affiche) {
  Log::Info("Affiche test ", affiche ? "True" : "False");
  for (const Objet& o : UiGyro)
    if (o) o->SetActive(false);
}

}  // namespace game
