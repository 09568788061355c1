/*
 * Runs the editor's photo capture end to end on a test engine, fed by a fake webcam or a folder of
 * generated pictures. The Editeur fixture fixes the order: Ouvre loads the scene and attaches a
 * screen, then Commence starts the capture. After that a webcam takes the photo at the button
 * press, while a folder opens a picker whose click takes it. Results are read back from the photo
 * file, the log and static state such as Capture::ratio. Two further tests make the write fail and
 * kill the process in a loop, checking the file that remains.
 */
#include "field/capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/services/camera_system.h"
#include "engine/services/camera_texture.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "field/choix_image.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/ecran_editeur.h"
#include "field/scene_editeur.h"
#include "profile/device_services.h"
#include "support/fausse_webcam.h"
#include "support/files.h"
#include "support/isolated_child.h"
#include "support/kill_loop.h"
#include "support/log_capture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing_support::FausseWebcam;
using testing_support::Quarters;

// Afficheur only counts its calls, so a test can compare the count before and after a step and
// show that nothing was redrawn. The other two overrides do nothing, which keeps the real screen's
// work out of these tests.
class EcranTest : public EcranEditeur {
 public:
  void Afficheur() override { ++dessins; }
  void UpdateEchelleApercu(float) override {}
  void SuitRecord() override {}
  int dessins = 0;
};

// Compares whole lines. A search for "Play Video" as a part would also find "Play Video ==> Refusé
// !", which says the opposite.
bool Ligne(const testing_support::LogCapture& log, const std::string& texte) {
  for (const auto& l : log.lines())
    if (l.text == texte) return true;
  return false;
}

// The editor scene with a camera source, a stand-in screen and the photo's folder.
class Editeur {
 public:
  // No source at all when `source` is null. Its folders in `racine`, else a temporary one.
  explicit Editeur(std::unique_ptr<engine::CameraSource> source, fs::path racine = {})
      : temp(racine.empty() ? std::make_optional<testing_support::TempDir>() : std::nullopt),
        dossier(racine.empty() ? temp->path() : racine) {
    // These three are static and keep their values from the test before, so the fixture clears
    // them before anything is loaded.
    DecorManager::Nouveau.reset();
    DecorManager::Ancien.reset();
    Capture::ratio = 1;
    te->screen().SetSize({1280, 720});
    if (source) te->AddSystem<engine::CameraSystem>(std::move(source));
  }

  // The screen is attached and given to uip before the two frames run, so whatever runs in them
  // already finds it.
  void Ouvre() {
    SceneEditeur::Register(te.engine());
    te->LoadSceneNow(SceneEditeur::kNumero);
    engine::SceneObject* objet = te->Find(SceneEditeur::kObjet);
    cap = objet->GetComponent<Capture>();
    ct = objet->GetComponent<CreationTerrain>();
    ecran = &objet->AddComponent<EcranTest>();
    engine::RectTransform& image = engine::UiBuilder::Rect(*te->Find("Ecran"), "DernierePhoto", {10, 10});
    image.object().AddComponent<engine::RawImage>();
    ecran->DernierePhoto = &image.object();
    ct->uip = ecran;
    te.Step(2);
  }

  // Opens the capture screens as the intro's start button does.
  void Commence() {
    ct->Lance();
    te.Step(3);
  }

  // Presses the photo button and waits for the picker's thumbnails.
  ChoixImage& OuvreChoix() {
    // With a pictures source the press takes no photo; it opens the picker. The limit of 300 keeps
    // a picker that never completes from hanging the test.
    ct->Clic();
    EXPECT_TRUE(cap->choix && cap->choix->ouvert());
    te.RunUntil([&] { return cap->choix->complet(); }, 300);
    return *cap->choix;
  }

  // Clicks the thumbnail of that file; runs until the shutter has ended.
  void Choisit(const fs::path& image) {
    // The button is kept in a Ref of its own and clicked after the loop, because a click that
    // closes the picker could change the list being walked.
    engine::Ref<engine::Button> bouton;
    for (const ChoixImage::Vignette& v : cap->choix->vignettes())
      if (v.image == image) bouton = v.bouton;
    ASSERT_TRUE(bouton);
    bouton->onClick().Invoke();  // which may close the picker
    te.Step(5);
  }

  fs::path photo() const { return dossier / "d" / "photo.png"; }
  // Decodes the file afresh at each call and is empty when that fails, so it shows what reached
  // the disk and not a texture in memory.
  std::optional<engine::Image> Photo() const { return engine::PngFile::Read(photo()); }

