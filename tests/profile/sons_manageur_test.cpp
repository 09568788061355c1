/*
 * Calls the sound manager one operation at a time and checks which channel, clip and volume come
 * out. Effects, impacts and rolls compete for a first channel, and some move to a second when it
 * is busy, so tests stop or fill the first channel on purpose before a call. Volumes that follow a
 * speed or a tween change only as the engine steps, and 30 steps make one second of game time.
 * Clips are compared by reference, against the lists held by the manager itself.
 */
#include "profile/sons_manageur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/ease.h"
#include "sons_fixture.h"

namespace game_test {
namespace {

using game::Progression;
using game::SonsManageur;

// Every ordered comparison with NaN is false, so a guard that merely rejects speeds below 1 would
// let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Pointers to members trip GCC 12's sanitizer here; the cases name their
// operation with a plain function instead.
using Op = void (*)(SonsManageur&);

TEST_F(SonsTest, EffectsAtAFixedVolumeTakeTheFirstChannel) {
  const struct {
    const char* what;
    Op op;
    const engine::ClipRef& clip;
    float volume;
  } cases[] = {{"coin", [](SonsManageur& s) { s.PlayCoin(); }, sons.CoinClip, 0.9f},
               {"zoom in", [](SonsManageur& s) { s.PlayZoomIn(); }, sons.ZoomInClip, 0.6f},
               {"zoom out", [](SonsManageur& s) { s.PlayZoomOut(); }, sons.ZoomOutClip, 0.6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Frees the channel and gives it a volume none of the operations uses, so the expected volume
    // can only come from the call under test.
    first().Stop();
    first().SetVolume(0.1f);
    c.op(sons);
    EXPECT_TRUE(first().playing());
    EXPECT_EQ(first().clip(), c.clip);
    EXPECT_FLOAT_EQ(first().volume(), c.volume);
    EXPECT_FALSE(second().playing());
  }
}

TEST_F(SonsTest, OtherEffectsPlayOnTheirOwnChannelAtTheTemplateVolume) {
  const struct {
    const char* what;
    Op op;
    const engine::Ref<game::SourceAudio>& source;
  } cases[] = {{"click", [](SonsManageur& s) { s.PlayClick(); }, sons.ClickSource},
               {"cling", [](SonsManageur& s) { s.PlayCling(); }, sons.ClingSource},
               {"pouet", [](SonsManageur& s) { s.PlayPouet(); }, sons.PouetSource},
               {"ding-dong", [](SonsManageur& s) { s.PlayDingDong(); }, sons.DingDongSource},
               {"sifflet", [](SonsManageur& s) { s.PlaySifflet(); }, sons.SiffletSource},
               {"new room", [](SonsManageur& s) { s.PlaySonClient(); }, sons.SonClientSource}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::AudioChannel& ch = Ch(c.source);
    // An arbitrary volume that must survive the call: these operations start their channel without
    // writing its volume.
    ch.SetVolume(0.37f);
    c.op(sons);
    EXPECT_TRUE(ch.playing());
    EXPECT_FLOAT_EQ(ch.volume(), 0.37f);
  }
  // The click and the chime got their clips at creation.
  EXPECT_EQ(Ch(sons.ClickSource).clip(), sons.ClickClip);
  EXPECT_EQ(Ch(sons.ClingSource).clip(), sons.ClingClip);
  EXPECT_FALSE(first().playing());
}

TEST_F(SonsTest, SwooshIsCappedAndDroppedWhileTheFirstChannelPlays) {
  // 0.1 comes out as 0.2, 0.5 is held at the cap of 0.35, and a negative input ends at 0 instead
  // of a negative volume.
  const struct {
    float vol, volume;
  } cases[] = {{0.1f, 0.2f}, {0.5f, 0.35f}, {-1.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vol);
    first().Stop();
    sons.PlaySwoosh(c.vol);
    EXPECT_TRUE(first().playing());
    EXPECT_EQ(first().clip(), sons.SwooshClip);
    EXPECT_FLOAT_EQ(first().volume(), c.volume);
  }

  first().Stop();
  // The coin occupies the first channel. The swoosh is then lost altogether: it neither replaces
  // the coin nor moves to the second channel, unlike an impact.
  sons.PlayCoin();
  sons.PlaySwoosh(0.1f);
  EXPECT_EQ(first().clip(), sons.CoinClip);
  EXPECT_FLOAT_EQ(first().volume(), 0.9f);
  EXPECT_FALSE(second().playing());
}

TEST_F(SonsTest, ImpactVolumeFollowsTheSpeed) {
  // Below 1 nothing plays and nothing is logged. The other rows agree with a speed held between 2
  // and 15, then divided by 5 and capped at 1: 1 gives 2 / 5 = 0.4, 3 gives 0.6, and 40 gives 15 /
  // 5, which becomes 1.
  const struct {
    float vitesse;
    bool plays;
    float volume;
    const char* line;
  } cases[] = {{0.99f, false, 0, nullptr},
               {kNaN, false, 0, nullptr},
               {1.0f, true, 0.4f, "PlayCarreau 2"},
               {3.0f, true, 0.6f, "PlayCarreau 3"},
               {40.0f, true, 1.0f, "PlayCarreau 15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vitesse);
    first().Stop();
    first().SetVolume(0.1f);
    // Cleared for each case, so that the count of 0 below is not spoiled by the lines of earlier
    // impacts.
    log.Clear();
    sons.PlayCarreau(c.vitesse);
    EXPECT_EQ(first().playing(), c.plays);
    if (!c.plays) {
      EXPECT_FLOAT_EQ(first().volume(), 0.1f);
      EXPECT_EQ(log.Count("PlayCarreau"), 0);
      continue;
    }
    EXPECT_FLOAT_EQ(first().volume(), c.volume);
    // The index is read after the call and names the clip just played, so this holds wherever the
    // rotation stands.
    EXPECT_EQ(first().clip(), sons.CarreauClip[static_cast<std::size_t>(sons.CarreauClipIndex)]);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

TEST_F(SonsTest, AnImpactWhileTheFirstChannelPlaysGoesToTheSecond) {
  sons.PlayCoin();
  sons.PlayCarreau(3);
  EXPECT_EQ(first().clip(), sons.CoinClip);
  EXPECT_FLOAT_EQ(first().volume(), 0.9f);
  EXPECT_TRUE(second().playing());
  // Element 1, not 0: the counter starts at 0 and moves on before the clip is chosen.
  EXPECT_EQ(second().clip(), sons.CarreauClip[1]);
  EXPECT_FLOAT_EQ(second().volume(), 0.6f);
}

TEST_F(SonsTest, ListsPlayInRotationFromElementOne) {
  engine::AudioChannel& clang = Ch(sons.ClangSource);
  sons.ClangIndex = 0;
  // The counter advances first and plays second. From 0 with three clips it gives 1, 2, then wraps
  // to 0 and gives 1 again.
  for (std::size_t expected : {1u, 2u, 0u, 1u}) {
    sons.PlayClang();
    EXPECT_EQ(clang.clip(), sons.Clang[expected]);
    EXPECT_TRUE(clang.playing());
  }
  EXPECT_EQ(log.Count("Playclang"), 4);

  // A counter past the end of the list starts it again.
  sons.ClangIndex = 9;
  sons.PlayClang();
  EXPECT_EQ(clang.clip(), sons.Clang[0]);

  // A one-clip list always plays its clip.
  sons.Clang.resize(1);
  // With a single clip the advance wraps at once, so the counter stays at 0 through both calls.
  sons.ClangIndex = 0;
  sons.PlayClang();
  sons.PlayClang();
  EXPECT_EQ(clang.clip(), sons.Clang[0]);
  EXPECT_EQ(sons.ClangIndex, 0);
}

TEST_F(SonsTest, MeneCommentariesRotateAtTheVoiceGauge) {
  engine::AudioChannel& com = Ch(sons.CommentairesSource);
  Progression::JaugeVoix = 0.6f;
  sons.CommentaireBonIndex = 0;
  sons.CommentaireBon();
  EXPECT_EQ(com.clip(), sons.CommentairesBons[1]);
  EXPECT_FLOAT_EQ(com.volume(), 0.6f);
  EXPECT_TRUE(com.playing());

  // The gauge is read when a commentary starts, so the new value applies to the next one without
  // any other call.
  Progression::JaugeVoix = 0.3f;
  sons.CommentaireMauvaisindex = 4;  // the last of five
  sons.CommentaireMauvais();
  EXPECT_EQ(com.clip(), sons.CommentairesMauvais[0]);
  EXPECT_FLOAT_EQ(com.volume(), 0.3f);
}

TEST_F(SonsTest, EndOfMatchCommentaryIsOneOfTheFirstFive) {
  engine::AudioChannel& com = Ch(sons.CommentairesSource);
  const struct {
    Op op;
    const std::vector<engine::ClipRef>& list;
  } cases[] = {{[](SonsManageur& s) { s.CommentaireVictoire(); }, sons.CommentairesVictoire},
               {[](SonsManageur& s) { s.CommentaireDefaite(); }, sons.CommentairesDefaite}};
  for (const auto& c : cases) {
    // The sixth clip is what gives the test its meaning: the draw must leave it out although the
    // list holds it.
    ASSERT_EQ(c.list.size(), 6u);
    std::set<engine::ClipRef> heard;
    // If the five clips are equally likely, the chance of missing a given one in 200 draws is 0.8
    // to the power 200, about 4e-20. The set comparison fails both for a missing clip and for the
    // sixth one.
    for (int i = 0; i < 200; ++i) {
      c.op(sons);
      heard.insert(com.clip());
    }
    EXPECT_EQ(heard, std::set<engine::ClipRef>(c.list.begin(), c.list.begin() + 5));
  }
}

TEST_F(SonsTest, EmptyOrShortListsPlayNothingAndNeverFail) {
  sons.Clang.clear();
  sons.CarreauClip.clear();
  sons.Roule.clear();
  sons.CommentairesBons.clear();
  sons.CommentairesMauvais.clear();
  sons.CommentairesVictoire.resize(2);
  sons.CommentairesDefaite.clear();
  sons.CoinClip = nullptr;
  sons.SwooshClip = nullptr;
  // Counters left over from a longer list, one too high and one negative. Neither may be used as
  // an index once the lists are empty.
  sons.CommentaireBonIndex = 6;
  sons.CommentaireMauvaisindex = -3;

  sons.PlayClang();
  sons.PlayCarreau(5);
  sons.PlayCoin();
  sons.PlaySwoosh(0.2f);
  sons.PlayRoule();
  sons.StopRoule();
  sons.CommentaireBon();
  sons.CommentaireMauvais();
  sons.CommentaireDefaite();
  for (auto* ch : {&first(), &second(), &Ch(sons.ClangSource), &Ch(sons.CommentairesSource)})
    EXPECT_FALSE(ch->playing());
  EXPECT_FALSE(sons.VolumeRoule);

  // A short victory list plays when the draw falls inside it.
  std::set<engine::ClipRef> heard;
  // The draw still covers five positions while the list holds two clips, so draws of 2, 3 or 4
  // play nothing. A hundred tries are ample to hear both clips.
  for (int i = 0; i < 100; ++i) {
    // Without this stop, a clip from an earlier draw would still be playing and an empty draw
    // would look like a hit.
    Ch(sons.CommentairesSource).Stop();
    sons.CommentaireVictoire();
    if (Ch(sons.CommentairesSource).playing()) heard.insert(Ch(sons.CommentairesSource).clip());
  }
  EXPECT_EQ(heard, std::set<engine::ClipRef>(sons.CommentairesVictoire.begin(), sons.CommentairesVictoire.end()));
  // Lets the per-frame update run too with the emptied lists and the null clips.
  te.Step(3);
}

TEST_F(SonsTest, RollPlaysOnTheFirstChannelOrElseOnTheSecondAtItsOwnVolume) {
  first().SetVolume(0.2f);
  sons.PlayRoule();
  EXPECT_EQ(first().clip(), sons.Roule[1]);
  EXPECT_FLOAT_EQ(first().volume(), 0.7f);
  EXPECT_FALSE(sons.VolumeRoule) << "no object in hand, no cap";

  first().Stop();
  sons.PlayCoin();
  // The first channel is busy, so the roll goes to the second and leaves its 0.33 alone. PlayRoule
  // still writes 0.7 to the first channel, which takes the coin down from 0.9.
  second().SetVolume(0.33f);
  sons.PlayRoule();
  EXPECT_EQ(first().clip(), sons.CoinClip);
  EXPECT_FLOAT_EQ(first().volume(), 0.7f);
  EXPECT_TRUE(second().playing());
  // Both channels share one rotation: the first roll took element 1, so this one takes element 2.
  EXPECT_EQ(second().clip(), sons.Roule[2]);
  EXPECT_FLOAT_EQ(second().volume(), 0.33f);
}

TEST_F(SonsTest, InTheMenuTheRollIsTheTitleRollWithoutACap) {
  eng().scenes().Register(2, "menu", [](engine::Engine&) {});
  eng().LoadSceneNow(2);
  ASSERT_EQ(eng().Find("Sons"), &sons.object()) << "the manager survives the scene change";
  // Outside the menu this speed would lower the roll to 0.1 at the next step. Here it must have no
  // effect.
  sons.VitesseBec = [] { return std::optional<engine::Vec3>(engine::Vec3{0.1f, 0, 0}); };
  sons.PlayRoule();
  EXPECT_EQ(first().clip(), sons.RouleIntro);
  EXPECT_FLOAT_EQ(first().volume(), 0.7f);
  // The title roll is a clip of its own and does not advance the rotation.
  EXPECT_EQ(sons.RouleIndex, 0);
  te.Step(2);
  EXPECT_FALSE(sons.VolumeRoule);
  EXPECT_FLOAT_EQ(first().volume(), 0.7f);
}

TEST_F(SonsTest, RollingCapFollowsTheSpeedOfTheObjectInHandAndOnlyLowers) {
  // The callback captures this variable by reference, so assigning to it changes the speed the
  // manager sees at the next step. An empty optional stands for no object in hand.
  std::optional<engine::Vec3> bec = engine::Vec3{0.1f, 0, 0.2f};
  sons.VitesseBec = [&bec] { return bec; };
  sons.PlayRoule();
  EXPECT_TRUE(sons.VolumeRoule);
  EXPECT_FLOAT_EQ(first().volume(), 0.7f);
  // The cap is applied by the update and not by PlayRoule, hence 0.7 just above. The volume
  // becomes the length of the speed: sqrt(0.01 + 0.04), about 0.224.
  te.Step();
  EXPECT_NEAR(first().volume(), std::sqrt(0.05f), 1e-5f);

  // A length of about 1.73 is above the current volume, so nothing changes.
  bec = engine::Vec3{1, 1, 1};
  te.Step();
  EXPECT_NEAR(first().volume(), std::sqrt(0.05f), 1e-5f) << "never raised again";

  // Rolling back toward the thrower is not silence: the speed counts.
  bec = engine::Vec3{-0.1f, 0, -0.05f};
  te.Step();
  // sqrt(0.01 + 0.0025) is about 0.112, lower than 0.224, so the cap comes down again. The squares
  // drop the signs, and a backward roll counts like a forward one.
  EXPECT_NEAR(first().volume(), std::sqrt(0.0125f), 1e-5f);

  bec.reset();
  te.Step();
  EXPECT_FALSE(sons.VolumeRoule);

  // There is still no object in hand, so the new roll goes back to 0.7 and stays there while the
  // engine steps.
  first().Stop();
  sons.PlayRoule();
  te.Step(2);
  EXPECT_FLOAT_EQ(first().volume(), 0.7f) << "the next roll starts uncapped";
}

TEST_F(SonsTest, RollOnTheSecondChannelIsCappedThereAlone) {
  std::optional<engine::Vec3> bec = engine::Vec3{0, 0.1f, 0};
  sons.VitesseBec = [&bec] { return bec; };
  sons.PlayRoule();
  // The first roll still holds the first channel, so this one lands on the second. Each channel
  // has its own flag, and both follow the same speed.
  sons.PlayRoule();
  EXPECT_TRUE(sons.VolumeRoule);
  EXPECT_TRUE(sons.VolumeRoule2);
  ASSERT_TRUE(second().playing());
  te.Step();
  EXPECT_NEAR(first().volume(), 0.1f, 1e-6f);
  EXPECT_NEAR(second().volume(), 0.1f, 1e-6f);

  // Both caps end together when the object in hand goes.
  bec.reset();
  te.Step();
  EXPECT_FALSE(sons.VolumeRoule);
  EXPECT_FALSE(sons.VolumeRoule2);
}

TEST_F(SonsTest, StopRouleStopsOnlyTheFirstThreeRollsOfTheFirstChannel) {
  const struct {
    engine::ClipRef clip;
    bool stops;
  } cases[] = {{sons.Roule[0], true}, {sons.Roule[1], true}, {sons.Roule[2], true},
               {sons.Roule[3], false}, {sons.CoinClip, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip->name());
    // The clip is put on the channel directly, without PlayRoule, so each element can be tried
    // whatever the rotation would choose.
    first().SetClip(c.clip);
    first().Play();
    // A roll that would be stopped on the first channel; on the second it must keep playing.
    second().SetClip(sons.Roule[0]);
    second().Play();
    sons.StopRoule();
    EXPECT_EQ(first().playing(), !c.stops);
    EXPECT_TRUE(second().playing());
  }
}

TEST_F(SonsTest, BackgroundCommentaryStarts50sInAndIsNotRestarted) {
  engine::AudioChannel& fond = Ch(sons.CommentairesFondSource);
  Progression::JaugeVoix = 0.8f;
  sons.PlayCommentaires();
  EXPECT_TRUE(fond.playing());
  EXPECT_FLOAT_EQ(fond.position(), 50.0f);
  EXPECT_FLOAT_EQ(fond.volume(), 0.8f);

  te.Step(30);
  // A call while the commentary plays changes nothing: the position runs on from 50 to 51 s after
  // 30 steps, and the volume stays at 0.8 until VolumeVoix applies the new gauge.
  Progression::JaugeVoix = 0.3f;
  sons.PlayCommentaires();
  EXPECT_NEAR(fond.position(), 51.0f, 1e-3f);
  EXPECT_FLOAT_EQ(fond.volume(), 0.8f);

  sons.VolumeVoix();
  EXPECT_FLOAT_EQ(fond.volume(), 0.3f);
  sons.StopCommentaires();
  EXPECT_FALSE(fond.playing());

  // A clip shorter than 50 s starts at its beginning.
  fond.SetClip(Tone("short", 10));
  // The tone is 10 s long, so a start at 50 s would lie past its end.
  sons.PlayCommentaires();
  EXPECT_TRUE(fond.playing());
  EXPECT_FLOAT_EQ(fond.position(), 0.0f);
}

TEST_F(SonsTest, DuckAndRaiseTweenTheBackgroundCommentaryOverASecond) {
  engine::AudioChannel& fond = Ch(sons.CommentairesFondSource);
  constexpr float kVoix = 0.8f;
  Progression::JaugeVoix = kVoix;
  sons.PlayCommentaires();
  sons.BaisseCommentairesFond();
  EXPECT_TRUE(sons.VolumeComChange);

  // Half-way (in game time) through the in-out exponential ease.
  te.Step(15);
  // The tween starts from the channel's volume, which is the gauge itself, and its value is
  // multiplied by the gauge again before it reaches the channel. An ease of 0.5 at mid-course
  // gives 0.425, heard as 0.8 * 0.425 = 0.34.
  const float from = kVoix;
  const float value = from + (0.05f - from) * engine::ApplyEase(engine::Ease::InOutExpo, 0.5f);
  EXPECT_NEAR(fond.volume(), kVoix * value, 1e-3f);

  sons.MonteCommentairesFond();  // ignored while the duck runs
  // With the 15 steps above this makes 31, one more than the second the tween lasts, so the flag
  // has had time to clear.
  te.Step(16);
  EXPECT_FALSE(sons.VolumeComChange);
  EXPECT_NEAR(fond.volume(), kVoix * 0.05f, 1e-6f);
  // Longer than a whole tween, so a raise that had been queued instead of dropped would have shown
  // by now.
  te.RunSeconds(1.5);
  EXPECT_NEAR(fond.volume(), kVoix * 0.05f, 1e-6f) << "the ignored raise left no trace";

  // Accepted this time, since no tween is running. The target is 0.5 times the gauge, or 0.4.
  sons.MonteCommentairesFond();
  te.RunSeconds(1.1);
  EXPECT_FALSE(sons.VolumeComChange);
  EXPECT_NEAR(fond.volume(), kVoix * 0.5f, 1e-6f);
}

TEST_F(SonsTest, CicadaLevelFollowsTheMeneScoreOverTwoSeconds) {
  engine::AudioChannel& cigales = Ch(sons.CigaleSource);
  // From -3 to 3 the level is 0.5 plus 0.1 for each point: 2 gives 0.7 and -3 gives 0.2. Scores
  // beyond that range, such as 5 and -4, give silence. A voice gauge of 0 also brings the target
  // to 0, whatever the score.
  const struct {
    int score;
    float voix, cigale, level;
  } cases[] = {{3, 1, 1, 0.8f}, {-3, 1, 1, 0.2f}, {0, 1, 1, 0.5f}, {2, 0.5f, 1, 0.7f},
               {1, 1, 0.5f, 0.6f}, {3, 0, 1, 0.8f}, {5, 1, 1, 0}, {-4, 1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    Progression::JaugeVoix = c.voix;
    Progression::JaugeCigale = c.cigale;
    // Sets the volume back to the cicada gauge, so each case tweens from a known start and not
    // from the end of the last one.
    sons.PlayCigales();
    EXPECT_FLOAT_EQ(cigales.volume(), c.cigale);
    sons.ChangeNiveauCigales(c.score);
    // The tween runs from the channel's volume to the level times the voice gauge.
    const float from = c.cigale, to = c.level * c.voix;
    te.Step(30);
    // Both gauges count: the voice gauge scales the target, the cicada gauge scales the tweened
    // value. For score 1 with a cicada gauge of 0.5, the tween goes from 0.5 to 0.6, so mid-way it
    // is 0.55 and the channel has 0.275.
    EXPECT_NEAR(cigales.volume(), c.cigale * (from + (to - from) * 0.5f), 1e-3f);
    // 61 steps in all, one past the two seconds, so the final value is exact.
    te.Step(31);
    EXPECT_NEAR(cigales.volume(), c.cigale * to, 1e-6f);
  }
}

TEST_F(SonsTest, CicadaOperationsFollowTheirGauge) {
  engine::AudioChannel& cigales = Ch(sons.CigaleSource);
  Progression::JaugeCigale = 0.4f;
  sons.PlayCigales();
  EXPECT_TRUE(cigales.playing());
  EXPECT_FLOAT_EQ(cigales.volume(), 0.4f);
  te.Step(30);
  // Changing the gauge alone does not touch the channel; VolumeCigales carries it over.
  Progression::JaugeCigale = 0.9f;
  sons.VolumeCigales();
  EXPECT_FLOAT_EQ(cigales.volume(), 0.9f);
  EXPECT_NEAR(cigales.position(), 1.0f, 1e-3f) << "a volume change does not restart";
  sons.StopCigales();
  EXPECT_FALSE(cigales.playing());

  // The level change finds its channel again when it has none.
  sons.CigaleSource.reset();
  // The local reference still names the same channel, so it can show that the right one was found.
  // Score 0 gives 0.5, the voice gauge is 1 and the cicada gauge 0.9, hence 0.45, reached although
  // the channel is stopped.
  sons.ChangeNiveauCigales(0);
  ASSERT_TRUE(sons.CigaleSource);
  te.Step(61);
  EXPECT_NEAR(cigales.volume(), 0.9f * 0.5f, 1e-6f);
}

}  // namespace
}  // namespace game_test
