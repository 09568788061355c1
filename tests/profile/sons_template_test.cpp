/*
 * Exercises the "Sons" template and the SonsManageur it creates: its sources and clips, the
 * settings it applies on creation, and its behaviour with no audio system. The template is
 * registered before an object named "Sons" is requested, and the manager component is then taken
 * from that object. Stored settings are read during creation, so a test writes them first and
 * spawns afterwards. Language changes travel another way: through the store, then Traductions,
 * then one engine step. The last test builds its own engine instead of using the fixture.
 */
#include "profile/sons_template.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

#include "engine/audio/sound_bank.h"
#include "sons_fixture.h"

namespace game_test {
namespace {

using game::Progression;
using game::SonsManageur;

TEST_F(SonsFixture, TheRealTemplateMakesAPersistentManagerWithEveryChannelAndClip) {
  game::SonsTemplate::Register(eng());
  engine::SceneObject* root = game::PersistentObjects::FindOrSpawn(eng(), "Sons");
  ASSERT_NE(root, nullptr);
  SonsManageur& sons = *root->GetComponent<SonsManageur>();
  const engine::SoundBank& bank = *eng().GetSystem<engine::AudioSystem>()->bank();
  EXPECT_EQ(bank.language(), "fr");

  // Addresses of the members, so the loop looks at the manager's own handles and copies none of
  // them.
  for (const auto* source : {&sons.BruitageSource, &sons.Bruitage2Source, &sons.CommentairesSource,
                             &sons.CommentairesFondSource, &sons.CigaleSource, &sons.ClickSource,
                             &sons.ClingSource, &sons.ClangSource, &sons.PouetSource, &sons.DingDongSource,
                             &sons.SiffletSource, &sons.SonClientSource})
    EXPECT_TRUE(*source);
  EXPECT_EQ(sons.ClickSource->channel().clip(), bank.click());
  EXPECT_EQ(sons.ClingSource->channel().clip(), bank.cling());
  EXPECT_EQ(sons.SonClientSource->channel().clip(), bank.newRoom());
  engine::AudioChannel& fond = sons.CommentairesFondSource->channel();
  EXPECT_TRUE(fond.loop());
  EXPECT_GT(fond.clip()->length(), 50.0f);
  EXPECT_TRUE(sons.CigaleSource->channel().loop());
  // Lower bounds leave room for more clips without touching the test. CommentairesBons need only
  // be non-empty, because its first entry is read further down.
  EXPECT_GE(sons.Roule.size(), 3u);
  EXPECT_GE(sons.CommentairesVictoire.size(), 5u);
  EXPECT_GE(sons.CommentairesDefaite.size(), 5u);
  EXPECT_FALSE(sons.CommentairesBons.empty());
  EXPECT_EQ(sons.CoinClip, bank.coin());

  // The whole profile was read, and the start-up keys stored.
  EXPECT_TRUE(store().HasKey("rs"));
  EXPECT_TRUE(store().HasKey("JaugeVoix"));
  // The table for the renderer's 720 x 1280 screen.
  EXPECT_EQ(Progression::fs, (std::array<int, 6>{45, 42, 40, 35, 45, 30}));

  // The builder of scene 3 creates nothing, so a "Sons" found after the load must have survived
  // it. Comparing with root also rules out a second object spawned under the same name.
  eng().scenes().Register(3, "jeuSolo", [](engine::Engine&) {});
  eng().LoadSceneNow(3);
  EXPECT_EQ(eng().Find("Sons"), root);

  // A new text language is spoken from the next frame on.
  const engine::ClipRef bonFr = sons.CommentairesBons[0];
  // bonFr above is a copy, so it still holds the French clip once the list has been refilled. The
  // store is written first, SetTextes runs next, and the step gives the manager a frame in which
  // to notice the change.
  ASSERT_TRUE(store().SetInt("lang", 1));
  game::Traductions::SetTextes(store(), "jeuSolo");
  te.Step();
  EXPECT_EQ(bank.language(), "en");
  ASSERT_FALSE(sons.CommentairesBons.empty());
  EXPECT_NE(sons.CommentairesBons[0], bonFr);
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));
}

