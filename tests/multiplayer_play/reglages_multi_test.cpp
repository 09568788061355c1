// The multiplayer pause menu's settings played with clicks on its real
// widgets on a phone, and its gyroscope test fed scripted attitudes: the
// settings stored and heard at once, the control choice, each outcome of
// the test with the match still running, a message drawn over the test, and
// damaged stored volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/platform_identity.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_cam_cible.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/gyro.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "support/multiplayer/seating_fixture.h"
#include "support/play/telephone_scripte.h"

namespace game_test {
namespace {

using engine::Vec2;
using game::AfficheMessage;
using game::Progression;
using A = AfficheMessage;
using T = AfficheMessage::Types;

constexpr int kCigales = 3, kVoix = 5, kVibrations = 7, kMode = 8;

class ReglagesMultiTest : public SeatingFixture {
 protected:
  ReglagesMultiTest() {
    engine::InputOptions options;
    options.readDevices = false;
    eng().AddSystem<engine::Input>(options).SetScript(script);
    device.identity().Set(engine::Platform::Android);
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    A::TestGyro = false;
    game::Gyro::Marche = false;
  }
  ~ReglagesMultiTest() override {
    Progression::UseGyro = Progression::TestGyroOk = false;
    game::Gyro::Marche = false;
  }

  // A phone held with its top tilted by `tangage` degrees.
  void Tenu(float tangage, int frames = 1) {
    engine::InputFrame f;
    f.attitude = AttitudeTelephone(tangage);
    for (int i = 0; i < frames; ++i) {
      script->Push(f);
      te.Step();
    }
  }
  engine::Gyroscope& Appareil() { return eng().GetSystem<engine::Input>()->gyro(); }

  // A doubles match of two people on this device, paused once its first
  // jack is in hand.
  void EnPause() {
    Assoit({1, -1}, 0);
    Charge();
    Commence();
    ASSERT_TRUE(Clique(controleur().mj->BoutonPause.get()));
    ASSERT_EQ(a().Etat(), T::Pause);
  }

  A& a() { return *controleur().am; }
  SceneObject* W(A::Element e) { return a().UIMessage[static_cast<std::size_t>(e)].get(); }
  SceneObject* P(int i) { return game::Enfant(W(A::PauseBase), i); }
  static bool Visible(const SceneObject* o) { return o && o->activeInHierarchy(); }
  static std::string Texte(const SceneObject* o) { return o->GetComponent<engine::Text>()->text(); }
  static const engine::Sprite* Image(const SceneObject* o) { return o->GetComponent<engine::UiImage>()->sprite().get(); }
  static Vec2 Position(SceneObject* o) { return engine::RectTransform::Of(*o).anchoredPosition(); }
  std::string Mode() { return Texte(game::Enfant(P(kMode), 0)); }
  std::string Retour() { return a().retour ? Texte(a().retour.get()) : std::string(); }
  bool CameraGyro() { return eng().Find("CameraCible")->GetComponent<game::MCamCible>()->useGyro; }
  game::PlayMain& Demo() { return *a().GetComponent<game::PlayMain>(); }

  // A press and release of the mouse at `at` on the screen, or at a
  // fraction across the widget, to whatever is drawn on top there.
  void Presse(Vec2 at) {
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, at);
    events.PointerUp(engine::EventSystem::kMouse, at);
    te.Step();
  }
  bool Clique(SceneObject* o, float travers = 0.5f) {
    te.Step();
    if (!Visible(o)) return false;
    const engine::Rect r = engine::RectTransform::Of(*o).worldRect();
    Presse({r.x + r.width * travers, r.center().y});
    return true;
  }

