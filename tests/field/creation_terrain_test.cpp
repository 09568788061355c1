/*
 * Loads the editor scene on a temporary data folder and checks what its preview shows: background
 * plane, ground, borders, gravel, shadow overlay, test cameras and capture screens. Editeur
 * prepares the photo and the stored record first and loads the scene afterwards, because the
 * scene's start reads them. Tests then call CreationTerrain directly, with EcranTest standing in
 * for the screen and recording what it is told. DecorManager::Nouveau, DecorManager::Ancien and
 * Capture::ratio are statics that outlive a scene, so each Editeur puts them back before it
 * begins. The last test builds a match from the record the editor ends with and compares the two
 * background planes.
 */
#include "field/creation_terrain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "field/capture.h"
#include "field/decor_manager.h"
#include "field/ecran_editeur.h"
#include "field/scene_editeur.h"
#include "profile/device_services.h"
#include "support/expect_near.h"
#include "support/field/cour.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::Vec3;
using Record = DecorManager::Boulodrome;

// The editor screen as the preview sees it: what it was told.
class EcranTest : public EcranEditeur {
 public:
  // Counts the redraws instead of drawing, so a test can require exactly one per call.
  void Afficheur() override { ++dessins; }
  // Keeps the whole history; tests read back() for the latest scale.
  void UpdateEchelleApercu(float echelle) override { echelles.push_back(echelle); }
  void SuitRecord() override {}
  int dessins = 0;
  std::vector<float> echelles;
};

// ASSERT_TRUE works only in a function returning void, so the write is done here and not inside
// Editeur's constructor. A failure ends this function and marks the test as failed, but the caller
// goes on.
void EcritPhoto(const std::filesystem::path& fichier, int largeur, int hauteur) {
  ASSERT_TRUE(engine::PngFile::Write(fichier, engine::Image(largeur, hauteur)));
}

// The editor scene on a store holding `decor`, started and shown.
class Editeur {
 public:
  // Without `decor` nothing is stored and the scene starts on an empty store; a photo width of 0
  // means no photo file.
  explicit Editeur(const std::function<void(Record&)>& decor = {}, std::pair<int, int> photo = {0, 0}) {
    // A record left by the previous test would otherwise still be there when this scene starts.
    DecorManager::Nouveau.reset();
    DecorManager::Ancien.reset();
    Capture::ratio = 1;
    // Written before the scene loads, so that the start already finds the file.
    if (photo.first > 0) EcritPhoto(device.appData().DataFolder() / "photo.png", photo.first, photo.second);
    if (decor) {
      engine::SceneObject& o = te->CreateObject("stock");
      // Inactive before the component is added, so that this helper DecorManager never runs the
      // editor's start; it serves only to build defaults and save them.
      o.SetActive(false);
      DecorManager& stock = o.AddComponent<DecorManager>();
      Record r = stock.Defauts();
      decor(r);
      // SaveAll writes whatever Nouveau holds, so the edited record has to be assigned first.
      DecorManager::Nouveau = r;
      stock.SaveAll();
      // Removed at once, before the scene brings its own DecorManager.
      te->DestroyImmediate(o);
    }
    SceneEditeur::Register(te.engine());
    te->LoadSceneNow(SceneEditeur::kNumero);
    objet = te->Find(SceneEditeur::kObjet);
    ct = objet->GetComponent<CreationTerrain>();
    dm = objet->GetComponent<DecorManager>();
    // An engine that draws nothing has no pictures: square ones, as the game draws them.
    for (auto& t : ct->Classiques)
      if (!t) t = std::make_shared<engine::Texture>(engine::Image(8, 8));
    // The pictures are put in place before these steps, so that the scene's start can hang them on
    // the background; the first test finds Classiques[3] there without any further call.
    te.Step(2);
  }