  // The order matters: dossier is computed from temp, and device uses te and dossier. Members are
  // destroyed in reverse, so the engine is gone before the temporary folder.
  std::optional<testing_support::TempDir> temp;
  fs::path dossier;
  testing_support::TestEngine te;
  DeviceServices& device = te->AddSystem<DeviceServices>(engine::AppData(dossier / "d", dossier / "s"));
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(nullptr);
  Capture* cap = nullptr;
  CreationTerrain* ct = nullptr;
  EcranTest* ecran = nullptr;
};

// A Pictures folder of generated PNG and JPEG pictures.
struct Images {
  Images() {
    // The sizes cover the cases of a pick: one picture that has to be scaled down, a wide JPEG
    // that keeps its size, and a square one.
    EXPECT_TRUE(testing_support::WritePng(grand, Quarters(3000, 1500)));
    EXPECT_TRUE(testing_support::WriteJpeg(paysage, Quarters(1920, 1080)));
    EXPECT_TRUE(testing_support::WritePng(carre, Quarters(512, 512)));
  }
  std::unique_ptr<engine::PicturesSource> Source() const { return std::make_unique<engine::PicturesSource>(dir.path()); }
  // Must stay above the paths, whose initialisers call dir.path(). The constructor body writes the
  // files once the paths are set.
  testing_support::TempDir dir;
  fs::path grand = dir.path() / "grand.png", paysage = dir.path() / "paysage.jpg", carre = dir.path() / "carre.png";
};

TEST(Capture, PermittedExactlyWhenASourceIsAvailable) {
  testing_support::TempDir vide;
  struct Cas {
    const char* nom;
    // A factory and not a source, since the editor takes ownership of the source and the table is
    // const.
    std::function<std::unique_ptr<engine::CameraSource>()> source;
    bool permis;
  };
  Images images;
  const Cas cas[] = {
      {"webcam", [] { return std::make_unique<FausseWebcam>(Quarters(64, 48)); }, true},
      {"pictures", [&] { return images.Source(); }, true},
      {"empty folder", [&] { return std::make_unique<engine::PicturesSource>(vide.path()); }, false},
      {"none", [] { return nullptr; }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    testing_support::LogCapture log;
    Editeur e(c.source());
    e.Ouvre();
    EXPECT_EQ(Capture::PermissionAcceptee, c.permis);
    EXPECT_EQ(log.Contains("Pas de permission..."), !c.permis);
    EXPECT_EQ(e.cap->FondVideo->activeSelf(), c.permis);
    EXPECT_EQ(Capture::path, e.photo().string());
    // Without permission nothing of the camera starts, and the feed's switches only say so.
    e.Commence();
    EXPECT_EQ(static_cast<bool>(e.cap->webCamTexture), c.permis);
    e.cap->PlayVideo();
    e.cap->StopVideo();
    EXPECT_EQ(log.Contains("Play Video ==> Refusé !"), !c.permis);
    EXPECT_EQ(log.Contains("Stop Video ==> Refusé !"), !c.permis);
    EXPECT_EQ(Ligne(log, "Play Video"), c.permis);
    EXPECT_EQ(Ligne(log, "Stop"), c.permis);
  }
}

TEST(Capture, TheFeedsSwitchesSayWhatIsMissing) {
  testing_support::LogCapture log;
  Editeur e(std::make_unique<FausseWebcam>(Quarters(64, 48)));
  e.Ouvre();
  e.cap->PlayVideo();  // before the live picture exists
  EXPECT_TRUE(log.Contains("Play Video: webCamTexture null"));
  e.cap->StopVideo();
  EXPECT_TRUE(log.Contains("Stop Video: webCamTexture null"));
  e.Commence();
  e.cap->FondVideo.reset();
  // Drops what was logged so far, so the two lines below come from the calls that follow.
  log.Clear();
  e.cap->PlayVideo();
  e.cap->StopVideo();
  EXPECT_TRUE(log.Contains("Play Video: fond null"));
  EXPECT_TRUE(log.Contains("Stop Video: fond null"));
  // The missing background is only reported: the feed itself still stops, and the next PlayVideo
  // starts it again.
  EXPECT_FALSE(e.cap->webCamTexture->isPlaying());
  e.cap->PlayVideo();
  EXPECT_TRUE(e.cap->webCamTexture->isPlaying());
}

TEST(Capture, TheWebcamsShutterWritesItsFrameUprightAndShowsIt) {
  testing_support::LogCapture log;
  Editeur e(std::make_unique<FausseWebcam>(Quarters(640, 480)));
  e.Ouvre();
  e.Commence();
  EXPECT_TRUE(log.Contains("Screen: 1280 x 720"));
  EXPECT_TRUE(log.Contains("Camera: 640 x 480"));
  EXPECT_FALSE(log.Contains("Desktop => pas de camra..."));
  // (screen height, camera ratio × screen height), upright.
  const engine::RectTransform& fond = *e.cap->FondVideo->GetComponent<engine::RectTransform>();
  // The ratio is height over width, 480 / 640 = 0.75, and 0.75 x 720 = 540 gives the second side.
  EXPECT_EQ(fond.sizeDelta(), (engine::Vec2{720, 540}));
  EXPECT_GT(fond.object().transform().localScale().y, 0);
  auto* video = e.cap->FondVideo->GetComponent<engine::RawImage>();
  ASSERT_TRUE(video->texture());
  EXPECT_TRUE(testing_support::IsUprightQuarters(video->texture()->pixels()));
  EXPECT_FALSE(e.cap->ParChoix());
  // ParChoix is false for a webcam, so the press itself is the shutter. The five frames leave time
  // to write the file and show it.
  e.ct->Clic();
  e.te.Step(5);
  EXPECT_TRUE(log.Contains("TakePhoto x: 640 y: 480"));
  EXPECT_TRUE(log.Contains("Enregistre sous " + e.photo().string()));
  EXPECT_TRUE(log.Contains("Capture fin. Ratio 0.75"));
  std::optional<engine::Image> photo = e.Photo();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width, 640);
  EXPECT_TRUE(testing_support::IsUprightQuarters(*photo));
  EXPECT_EQ(e.ecran->afficheMessage, EcranEditeur::kCapture2);
  ASSERT_TRUE(e.cap->DernierePhoto);
  // Compares pointers: the screen shows the very texture the capture holds, not a second decode of
  // the file.
  EXPECT_EQ(e.ecran->DernierePhoto->GetComponent<engine::RawImage>()->texture(), e.cap->DernierePhoto);
  EXPECT_FALSE(fs::exists(e.photo().string() + ".tmp"));
}

