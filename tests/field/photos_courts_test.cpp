/*
 * Tests that game pictures drawn by an outside program are made once, kept in a cache folder and
 * drawn again when the kept file is unusable. The fixture writes a shell script as that program
 * and one plain-coloured source picture per decor. A Partie is one game over that cache, and
 * destroying it and building another plays the part of a restart. The pictures must be asked for
 * through textures() before waiting on them, since stepping frames alone starts no run. Results
 * are checked by pixel colour, by the count of runs and by log lines.
 */
#include "field/photos_courts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/texture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using game::PhotosCourts;

// A stand-in for the game's headless run: it copies the picture prepared
// for the decor asked to where the screenshot goes, and fails for a decor
// without one.
class PhotosCourtsTest : public ::testing::Test {
 protected:
  static constexpr int kTaille = 8;
  testing_support::TempDir dossier;
  // Built from dossier.path(), so dossier has to stay declared above it. Its own dossier field is
  // the cache folder inside the temporary one.
  PhotosCourts::Reglages reglages{dossier.path() / "peintre.sh", dossier.path() / "cache", kTaille};

  PhotosCourtsTest() {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before its permissions change.
    std::ofstream(reglages.programme) << "#!/bin/sh\n"
                                         "while [ $# -gt 0 ]; do\n"
                                         "  case \"$1\" in --court-picture) d=$2; shift;; --screenshot) out=$2; shift;; esac\n"
                                         "  shift\n"
                                         "done\n"
                                         "[ -f \"" + (dossier.path() / "source").string() + "$d.png\" ] || exit 3\n"
                                         "cp \"" + (dossier.path() / "source").string() + "$d.png\" \"$out\"\n";
    fs::permissions(reglages.programme, fs::perms::owner_all);
    for (int d = 0; d < PhotosCourts::kDecors; ++d) Source(d);
  }

  // Red rises and blue falls by 0.2 a decor: decor 2 is red 0.4, blue 0.6. Neighbours thus differ
  // by far more than the 0.01 ExpectNear allows, and green, the same for all, is not compared.
  static engine::Color Teinte(int d) { return {0.2f * static_cast<float>(d), 0.5f, 1 - 0.2f * static_cast<float>(d), 1}; }
  void Source(int d, int taille = kTaille) {
    engine::Image im(taille, taille);
    for (int y = 0; y < taille; ++y)
      for (int x = 0; x < taille; ++x) im.SetPixel(x, y, Teinte(d));
    ASSERT_TRUE(engine::PngFile::Write(dossier.path() / ("source" + std::to_string(d) + ".png"), im));
  }

  // A fresh game over the same cache, run until nothing is left to do.
  struct Partie {
    testing_support::TestEngine te;
    PhotosCourts* photos;
    explicit Partie(const PhotosCourts::Reglages& r) { photos = &te->AddSystem<PhotosCourts>(r); }
    // A failed decor counts as finished too, otherwise waiting on one would last until the time
    // limit.
    bool Fini() const {
      for (int d = 0; d < PhotosCourts::kDecors; ++d)
        if (!photos->Pret(d) && !photos->Echoue(d)) return false;
      return true;
    }
    void Termine() {
      // The runs take real time: frames go on until they are done.
      const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!Fini() && std::chrono::steady_clock::now() < limite) {
        te.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      ASSERT_TRUE(Fini());
    }
    // Calling textures() also makes the request, so reading a pixel before Termine is enough to
    // start the runs.
    engine::Color Pixel(int d) { return photos->textures()[static_cast<std::size_t>(d)]->GetPixel(3, 3); }
  };

  static void ExpectNear(engine::Color a, engine::Color b) {
    EXPECT_NEAR(a.r, b.r, 0.01f);
    EXPECT_NEAR(a.b, b.b, 0.01f);
  }
};