  // Gives a borrowed pointer, null for an empty reference; the object itself must carry a
  // MeshRenderer.
  engine::Material* Matiere(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->GetComponent<engine::MeshRenderer>()->material.get() : nullptr;
  }
  engine::ReflectionProbe& Probe() { return *ct->Probe->GetComponent<engine::ReflectionProbe>(); }
  // Adds a new component on each call and makes it the screen that CreationTerrain talks to, so a
  // test calls it once and keeps the reference.
  EcranTest& Ecran() {
    EcranTest& e = objet->AddComponent<EcranTest>();
    ct->uip = &e;
    return e;
  }
  // What the adjust screen does on entering.
  void Ajuste() {
    // The photo comes first because applying it can change the record: a photo decor without its
    // file becomes classic 0 with that preset's size and offsets. The four values below are
    // therefore read afterwards.
    ct->PhotoSurFond();
    ct->AppliquePhoto();
    const Record& n = *DecorManager::Nouveau;
    ct->RegleTaille(n.taille);
    ct->RegleRotation(n.rotation);
    ct->RegleX(n.horizontal);
    ct->RegleY(n.vertical);
  }

  // Members are built in this order and destroyed in reverse: the engine needs the folder's path,
  // and it must be gone before the folder is removed.
  testing_support::TempDir folder;
  testing_support::TestEngine te;
  DeviceServices& device = te->AddSystem<DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(nullptr);
  // Borrowed from the loaded scene and filled in by the constructor; the engine owns the objects.
  engine::SceneObject* objet = nullptr;
  CreationTerrain* ct = nullptr;
  DecorManager* dm = nullptr;
};

TEST(CreationTerrain, TheSceneShowsTheStoredDecorOnTheMatchesCourt) {
  testing_support::LogCapture log;
  // Each index differs from 0, so a preview that ignored the record and showed first entries would
  // fail.
  Editeur e([](Record& r) {
    r.texture = 3;
    r.typeBordures = 2;
    r.texSol = 4;
    r.graviers = 2;
    r.typeOmbres = 1;
  });
  EXPECT_TRUE(log.Contains("----------> CHARGE OK"));
  EXPECT_TRUE(DecorManager::RetrouveOK);
  ASSERT_TRUE(e.ct->Fond && e.ct->Fond->activeInHierarchy());
  EXPECT_EQ(e.ct->MatFond->mainTexture, e.ct->Classiques[3]);
  // Each border type has one ground and one surround under the same index, and just the pair of
  // the stored type may be active.
  for (int tb = 0; tb < 5; ++tb) {
    EXPECT_EQ(e.ct->Sols[tb]->activeSelf(), tb == 2) << tb;
    EXPECT_EQ(e.ct->Terrains[tb]->activeSelf(), tb == 2) << tb;
  }
  EXPECT_EQ(e.ct->MatSol, e.ct->sols[4]);
  EXPECT_EQ(e.ct->Sols[2]->GetComponent<engine::MeshRenderer>()->material, e.ct->MatSol);
  EXPECT_TRUE(e.ct->PlaneOmbre->activeSelf());
  EXPECT_EQ(e.Probe().cubemap, e.ct->reflections[3]);
  EXPECT_EQ(e.ct->sols.size(), 6u);
  EXPECT_EQ(e.ct->reflections.size(), 6u);
  EXPECT_EQ(e.ct->Classiques.size(), 5u);
  EXPECT_NE(e.ct->sols[4], e.ct->cour.TexturesSol[4]) << "the editor tints its own grounds";
  EXPECT_TRUE(e.te->Find("Boules"));
}

TEST(CreationTerrain, ThePhotosProportionsStretchTheBackground) {
  struct Cas {
    int largeur, hauteur;
    float ratio;
  };
  for (Cas c : {Cas{1920, 1080, 0.5625f}, Cas{64, 64, 1}, Cas{300, 400, 4.0f / 3}}) {
    Editeur e([](Record& r) { r.texture = -1; }, {c.largeur, c.hauteur});
    Capture::ratio = 0.25f;  // an earlier photo's
    e.Ajuste();
    EXPECT_FLOAT_EQ(Capture::ratio, c.ratio) << c.largeur;
    EXPECT_EQ(e.ct->MatFond->mainTexture, e.ct->PhotoFond);
    EXPECT_EQ(e.ct->PhotoFond->width(), c.largeur);
    // The second size checks that the scale is computed afresh from 3.46 and not multiplied onto
    // the previous one.
    for (float t : {1.0f, 1.7f}) {
      e.ct->RegleTaille(t);
      testing_support::ExpectNear(e.ct->Fond->transform().localScale(),
                                  Vec3{3.46f * t, 3.46f * t, 3.46f * t * c.ratio}, 1e-5f);
    }
  }
}