TEST(Capture, APickIsTheShutterAndEachPickReplacesThePhoto) {
  Images images;
  testing_support::LogCapture log;
  Editeur e(images.Source());
  e.Ouvre();
  e.Commence();
  EXPECT_TRUE(e.cap->ParChoix());
  const int texture = DecorManager::Nouveau->texture;
  ChoixImage& choix = e.OuvreChoix();
  ASSERT_EQ(choix.vignettes().size(), 3u);
  for (const ChoixImage::Vignette& v : choix.vignettes()) EXPECT_TRUE(v.apercu->texture()) << v.image;
  EXPECT_FALSE(e.Photo());  // opening the picker writes nothing
  EXPECT_EQ(DecorManager::Nouveau->texture, texture);

  struct Cas {
    fs::path image;
    int largeur, hauteur;
    float ratio;
  };
  // A picture wider than 2048 is scaled down with its shape kept: 3000 x 1500 becomes 2048 x 1024.
  // The others keep their size. The ratio is height over width, so 1080 / 1920 = 0.5625.
  const Cas cas[] = {{images.grand, 2048, 1024, 0.5f},
                     {images.paysage, 1920, 1080, 0.5625f},
                     {images.carre, 512, 512, 1.0f}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.image.string());
    // The first round uses the picker opened above; later rounds open it again after the pick
    // before has closed it. The object behind choix therefore has to outlive its closing.
    if (!choix.ouvert()) e.OuvreChoix();
    // Planted so that the -1 below can only come from this round's pick and not from the round
    // before.
    DecorManager::Nouveau->texture = 2;
    e.Choisit(c.image);
    EXPECT_FALSE(choix.ouvert());
    std::optional<engine::Image> photo = e.Photo();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, c.largeur);
    EXPECT_EQ(photo->height, c.hauteur);
    EXPECT_TRUE(testing_support::IsUprightQuarters(*photo));
    EXPECT_FLOAT_EQ(Capture::ratio, c.ratio);
    EXPECT_EQ(DecorManager::Nouveau->texture, -1);  // the background became the photo at the pick
    EXPECT_EQ(e.ecran->afficheMessage, EcranEditeur::kCapture2);
  }
  // Leaving the editor without saving keeps the last photo.
  const std::string avant = testing_support::ReadAll(e.photo());
  e.te->scenes().Register(2, "menu", [](engine::Engine&) {});
  e.te->LoadSceneNow(2);
  e.te.Step(2);
  EXPECT_EQ(testing_support::ReadAll(e.photo()), avant);
}