  // The pause menu's thirteen children as shown.
  void ExpectMenuPause() {
    EXPECT_EQ(a().Etat(), T::Pause);
    for (int i = 0; i < A::kEnfantsPause; ++i) EXPECT_TRUE(Visible(P(i))) << "pause child " << i;
    EXPECT_FALSE(Visible(a().ButTactile.get()));
    EXPECT_FALSE(A::TestGyro);
  }

  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
};

// Each slider stores its value and sets its channel's volume at once; the
// box flips; a new engine on the same data folder reads all three back.
TEST_F(ReglagesMultiTest, TheSlidersAndTheBoxAreStoredAndHeardAtOnce) {
  store().SetInt("Vibr", 1);
  EnPause();
  EXPECT_EQ(Image(P(kVibrations)), a().checkOn.get());
  game::SonsManageur& sons = *MultiManager::SonsActifs();
  ASSERT_TRUE(Clique(P(kCigales), 0.25f));
  ASSERT_TRUE(Clique(P(kVoix), 0.75f));
  const float cigales = Progression::JaugeCigale, voix = Progression::JaugeVoix;
  EXPECT_NEAR(cigales, 0.25f, 0.05f);
  EXPECT_NEAR(voix, 0.75f, 0.05f);
  EXPECT_FLOAT_EQ(store().GetFloat("JaugeCigale"), cigales);
  EXPECT_FLOAT_EQ(store().GetFloat("JaugeVoix"), voix);
  EXPECT_FLOAT_EQ(sons.CigaleSource->channel().volume(), cigales);
  EXPECT_FLOAT_EQ(sons.CommentairesFondSource->channel().volume(), voix);
  for (const bool vibre : {false, true, false}) {
    ASSERT_TRUE(Clique(P(kVibrations)));
    EXPECT_EQ(store().GetInt("Vibr"), vibre ? 1 : 0);
    EXPECT_EQ(Image(P(kVibrations)), (vibre ? a().checkOn : a().checkOff).get());
  }
  ExpectMenuPause();

  Progression::JaugeCigale = Progression::JaugeVoix = 0.5f;
  Progression::Vibrations = true;
  {
    testing_support::TestEngine autre;
    autre->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
    Progression::Load();
    EXPECT_FLOAT_EQ(Progression::JaugeCigale, cigales);
    EXPECT_FLOAT_EQ(Progression::JaugeVoix, voix);
    EXPECT_FALSE(Progression::Vibrations);
  }
  Progression::UseStore(&store());
}

// A damaged stored volume is read within 0..1 with a warning: the slider
// shows what the channel plays.
TEST_F(ReglagesMultiTest, ADamagedStoredVolumeShowsAndPlaysWithinRange) {
  const struct {
    const char* cas;
    std::function<void(engine::SettingsStore&, const char*)> stocke;
  } kCas[] = {
      {"above 1", [](engine::SettingsStore& s, const char* k) { s.SetFloat(k, 3.5f); }},
      {"negative", [](engine::SettingsStore& s, const char* k) { s.SetFloat(k, -0.4f); }},
      {"not a number",
       [](engine::SettingsStore& s, const char* k) { s.SetFloat(k, std::numeric_limits<float>::quiet_NaN()); }},
      {"a text", [](engine::SettingsStore& s, const char* k) { s.SetString(k, "fort"); }},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.cas);
    c.stocke(store(), "JaugeCigale");
    c.stocke(store(), "JaugeVoix");
    log.Clear();
    Progression::Load();
    EnPause();
    EXPECT_GE(log.Count("read as absent"), 2);
    EXPECT_TRUE(log.Contains("\"JaugeCigale\""));
    EXPECT_TRUE(log.Contains("\"JaugeVoix\""));
    game::SonsManageur& sons = *MultiManager::SonsActifs();
    const float montre = P(kCigales)->GetComponent<engine::Slider>()->value();
    EXPECT_GE(montre, 0);
    EXPECT_LE(montre, 1);
    EXPECT_FLOAT_EQ(montre, Progression::JaugeCigale);
    EXPECT_FLOAT_EQ(P(kVoix)->GetComponent<engine::Slider>()->value(), Progression::JaugeVoix);
    sons.VolumeCigales();
    EXPECT_FLOAT_EQ(sons.CigaleSource->channel().volume(), montre);
  }
}