TEST(CreationTerrain, AdjustingFitsTheBackgroundAndItsQuarterTurns) {
  struct Cas {
    const char* nom;
    int texture;
    bool photo;
    int quart;
    // Expected state after adjusting; `reflets` is the index in the reflections list, or -1 where
    // SetRef must leave the probe alone.
    int texture_apres, quart_apres, reflets;
  };
  // A photo loses its quarter turns (3 becomes 0), while a missing photo takes classic 0 and its
  // preset's single turn. A classic keeps its 3 turns. Index 9 stays in the record although
  // classic 0 is displayed. Photos use reflection 5, after the five classics.
  const Cas cas[] = {
      {"photo decor without a photo", -1, false, 3, 0, 1, 0},
      {"photo decor with its photo", -1, true, 3, -1, 0, 5},
      {"classic background", 2, true, 3, 2, 3, 2},
      {"background out of range", 9, false, 2, 9, 2, -1},
  };
  for (const Cas& c : cas) {
    testing_support::LogCapture log;
    Editeur e([&](Record& r) {
      r.texture = c.texture;
      r.quartTours = c.quart;
      // Unlike the 1.5 of preset 0, so the check on the scale below proves that the preset was
      // applied.
      r.echelle = 2.2f;
    }, c.photo ? std::pair{40, 30} : std::pair{0, 0});
    EcranTest& ecran = e.Ecran();
    // The scene's start already fitted the stored decor once; the record as the screen left it.
    DecorManager::Nouveau->texture = c.texture;
    DecorManager::Nouveau->quartTours = c.quart;
    // The scene's start may have set this flag already; cleared, it can only come from Ajuste.
    DecorManager::PresetOK = false;
    log.Clear();
    e.Ajuste();
    const Record& n = *DecorManager::Nouveau;
    EXPECT_EQ(n.texture, c.texture_apres) << c.nom;
    EXPECT_EQ(n.quartTours, c.quart_apres) << c.nom;
    EXPECT_EQ(ecran.QuartTours, c.quart_apres) << c.nom;
    EXPECT_TRUE(log.Contains("QUART " + std::to_string(c.quart_apres))) << c.nom;
    if (c.texture == -1 && !c.photo) {
      // The first classic background with its preset look.
      EXPECT_TRUE(DecorManager::PresetOK);
      EXPECT_EQ(n.typeBordures, 4);
      EXPECT_EQ(n.echelle, 1.5f);
      EXPECT_TRUE(log.Contains("PRESET : 0"));
      EXPECT_EQ(e.ct->MatFond->mainTexture, e.ct->Classiques[0]);
    }
    if (c.texture == 9) {
      EXPECT_EQ(e.ct->MatFond->mainTexture, e.ct->Classiques[0]) << "shown as classic 0";
      EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning));
    }
    // Emptied so that a skipped write can be told apart from one that stored the same cubemap
    // again.
    e.Probe().cubemap = nullptr;
    e.ct->SetRef(1.3f);
    if (c.reflets < 0) {
      EXPECT_EQ(e.Probe().cubemap, nullptr) << c.nom;
    } else {
      EXPECT_EQ(e.Probe().cubemap, e.ct->reflections[c.reflets]) << c.nom;
      EXPECT_EQ(e.Probe().intensity, 1.3f) << c.nom;
    }
  }
}