TEST_F(PhotosCourtsTest, DrawnOnceThenReadFromTheCacheAndDrawnAgainWhenDamaged) {
  {
    Partie p(reglages);
    p.te.Step(5);
    EXPECT_EQ(p.photos->lances(), 0) << "nothing starts before the board asks";
    // Must follow the check for zero runs, because this read is the first request. It gets the
    // plain colour shown before a picture is ready.
    const engine::Color uni = p.Pixel(0);
    p.Termine();
    EXPECT_EQ(p.photos->lances(), 5);
    for (int d = 0; d < PhotosCourts::kDecors; ++d) {
      SCOPED_TRACE(d);
      EXPECT_TRUE(p.photos->Pret(d));
      ExpectNear(p.Pixel(d), Teinte(d));
      EXPECT_TRUE(fs::exists(PhotosCourts::Fichier(reglages, d)));
    }
    EXPECT_NE(p.Pixel(0).r, uni.r);
  }
  {
    Partie p(reglages);
    p.photos->textures();
    p.Termine();
    EXPECT_EQ(p.photos->lances(), 0) << "every picture came from the cache";
    for (int d = 0; d < PhotosCourts::kDecors; ++d) ExpectNear(p.Pixel(d), Teinte(d));
  }
  // A cut file, one that is not a picture, one of another size: each drawn again.
  const fs::path coupe = PhotosCourts::Fichier(reglages, 1);
  // Decors 1, 2 and 3 are spoiled while 0 and 4 stay intact, hence three runs and three log lines
  // below.
  fs::resize_file(coupe, fs::file_size(coupe) / 2);
  std::ofstream(PhotosCourts::Fichier(reglages, 2)) << "not a picture";
  // A valid PNG, so only its 4 by 4 size, against the 8 asked for, can have it refused.
  ASSERT_TRUE(engine::PngFile::Write(PhotosCourts::Fichier(reglages, 3), engine::Image(4, 4)));
  {
    testing_support::LogCapture log;
    Partie p(reglages);
    p.photos->textures();
    p.Termine();
    EXPECT_EQ(p.photos->lances(), 3);
    EXPECT_EQ(log.Count("is damaged: drawn again"), 3);
    for (int d = 0; d < PhotosCourts::kDecors; ++d) ExpectNear(p.Pixel(d), Teinte(d));
  }
}

TEST_F(PhotosCourtsTest, ARunThatFailsLeavesThePlainPictureAndIsNotRepeated) {
  // Two ways to fail: without source4.png the script exits with 3, while for decor 3 it succeeds
  // but delivers a picture of 16 by 16.
  fs::remove(dossier.path() / "source4.png");
  Source(3, kTaille * 2);  // the wrong size
  testing_support::LogCapture log;
  Partie p(reglages);
  const engine::Color uni = p.Pixel(4);
  p.photos->textures();
  p.Termine();
  // More frames after the end give a repeated run the chance to show up in the count.
  p.te.Step(20);
  EXPECT_EQ(p.photos->lances(), 5) << "one run a decor";
  EXPECT_TRUE(p.photos->Echoue(3));
  EXPECT_TRUE(p.photos->Echoue(4));
  EXPECT_EQ(log.Count("not drawn"), 2);
  EXPECT_EQ(p.Pixel(4), uni);
  EXPECT_FALSE(fs::exists(PhotosCourts::Fichier(reglages, 4)));
  ExpectNear(p.Pixel(2), Teinte(2));
}

TEST_F(PhotosCourtsTest, TwoGamesDrawingTheSameDecorsAtOnceEachGetTheirPictures) {
  // A slow painter, so that both games' runs of a decor overlap.
  std::ofstream(reglages.programme, std::ios::app) << "sleep 0.3\n";
  testing_support::LogCapture log;
  Partie a(reglages), b(reglages);
  a.photos->textures();
  b.photos->textures();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Termine would step one game to its end before the other moved, so both are stepped in turn
  // here. On a timeout the Pret checks below fail.
  while (!(a.Fini() && b.Fini()) && std::chrono::steady_clock::now() < limite) {
    a.te.Step();
    b.te.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (int d = 0; d < PhotosCourts::kDecors; ++d) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(a.photos->Pret(d));
    EXPECT_TRUE(b.photos->Pret(d));
    ExpectNear(b.Pixel(d), Teinte(d));
  }
  EXPECT_EQ(log.Count("not drawn"), 0);
  EXPECT_EQ(log.Count("not kept"), 0);
}

TEST_F(PhotosCourtsTest, TheKeyFollowsTheProgramTheSizeAndTheDecor) {
  const fs::path avant = PhotosCourts::Fichier(reglages, 0);
  EXPECT_NE(PhotosCourts::Fichier(reglages, 1), avant);
  PhotosCourts::Reglages autre = reglages;
  autre.taille = 16;
  EXPECT_NE(PhotosCourts::Fichier(autre, 0), avant);
  // A shell comment changes the program's file but not what it does, and avant was taken before
  // it.
  std::ofstream(reglages.programme, std::ios::app) << "# rebuilt\n";
  EXPECT_NE(PhotosCourts::Fichier(reglages, 0), avant) << "a new build of the program";
  EXPECT_EQ(avant.parent_path(), reglages.dossier);
}

}  // namespace