TEST_F(SonsFixture, CreationAppliesTheStoredRenderScaleWithinItsRange) {
  // Two rules meet here. Positive values are brought into 0.1 to 1.0, so 0.05 becomes 0.1 and 3.0
  // becomes 1.0. Zero, negative values and NaN count as no usable setting and give the full 1.0,
  // not the lower bound.
  const struct {
    float stored, applied;
  } cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {0.05f, 0.1f}, {3.0f, 1.0f},
               {0.0f, 1.0f}, {-2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(store().SetFloat("rs", c.stored));
    // 0.3 is none of the expected results, so a creation that left the renderer alone would fail
    // in every case.
    renderer().SetRenderScale(0.3f);
    SonsManageur& sons = Spawn();
    EXPECT_FLOAT_EQ(renderer().renderScale(), c.applied);
    eng().DestroyImmediate(sons.object());
  }
}

TEST_F(SonsFixture, CreationStartsTheCommentaryCountersAtRandom) {
  std::set<int> bons, mauvais;
  // With even, independent draws, a given one of seven values is missing from 60 with chance
  // (6/7)^60, about 1 in 10,000, so the exact sets below are a stable expectation.
  for (int i = 0; i < 60; ++i) {
    SonsManageur& sons = Spawn();
    bons.insert(sons.CommentaireBonIndex);
    mauvais.insert(sons.CommentaireMauvaisindex);
    EXPECT_EQ(sons.ClangIndex, 0);
    EXPECT_EQ(sons.CarreauClipIndex, 0);
    EXPECT_EQ(sons.RouleIndex, 0);
    eng().DestroyImmediate(sons.object());
  }
  // Equality of sets checks both directions: no start index lies outside 0 to 6, and each one in
  // that range does occur.
  EXPECT_EQ(bons, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(mauvais, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(SonsWithoutAudio, EveryOperationPlaysNothingAndTheAbsenceIsSaidOnce) {
  testing_support::TestEngine te;
  // The capture must exist before the spawn, since the message about the absent audio system is
  // logged during creation.
  testing_support::LogCapture log;
  game::SonsTemplate::Register(te.engine());
  engine::SceneObject* root = te->Spawn("Sons");
  ASSERT_NE(root, nullptr);
  SonsManageur& sons = *root->GetComponent<SonsManageur>();
  EXPECT_EQ(log.Count("No audio system"), 1);
  EXPECT_FALSE(sons.BruitageSource);

  // Returns a filled optional, so code that asks for this vector gets a value instead of stopping
  // at an empty one.
  sons.VitesseBec = [] { return std::optional<engine::Vec3>(engine::Vec3{1, 0, 0}); };
  sons.PlayClick();
  sons.PlayCling();
  sons.PlayClang();
  sons.PlayPouet();
  sons.PlayDingDong();
  sons.PlaySifflet();
  sons.PlaySonClient();
  sons.PlayCoin();
  sons.PlayZoomIn();
  sons.PlayZoomOut();
  sons.PlaySwoosh(0.3f);
  sons.PlayRoule();
  sons.StopRoule();
  sons.PlayCarreau(5);
  sons.PlayCigales();
  sons.VolumeCigales();
  sons.ChangeNiveauCigales(2);
  sons.StopCigales();
  sons.PlayCommentaires();
  sons.VolumeVoix();
  sons.BaisseCommentairesFond();
  sons.MonteCommentairesFond();
  sons.StopCommentaires();
  sons.CommentaireBon();
  sons.CommentaireMauvais();
  sons.CommentaireVictoire();
  sons.CommentaireDefaite();
  // The frames run after all the calls, so per-frame work they may have started also meets the
  // missing sources. The count of 1 below then shows that neither calls nor frames repeat the
  // message from creation.
  te.Step(3);
  EXPECT_FALSE(sons.VolumeComChange);
  EXPECT_FALSE(sons.VolumeRoule);
  EXPECT_EQ(log.Count("No audio system"), 1);
}

}  // namespace
}  // namespace game_test