// One copy of the photo for the screen's last photo and the background's
// material, decoded again only when its file changes.
TEST(Capture, ThePhotoIsDecodedOnceAndSharedUntilItsFileChanges) {
  Images images;
  Editeur e(images.Source());
  e.Ouvre();
  e.Commence();
  e.OuvreChoix();
  // Created after the picker is open, so the count below covers the pick and the three uses of its
  // photo.
  testing_support::LogCapture log;
  e.Choisit(images.carre);
  ASSERT_TRUE(e.cap->DernierePhoto);
  e.ct->PhotoSurFond();
  e.ct->AppliquePhoto();
  EXPECT_EQ(e.ct->PhotoFond, e.cap->DernierePhoto);
  EXPECT_EQ(e.ct->MatFond->mainTexture, e.cap->DernierePhoto);
  EXPECT_EQ(e.ct->Photo(), e.cap->DernierePhoto);
  EXPECT_EQ(log.Count("Trouvé " + e.photo().string() + " dimensions: 512 - 512"), 1);

  // Replacing the file on disk is enough: the next Photo call decodes again and refreshes the
  // ratio, 32 / 64 = 0.5. Once the file is removed, Photo returns nothing instead of the last
  // texture.
  ASSERT_TRUE(testing_support::WritePng(e.photo(), Quarters(64, 32)));
  const std::shared_ptr<engine::Texture> nouvelle = e.ct->Photo();
  ASSERT_TRUE(nouvelle);
  EXPECT_EQ(nouvelle->width(), 64);
  EXPECT_FLOAT_EQ(Capture::ratio, 0.5f);
  fs::remove(e.photo());
  EXPECT_FALSE(e.ct->Photo());
}

TEST(Capture, ACancelChangesNothing) {
  Images images;
  Editeur e(images.Source());
  ASSERT_TRUE(testing_support::WritePng(e.photo(), Quarters(40, 20)));
  const std::string avant = testing_support::ReadAll(e.photo());
  e.Ouvre();
  e.Commence();
  // A pick would turn this into -1, so a 3 at the end shows that the cancel took no photo.
  DecorManager::Nouveau->texture = 3;
  bool annule = false;
  ChoixImage& choix = e.OuvreChoix();
  choix.surAnnule = [&] { annule = true; };
  const int dessins = e.ecran->dessins;
  choix.annulation()->onClick().Invoke();
  e.te.Step(3);
  EXPECT_TRUE(annule);
  EXPECT_FALSE(choix.ouvert());
  EXPECT_FALSE(e.te->Find("ChoixImage"));
  EXPECT_EQ(testing_support::ReadAll(e.photo()), avant);
  EXPECT_EQ(DecorManager::Nouveau->texture, 3);
  EXPECT_EQ(e.ecran->dessins, dessins);
}

TEST(Capture, UnusablePicturesAreLeftOutAndThePickerStaysUsable) {
  Images images;
  const fs::path vide = images.dir.path() / "vide.png", casse = images.dir.path() / "casse.jpg",
                 enorme = images.dir.path() / "enorme.png", partie = images.dir.path() / "partie.png";
  testing_support::WriteAll(vide, "");
  // Begins with the JPEG start marker, so a look at the first bytes would accept it and the
  // decoding has to refuse it.
  testing_support::WriteAll(casse, "\xFF\xD8\xFF not really a JPEG");
  std::string png = testing_support::ReadAll(images.carre);
  const char cote[4] = {0x00, 0x00, 0x27, 0x10};  // 10000 x 10000 in the header
  // In a PNG the signature, chunk length and chunk type take 16 bytes; width and height follow at
  // 16 and 20 as big-endian 32-bit numbers. 0x2710 is 39 x 256 + 16 = 10000.
  for (int i = 0; i < 4; ++i) png[16 + i] = png[20 + i] = cote[i];
  testing_support::WriteAll(enorme, png);
  ASSERT_TRUE(testing_support::WritePng(partie, Quarters(32, 32)));
  testing_support::LogCapture log;
  Editeur e(images.Source());
  e.Ouvre();
  e.Commence();
  ChoixImage& choix = e.OuvreChoix();
  // Four extra files and the three of Images. A bad picture keeps its entry, with its button
  // hidden and its path in the log.
  ASSERT_EQ(choix.vignettes().size(), 7u);
  for (const ChoixImage::Vignette& v : choix.vignettes()) {
    const bool mauvaise = v.image == vide || v.image == casse || v.image == enorme;
    EXPECT_EQ(v.bouton->object().activeSelf(), !mauvaise) << v.image;
    if (mauvaise) {
      EXPECT_TRUE(log.Contains(v.image.string())) << v.image;
    }
  }
  // Removed between the listing and the pick: said, and the picker stays.
  fs::remove(partie);
  e.Choisit(partie);
  EXPECT_TRUE(log.Contains("no picture from " + partie.string()));
  EXPECT_TRUE(choix.ouvert());
  EXPECT_FALSE(e.Photo());
  e.Choisit(images.carre);
  ASSERT_TRUE(e.Photo());
  EXPECT_EQ(e.Photo()->width, 512);
}