// The mode button opens the choice with both demonstrations running and
// the current mode ticked; touch, and tilt once a test has passed, switch at
// once, back on the pause menu, the aiming camera told.
TEST_F(ReglagesMultiTest, TheControlChoiceSwitchesAtOnceOnceTheTestHasPassed) {
  store().SetInt("testGyro", 1);
  Progression::Load();
  EnPause();
  EXPECT_EQ(Mode(), "Tactile");
  for (const bool gyro : {true, false, true}) {
    SCOPED_TRACE(gyro ? "tilt" : "touch");
    ASSERT_TRUE(Clique(P(kMode)));
    EXPECT_EQ(a().Etat(), T::ChoixGyroTactile);
    EXPECT_TRUE(A::Pause);
    EXPECT_TRUE(log.Contains("RetourMode"));
    for (int i = 0; i < A::kEnfantsPause; ++i) EXPECT_FALSE(Visible(P(i))) << "pause child " << i;
    for (SceneObject* o : {W(A::FondGyro), W(A::CadreGyro), a().ButTactile.get(), a().ButGyro.get()})
      EXPECT_TRUE(Visible(o)) << o->name();
    EXPECT_FALSE(Visible(a().ImageCible.get()));
    EXPECT_TRUE(Demo().afficheTactile);
    EXPECT_TRUE(Demo().afficheGyro);
    EXPECT_EQ(Image(game::Enfant(a().ButGyro, 2)), (Progression::UseGyro ? a().checkOn : a().checkOff).get());
    EXPECT_EQ(Image(game::Enfant(a().ButTactile, 2)), (Progression::UseGyro ? a().checkOff : a().checkOn).get());
    ASSERT_TRUE(Clique(gyro ? a().ButGyro.get() : a().ButTactile.get()));
    ExpectMenuPause();
    EXPECT_FALSE(Demo().afficheTactile || Demo().afficheGyro);
    EXPECT_EQ(store().GetInt("useGyro"), gyro ? 1 : 0);
    EXPECT_EQ(store().GetInt("testGyro"), 1);
    EXPECT_EQ(CameraGyro(), gyro);
    EXPECT_EQ(Mode(), gyro ? "Gyroscope" : "Tactile");
    EXPECT_FALSE(log.Contains("AfficheTest True"));
  }
}