TEST(CreationTerrain, GravelShowsTheMatchsPatchesAndStrip) {
  struct Cas {
    int type;
    int montres;  // the patches shown, also what a match shows for that setting
  };
  // One scene serves every case, so the step from 9 down to -2 also checks that patches and strip
  // are hidden again after being shown.
  Editeur e;
  // Settings past the ends are clamped: 9 shows five patches like 5, and -2 shows none like 0.
  for (Cas c : {Cas{0, 0}, Cas{1, 1}, Cas{2, 2}, Cas{3, 3}, Cas{4, 4}, Cas{5, 5}, Cas{9, 5}, Cas{-2, 0}}) {
    e.ct->SetGraviers(c.type);
    std::vector<std::string> montres;
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& p = e.ct->GravX5->transform().GetChild(i)->object();
      EXPECT_EQ(p.activeSelf(), i < c.montres) << c.type << " patch " << i;
      if (p.activeSelf()) montres.push_back(p.name());
    }
    // A match shows the last n of the scene's patches, "gravier1" first.
    std::vector<std::string> match;
    // The children run from "gravier5" down to "gravier1", so setting 2 must give "gravier5" and
    // then "gravier4".
    for (int k = 5; k > 5 - c.montres; --k) match.push_back("gravier" + std::to_string(k));
    EXPECT_EQ(montres, match) << c.type;
    auto* bande = e.ct->GravCote->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(e.ct->GravCote->activeSelf(), c.montres > 0) << c.type;
    EXPECT_EQ(bande->enabled(), c.montres > 0) << c.type;
    if (c.montres > 0) {
      // The strip's textures start at setting 1, hence the minus one: settings 5 and 9 both use
      // gravTex[4].
      EXPECT_EQ(bande->material->mainTexture, e.ct->gravTex[c.montres - 1]) << c.type;
    }
  }
  const engine::Color gris{0.6f, 0.55f, 0.5f, 1};
  // One call has to reach two materials, the one the patches share and the one on the strip.
  e.ct->ColorGraviers(gris);
  EXPECT_EQ(e.ct->MatGrav->color, gris);
  EXPECT_EQ(e.ct->GravCote->GetComponent<engine::MeshRenderer>()->material->color, gris);
  EXPECT_EQ(e.ct->GravX5->transform().GetChild(0)->object().GetComponent<engine::MeshRenderer>()->material,
            e.ct->MatGrav);
}

TEST(CreationTerrain, ShadowOverlayByType) {
  Editeur e;
  // Taken once and kept through the loop, so SetOmbre is expected to change this material in
  // place.
  engine::Material& m = *e.Matiere(e.ct->PlaneOmbre);
  const std::shared_ptr<engine::Texture> ombres[] = {e.ct->Ombres1, e.ct->Ombres2, e.ct->Ombres3, e.ct->Ombres4};
  // The unknown type 6 comes twice, once while the overlay is shown and once after 0 has hidden
  // it, because "unchanged" must hold from both states.
  for (int type : {2, 0, 1, 3, 4, 6, 0, 6}) {
    const bool avant = e.ct->PlaneOmbre->activeSelf();
    const auto texture = m.mainTexture;
    e.ct->SetOmbre(type);
    if (type == 0) {
      EXPECT_FALSE(e.ct->PlaneOmbre->activeSelf());
      EXPECT_EQ(m.mainTexture, nullptr);
    } else if (type <= 4) {
      EXPECT_TRUE(e.ct->PlaneOmbre->activeSelf()) << type;
      // Type 0 means no overlay, so type 1 uses the first picture and type 4 the last.
      EXPECT_EQ(m.mainTexture, ombres[type - 1]) << type;
    } else {
      EXPECT_EQ(e.ct->PlaneOmbre->activeSelf(), avant) << "unchanged";
      EXPECT_EQ(m.mainTexture, texture) << "unchanged";
    }
  }
}