TEST(Capture, APhotoFromAnEarlierVisitIsTheLastPhoto) {
  Images images;
  Editeur e(images.Source());
  ASSERT_TRUE(testing_support::WritePng(e.photo(), Quarters(1920, 1080)));
  e.Ouvre();
  EXPECT_FALSE(e.cap->DernierePhoto);
  e.Commence();
  // The old photo is loaded by the start of the capture, not by the opening of the scene, and it
  // brings the screen to kCapture2 without a new shot.
  ASSERT_TRUE(e.cap->DernierePhoto);
  EXPECT_EQ(e.cap->DernierePhoto->width(), 1920);
  EXPECT_FLOAT_EQ(Capture::ratio, 0.5625f);
  EXPECT_EQ(e.ecran->afficheMessage, EcranEditeur::kCapture2);
}

TEST(Capture, AWriteThatFailsIsSaidAndKeepsTheOldPhoto) {
  std::string why;
  // Runs in a child process, so the read-only mount and the static state changed here stay out of
  // the other tests.
  const auto result = testing_support::IsolatedChild::Run({true, -1}, [] {
    Images images;
    Editeur e(images.Source());
    if (!testing_support::WritePng(e.photo(), Quarters(40, 20))) return std::string("no photo to start from");
    const std::string avant = testing_support::ReadAll(e.photo());
    e.Ouvre();
    e.Commence();
    // Mounted only now, because the starting photo had to be written while the folder was still
    // writable.
    if (!testing_support::IsolatedChild::BindReadOnly(e.dossier / "d")) return std::string("no read-only mount");
    testing_support::LogCapture log;
    e.OuvreChoix();
    e.Choisit(images.carre);
    EXPECT_TRUE(log.Contains("TakePhoto: the photo could not be written"));
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("Capture fin."));
    EXPECT_EQ(testing_support::ReadAll(e.photo()), avant);
    return std::string();
  }, why);
  if (result == testing_support::IsolatedChild::Result::Skipped) GTEST_SKIP() << why;
  EXPECT_EQ(result, testing_support::IsolatedChild::Result::Passed);
}

// Two pictures taken in turn until killed; the photo is always one of them whole.
TEST(Capture, AKillDuringTheShutterNeverLeavesHalfAPhoto) {
  testing_support::TempDir dir;
  const testing_support::KillLoop::Counts counts = testing_support::KillLoop::Run(
      "photo", 12, dir.path(),
      [](const fs::path& file, int reports) {
        Editeur e(std::make_unique<FausseWebcam>(Quarters(320, 240)), file.parent_path());
        e.Ouvre();
        e.Commence();
        // Ouvre sets Capture::path to the editor's own photo, so the file that the loop watches
        // can only be put in its place afterwards.
        Capture::path = file.string();
        for (std::int32_t i = 0;; ++i) {
          e.ct->Clic();
          e.te.Step(4);
          // Sent after the frames of the shutter, so a number received stands for a shot that was
          // given time to finish. If the report cannot be written, the process ends with status 2.
          if (write(reports, &i, sizeof i) != sizeof i) _exit(2);
        }
      },
      [](const fs::path& file, const std::vector<std::int32_t>& done) {
        testing_support::KillLoop::Verdict verdict;
        if (!fs::exists(file)) {
          // A missing file counts as lost only when at least one shot was reported; a kill before
          // the first photo loses nothing.
          verdict.lost = done.empty() ? 0 : 1;
          return verdict;
        }
        std::optional<engine::Image> photo = engine::PngFile::Read(file);
        verdict.readable = photo && photo->width == 320 && testing_support::IsUprightQuarters(*photo);
        return verdict;
      });
  testing_support::KillLoop::ExpectClean(counts);
}

}  // namespace
}  // namespace game