// Each outcome: its text for 2 s of game time, what it stores, the pause
// menu back with the stored mode; the match ran on meanwhile.
TEST_F(ReglagesMultiTest, EachOutcomeOfTheTestShowsForTwoSecondsThenThePauseMenu) {
  const struct {
    const char* cas;
    Capteur appareil;
    const char* nom;
    const char* texte;
    bool ok;
  } kCas[] = {
      {"no gyroscope", Capteur::Aucun, "TestIndisponible()", "Aucun gyroscope trouvé", false},
      {"a gyroscope that stays off", Capteur::Eteint, "TestEteind()", "Allumez votre gyroscope", false},
      {"held still", Capteur::Immobile, "TestFixe()", "Aucun mouvement", false},
      {"moved", Capteur::Bouge, "TestOk()", "Tout fonctionne", true},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.cas);
    store().SetInt("useGyro", 0);
    store().SetInt("testGyro", 0);
    Progression::Load();
    log.Clear();
    if (c.appareil != Capteur::Aucun) Tenu(0);
    Appareil().SetScriptedOff(c.appareil == Capteur::Eteint);
    EnPause();
    ASSERT_TRUE(Clique(P(kMode)));
    ASSERT_TRUE(Clique(a().ButGyro.get()));
    EXPECT_TRUE(log.Contains("AfficheTest True"));
    EXPECT_EQ(a().Etat(), T::TestGyro);
    EXPECT_TRUE(A::TestGyro);
    EXPECT_FALSE(Visible(a().ButGyro.get()));
    for (SceneObject* o : {a().TitreTest.get(), a().TextDisponible.get(), a().ImageDisponible.get(),
                           a().TextEnabled.get(), a().ImageEnabled.get(), a().TextBougez.get(),
                           a().ImageCible.get(), a().ImagePointeur.get()})
      EXPECT_TRUE(Visible(o)) << o->name();
    EXPECT_EQ(Image(a().ImageDisponible.get()), (c.appareil == Capteur::Aucun ? a().checkOff : a().checkOn).get());
    const bool attend = c.appareil == Capteur::Immobile || c.appareil == Capteur::Bouge;
    EXPECT_EQ(Image(a().ImageEnabled.get()), (attend ? a().checkOn : a().checkOff).get());
    const double debut = eng().time().time;
    if (attend) {
      EXPECT_TRUE(log.Contains("WaitMove()"));
      EXPECT_TRUE(game::Gyro::Marche);
      for (int i = 0; i < 80; ++i) Tenu(c.appareil == Capteur::Bouge && i > 2 ? static_cast<float>(i) * 0.2f : 0);
      EXPECT_EQ(Retour(), "") << "the wait runs 3 s";
      ASSERT_TRUE(te.RunUntil([&] { return !Retour().empty(); }, 12));
    }
    EXPECT_TRUE(log.Contains(c.nom));
    EXPECT_TRUE(log.Contains("AfficheFinTest()"));
    EXPECT_EQ(Retour(), c.texte);
    EXPECT_FALSE(game::Gyro::Marche);
    EXPECT_EQ(store().GetInt("useGyro"), c.ok ? 1 : 0);
    EXPECT_EQ(store().GetInt("testGyro"), c.ok ? 1 : 0);
    EXPECT_FALSE(Visible(a().ImageCible.get()) && attend) << "the result hides the target";
    const float H = eng().screen().size().y, L = eng().screen().size().x;
    const Vec2 boite = engine::RectTransform::Of(*a().retour).sizeDelta();
    EXPECT_EQ(boite, c.ok ? Vec2(0.22f * H, 0.1f * H) : Vec2(L - 0.24f * H, 0.1f * H));
    te.RunSeconds(1.9);
    EXPECT_EQ(Retour(), c.texte);
    te.RunSeconds(0.2);
    EXPECT_EQ(Retour(), "");
    ExpectMenuPause();
    EXPECT_EQ(Mode(), c.ok ? "Gyroscope" : "Tactile");
    EXPECT_EQ(CameraGyro(), c.ok);
    EXPECT_EQ(eng().time().timeScale, 1);
    EXPECT_GT(eng().time().time - debut, 2.0) << "game time ran through the pause";
  }
}

// A passed test is not run again: the tilt choice takes effect at once.
TEST_F(ReglagesMultiTest, APassedTestSkipsTheNextOne) {
  Tenu(0);
  EnPause();
  ASSERT_TRUE(Clique(P(kMode)));
  ASSERT_TRUE(Clique(a().ButGyro.get()));
  for (int i = 0; i < 10; ++i) Tenu(static_cast<float>(i));
  ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::Pause; }, 240));
  ASSERT_TRUE(Progression::TestGyroOk);
  log.Clear();
  ASSERT_TRUE(Clique(P(kMode)));
  ASSERT_TRUE(Clique(a().ButGyro.get()));
  ExpectMenuPause();
  EXPECT_FALSE(log.Contains("AfficheTest"));
  EXPECT_TRUE(CameraGyro());
}

// The first reading only sets the reference; the pointer then stays within
// 0.07 H of the target on both axes however far the phone turns.
TEST_F(ReglagesMultiTest, ThePointerStartsStillAndStaysByTheTarget) {
  Tenu(0);
  EnPause();
  ASSERT_TRUE(Clique(P(kMode)));
  ASSERT_TRUE(Clique(a().ButGyro.get()));
  const float H = eng().screen().size().y;
  const Vec2 cible = Position(a().ImageCible.get());
  EXPECT_EQ(cible, Vec2(0, -0.16f * H));
  // The click's frame brought the first reading: the reference, nothing moved.
  EXPECT_NE(a().StartTest, game::MachineTestGyro::kPasEchantillon);
  EXPECT_EQ(Position(a().ImagePointeur.get()), cible);
  Tenu(0, 3);  // held still: readings equal to the first
  EXPECT_EQ(Position(a().ImagePointeur.get()), cible);
  EXPECT_TRUE(game::MachineTestGyro::Test);
  for (int i = 0; i < 40; ++i) {
    Tenu(static_cast<float>(i % 6) * 35 - 90);
    const Vec2 p = Position(a().ImagePointeur.get());
    ASSERT_LE(std::abs(p.x - cible.x), 0.07f * H + 1e-3f);
    ASSERT_LE(std::abs(p.y - cible.y), 0.07f * H + 1e-3f);
  }
  EXPECT_FALSE(game::MachineTestGyro::Test);
  EXPECT_NE(Position(a().ImagePointeur.get()), cible);
}