TEST(CreationTerrain, GroundAndBordersIgnoreAnIndexPastTheirList) {
  testing_support::LogCapture log;
  Editeur e([](Record& r) { r.typeBordures = 1; });
  EcranTest& ecran = e.Ecran();
  e.ct->SetSol(3);
  EXPECT_EQ(e.ct->MatSol, e.ct->sols[3]);
  EXPECT_EQ(e.ct->MatSol->color, DecorManager::Nouveau->CouleurSol);
  // The tiling is 3 by 9 times the decor's scale: 1.5 gives 4.5 by 13.5, and the 0.5 set further
  // down gives 1.5 by 4.5.
  EXPECT_EQ(e.ct->MatSol->mainTextureScale, (engine::Vec2{3 * 1.5f, 9 * 1.5f}));
  // Six is the first index past the six grounds.
  for (int mauvais : {6, -1, 40}) {
    log.Clear();
    e.ct->SetSol(mauvais);
    EXPECT_EQ(e.ct->MatSol, e.ct->sols[3]) << mauvais;
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning)) << mauvais;
    // There are five border types, so 6 is turned into 5 to test the first index past that shorter
    // list too. Surround 1, from the stored record, must stay up.
    e.ct->SetTypeBordures(mauvais == 6 ? 5 : mauvais);
    EXPECT_TRUE(e.ct->Terrains[1]->activeSelf()) << mauvais;
  }
  e.ct->SetTypeBordures(3);
  for (int tb = 0; tb < 5; ++tb) EXPECT_EQ(e.ct->Terrains[tb]->activeSelf(), tb == 3) << tb;

  e.ct->ChangeEchelle(0.5f);
  // Read on ground 1, the one the stored border type put in place, although the surround shown is
  // now 3.
  EXPECT_EQ(e.ct->Sols[1]->GetComponent<engine::MeshRenderer>()->material->mainTextureScale,
            (engine::Vec2{1.5f, 4.5f}));
  EXPECT_EQ(ecran.echelles.back(), 0.5f);
  // A stored border type past the list dresses the painted lines' ground.
  DecorManager::Nouveau->typeBordures = 8;
  log.Clear();
  e.ct->SetGOSol();
  // Type 8 falls back to the last ground, index 4, with a warning, and ground 1 has to go.
  EXPECT_TRUE(e.ct->Sols[4]->activeSelf());
  EXPECT_FALSE(e.ct->Sols[1]->activeSelf());
  EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning));
}

TEST(CreationTerrain, TestViews) {
  Editeur e;
  auto& image = *e.ct->uiTest->GetComponent<engine::RawImage>();
  struct Cas {
    bool plan, affiche;
    bool camPlan, camVise;
  };
  // The two cameras are never on together, and hiding the view turns both off whichever one was
  // asked for.
  for (Cas c : {Cas{true, true, true, false}, Cas{false, true, false, true}, Cas{true, false, false, false}}) {
    e.ct->AfficheVue(c.plan, c.affiche);
    EXPECT_EQ(e.ct->cameraPlan->enabled(), c.camPlan);
    EXPECT_EQ(e.ct->cameraVise->enabled(), c.camVise);
    if (c.affiche) {
      EXPECT_EQ(image.texture(), (c.plan ? e.ct->texPlan : e.ct->texVise)->color());
    }
  }
  EXPECT_EQ(e.ct->cameraPlan->targetTexture, e.ct->texPlan);
  EXPECT_EQ(e.ct->cameraVise->targetTexture, e.ct->texVise);
}

TEST(CreationTerrain, CaptureScreensFollowThePhoto) {
  // With a photo in the data folder the screen opens on kCapture2, otherwise on kCapture. The 20
  // by 10 photo also sets the ratio to 10 / 20.
  for (bool photo : {false, true}) {
    Editeur e({}, photo ? std::pair{20, 10} : std::pair{0, 0});
    EcranTest& ecran = e.Ecran();
    e.ct->Lance();
    EXPECT_EQ(ecran.afficheMessage, photo ? EcranEditeur::kCapture2 : EcranEditeur::kCapture);
    EXPECT_EQ(ecran.dessins, 1);
    if (photo) {
      EXPECT_FLOAT_EQ(Capture::ratio, 0.5f);
    }
  }
  testing_support::LogCapture log;
  Editeur e;
  EcranTest& ecran = e.Ecran();
  engine::SceneObject& image = e.te->CreateObject("DernierePhoto");
  image.AddComponent<engine::RawImage>();
  ecran.DernierePhoto = &image;
  // No photo file exists in this part: the picture comes from the capture object, and CaptureFin
  // must hand that same texture to the screen.
  e.ct->cap->DernierePhoto = std::make_shared<engine::Texture>(engine::Image(4, 2));
  // Set after Editeur is built, since its constructor puts the ratio back to 1.
  Capture::ratio = 0.5f;
  e.ct->CaptureFin();
  EXPECT_EQ(image.GetComponent<engine::RawImage>()->texture(), e.ct->cap->DernierePhoto);
  EXPECT_EQ(ecran.afficheMessage, EcranEditeur::kCapture2);
  EXPECT_TRUE(log.Contains("Capture fin. Ratio 0.5"));
}