// The client's off-side message is held back only by states 0, 5 and 16:
// it replaces the running test, whose routines still end on the pause menu.
TEST_F(ReglagesMultiTest, AMessageOverTheTestLeavesNoFlagOnceItEnds) {
  Tenu(0);
  EnPause();
  ASSERT_TRUE(Clique(P(kMode)));
  ASSERT_TRUE(Clique(a().ButGyro.get()));
  ASSERT_EQ(a().Etat(), T::TestGyro);
  a().AfficheBouchonHorsLimiteClient("2");
  EXPECT_EQ(a().Etat(), T::MessageBouchonHorsLimiteClient);
  EXPECT_FALSE(A::TestGyro);
  EXPECT_FALSE(Visible(a().ImageCible.get()));
  Tenu(20, 30);  // the reader no longer feeds the test
  ASSERT_TRUE(te.RunUntil([&] { return !Retour().empty(); }, 200));
  EXPECT_EQ(Retour(), "Aucun mouvement");
  ASSERT_TRUE(te.RunUntil([&] { return Retour().empty(); }, 200));
  ExpectMenuPause();
  EXPECT_FALSE(A::TestGyro);
  EXPECT_FALSE(game::Gyro::Marche);
  EXPECT_FALSE(Progression::UseGyro);
}

// Each choice button's parts and the test's widgets where the layout puts
// them, in fractions of H, with the choice's check marks at layout time.
TEST_F(ReglagesMultiTest, TheLayoutPlacesTheChoiceAndTheTest) {
  store().SetInt("useGyro", 1);
  store().SetInt("testGyro", 1);
  Tenu(0);
  Progression::Load();
  EnPause();
  const float H = eng().screen().size().y;
  const struct {
    SceneObject* o;
    Vec2 taille, position;
  } kCas[] = {
      {a().TitreTest.get(), {0.2f, 0.04f}, {0, 0.25f}},
      {a().TextBougez.get(), {0.24f, 0.1f}, {0, 0.01f}},
      {a().ButTactile.get(), {0.24f, 0.25f}, {0, 0.1375f}},
      {a().ButGyro.get(), {0.24f, 0.25f}, {0, -0.1375f}},
      {game::Enfant(a().ButGyro, 0), {0.165f, 0.05f}, {0.025f, 0.095f}},
      {game::Enfant(a().ButGyro, 1), {0.22f, 0.11f}, {0, -0.02f}},
      {game::Enfant(a().ButGyro, 2), {0.05f, 0.05f}, {-0.09f, 0.095f}},
      {a().ImagePointeur.get(), {0.04f, 0.04f}, {0, -0.16f}},
      {game::Enfant(W(A::UiFavoris), 2), {0.2f, 0.06f}, {0, -0.27f}},
  };
  for (const auto& c : kCas) {
    const engine::RectTransform& r = engine::RectTransform::Of(*c.o);
    EXPECT_EQ(r.sizeDelta(), c.taille * H) << c.o->name();
    EXPECT_EQ(r.anchoredPosition(), c.position * H) << c.o->name();
  }
  EXPECT_EQ(Image(game::Enfant(a().ButGyro, 2)), a().checkOn.get());
  EXPECT_EQ(Image(game::Enfant(a().ButTactile, 2)), a().checkOff.get());
  EXPECT_EQ(Mode(), "Gyroscope");
  EXPECT_FALSE(Visible(W(A::UiFavoris)));
  EXPECT_EQ(Texte(game::Enfant(a().ButTactile, 0)), "Tactile");
  EXPECT_EQ(Texte(a().TitreTest.get()), "Test");
}

}  // namespace
}  // namespace game_test