TEST(CreationTerrain, AnUnusablePhotoLeavesThePlaneAsItWas) {
  // Covers both an empty file and one with content that does not decode.
  for (const std::string contenu : {"", "not a picture"}) {
    testing_support::LogCapture log;
    Editeur e;
    // Written after the scene has started, so the failure logged below comes from AppliquePhoto.
    testing_support::WriteAll(e.device.appData().DataFolder() / "photo.png", contenu);
    const auto avant = e.ct->MatFond->mainTexture;
    e.ct->PhotoFond = nullptr;
    e.ct->AppliquePhoto();
    EXPECT_TRUE(log.Contains("Pb fond..."));
    EXPECT_EQ(e.ct->MatFond->mainTexture, avant);
    EXPECT_EQ(Capture::LoadPNG(Capture::path), nullptr);
  }
}

// The background plane stands where the match's custom court puts it, for
// the same decor keys: sizes, offsets, turns and quarter turns.
TEST(CreationTerrain, ThePreviewsBackgroundAgreesWithTheMatchs) {
  // The placing keys of a decor, in the order the rows below give them.
  struct Cas {
    int texture;
    float taille, rotation, horizontal, vertical;
    int quart;
  };
  // The first three rows use the placing of presets 0, 3 and 4; the others add larger turns and
  // negative offsets, where a wrong sign or order of rotation would show.
  const Cas cas[] = {{0, 1.21f, 0, 0, 0.34f, 1},     {3, 1.25f, 0.007f, 0, 0.41f, 1}, {4, 1.143f, 0, 0, 0.188f, 1},
                     {2, 0.8f, 0.5f, 0.3f, -0.2f, 2}, {1, 1.5f, -1, -0.4f, 0.6f, 3},  {-1, 1.7f, 2, 0.2f, 0.1f, 0},
                     {-1, 2.2f, 0.25f, -0.1f, 0.5f, 1}};
  for (const Cas& c : cas) {
    auto decor = [&](Record& r) {
      r.texture = c.texture;
      r.taille = c.taille;
      r.rotation = c.rotation;
      r.horizontal = c.horizontal;
      r.vertical = c.vertical;
      r.quartTours = c.quart;
    };
    // Not square, so that a stretch on the wrong axis shows in the photo rows.
    const std::pair<int, int> photo{300, 400};
    Editeur e(decor, photo);
    e.Ajuste();
    if (c.texture == -1) {
      // A photo starts unturned; the match is given the record the editor saves.
      EXPECT_EQ(DecorManager::Nouveau->quartTours, 0);
    }
    // A copy, because Nouveau is a static that building the match may overwrite.
    const Record sauve = *DecorManager::Nouveau;

    testing_support::Cour match(testing_support::Mode::Solo,
                                {.perso = true,
                                 .avant = [&](testing_support::Cour& m) {
                                   // The match has a data folder of its own, so the same photo is
                                   // written there too, through the hook that receives the court.
                                   EcritPhoto(m.device.appData().DataFolder() / "photo.png", photo.first,
                                              photo.second);
                                 }},
                                [&](Record& r) { r = sauve; });
    const engine::Transform& apercu = e.ct->Fond->transform();
    const engine::Transform& jeu = match.champs->FondCustom->transform();
    SCOPED_TRACE(std::to_string(c.texture) + " rot " + std::to_string(c.rotation));
    testing_support::ExpectNear(apercu.position(), jeu.position(), 1e-4f);
    testing_support::ExpectNear(apercu.lossyScale(), jeu.lossyScale(), 1e-4f);
    // Position and scale alone would not reveal a plane that is turned the wrong way, so the three
    // axes are compared in world space.
    for (Vec3 axe : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
      testing_support::ExpectNear(apercu.TransformDirection(axe), jeu.TransformDirection(axe), 1e-4f);
  }
}

}  // namespace
}  // namespace game
