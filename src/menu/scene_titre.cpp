/*
 * Builds the title's 3D scene: lit ground, a black steel ball, a wooden jack, a chalk line, golden
 * letters and a camera. The ball's clip is the timeline: its events call the IntroBouleNoire
 * component when the ball lands, reaches the jack and nears its stop, and that component is given
 * the jack and the line. Build also hands the ball, jack, line and letters to the Intro. Nothing
 * is started here: both animators are disabled and the letters' pop waits for a call to Scale.
 */
#include "menu/scene_titre.h"

#include <memory>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/cube_map.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/primitives.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "field/decors_integres.h"
#include "field/ressources_decor.h"
#include "menu/cadrage_titre.h"
#include "menu/intro.h"
#include "menu/intro_boule_noire.h"
#include "menu/lettres_titre.h"
#include "menu/scale_text.h"

namespace game {

using engine::Material;
using engine::SceneObject;
using engine::Vec3;

namespace {

struct Valeurs {
  static constexpr Vec3 kSoleil{50, -30, 0};
  static constexpr float kAmbiante = 0.45f;
  static constexpr float kLettreX0 = -1.45f, kPasLettres = 0.48f, kLettresY = 1.76f, kLettresZ = -1.95f;
  static constexpr float kBouleZ = -2.37f;
  // Height of the ball's centre when it rests on the ground: the radius counts after the intro's
  // scaling, though the mesh is made with the plain one.
  static constexpr float kBouleY = SceneTitre::kSolY + Intro::kEchelleBoule * SceneTitre::kRayonBoule;
  static constexpr float kFinBoule = 2.2f;
  static constexpr Vec3 kCochDepart{1.0f, 1.13f, -2.05f}, kCochFin{1.37f, 1.13f, -1.86f};
  // The jack is struck when the ball's side reaches it.
  static constexpr float kChoc = 0.72f;
  // Slightly short of kFinBoule, 2.2: the ball slows to zero speed there, so a mark at the very
  // end would come only with the clip's last instant.
  static constexpr float kFinTrace = 2.18f;
};

// Keys of the ball's flight and roll: (time, position, slope in, slope out).
struct Cle {
  float t;
  Vec3 p, entree, sortie;
};
constexpr float kSol = Valeurs::kBouleY, kZ = Valeurs::kBouleZ;
// Slopes in and out differ where the ball meets the ground: at 0.45 s it comes down at 4.5 and
// leaves upward at 1.6, its forward speed cut from 2.8 to 2.1. At 1.05 s the outgoing vertical
// slope is 0, so it stops bouncing and rolls; the empty slopes of the last key bring it to rest.
constexpr Cle kCles[] = {
    {0.0f, {-3.0f, 2.3f, kZ}, {2.8f, -1.0f, 0}, {2.8f, -1.0f, 0}},
    {0.45f, {SceneTitre::kDebutTrace, kSol, kZ}, {2.8f, -4.5f, 0}, {2.1f, 1.6f, 0}},  // touches the ground
    {0.75f, {-1.07f, kSol + 0.17f, kZ}, {2.0f, 0, 0}, {2.0f, 0, 0}},
    {1.05f, {-0.47f, kSol, kZ}, {2.0f, -1.4f, 0}, {1.95f, 0, 0}},
    {3.8f, {Valeurs::kFinBoule, kSol, kZ}, {}, {}},
};
// Must equal the time of the second key, where the ball lands.
constexpr float kToucheSol = 0.45f;

std::shared_ptr<Material> AcierNoir(engine::Engine& e) {
  auto m = std::make_shared<Material>();
  m->color = {0.13f, 0.13f, 0.15f};
  m->metallic = 1;
  m->smoothness = 0.82f;
  // Without a renderer the plain colour is enough, and no texture is generated.
  if (!e.GetSystem<engine::Renderer>()) return m;
  // Three grooves around the ball, as on the match's balls.
  constexpr int kT = 64;
  std::vector<float> hauteurs(kT * kT, 1);
  // Height 0 marks a groove, 1 the surface. With 64 rows, the centres 0.3, 0.5 and 0.7 lower rows
  // 19-20, 32 and 44-45.
  for (int y = 0; y < kT; ++y)
    for (const float centre : {0.3f, 0.5f, 0.7f})
      if (std::abs(static_cast<float>(y) / kT - centre) < 0.015f)
        for (int x = 0; x < kT; ++x) hauteurs[static_cast<std::size_t>(y * kT + x)] = 0;
  m->normalMap =
      std::make_shared<engine::Texture>(engine::ProceduralTextures::NormalsFromHeight(hauteurs, kT, kT, 2), false);
  return m;
}

std::shared_ptr<Material> Buis(engine::Engine& e) {
  auto m = std::make_shared<Material>();
  m->color = {0.92f, 0.76f, 0.48f};
  m->smoothness = 0.5f;
  if (!e.GetSystem<engine::Renderer>()) return m;
  engine::ProceduralTextures::WoodStyle buis;
  buis.light = {0.92f, 0.76f, 0.48f};
  buis.dark = {0.7f, 0.5f, 0.27f};
  buis.rings = 6;
  // The texture now carries the wood's colour, so the tint turns white rather than colour it
  // twice.
  m->color = {1, 1, 1, 1};
  m->mainTexture = std::make_shared<engine::Texture>(engine::ProceduralTextures::Wood(128, buis).color);
  return m;
}

// The first time the ball's centre reaches x.
float Quand(const engine::AnimationClip& clip, float x) {
  // Sampled every 5 ms, so the result can be late by up to that step; an x never reached gives the
  // clip's end. The position keys must already be in the clip.
  for (float t = 0; t < clip.length(); t += 0.005f)
    if (clip.position.Evaluate(t).x >= x) return t;
  return clip.length();
}

SceneObject& Boule(engine::Engine& e, IntroBouleNoire*& evenements) {
  SceneObject& boule = e.CreateObject("BouleNoire");
  boule.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(SceneTitre::kRayonBoule, 32, 16), AcierNoir(e));
  IntroBouleNoire& b = boule.AddComponent<IntroBouleNoire>();
  const Vec3 debut{SceneTitre::kDebutTrace, SceneTitre::kSolY, SceneTitre::kTraceZ};
  // Both ends start at the same point, so the line has no length yet.
  b.posTrace = {debut, debut};
  auto clip = std::make_shared<engine::AnimationClip>();
  // The roll turns the ball about the world's z as far as it travels:
  // Euler (a, 90, 0) is a turn a about z after a quarter turn about y.
  const float parMetre = engine::kRad2Deg / (Intro::kEchelleBoule * SceneTitre::kRayonBoule);
  for (const Cle& c : kCles) {
    clip->position.AddKey(c.t, c.p, c.entree, c.sortie);
    // The angle is counted back from the stop: 90 at x = 2.2, and 90 + 5.2 * parMetre at x = -3.
    // Its slopes are the x slopes times -parMetre, which keeps the turn in step with the travel so
    // that the ball does not seem to slide.
    clip->rotation.AddKey(c.t, {90 + (Valeurs::kFinBoule - c.p.x) * parMetre, 90, 0}, {-c.entree.x * parMetre, 0, 0},
                          {-c.sortie.x * parMetre, 0, 0});
  }
  clip->AddEvent(kToucheSol, b, &IntroBouleNoire::TouchSol)
      .AddEvent(Quand(*clip, Valeurs::kChoc), b, &IntroBouleNoire::PrintEvent)
      .AddEvent(Quand(*clip, Valeurs::kFinTrace), b, &IntroBouleNoire::Fin);
  // The animator starts disabled, so the first key's position is set by hand.
  boule.transform().SetPosition(kCles[0].p);
  engine::Animator& animateur = boule.AddComponent<engine::Animator>();
  animateur.SetEnabled(false);
  animateur.SetClip(std::move(clip));
  evenements = &b;
  return boule;
}

SceneObject& Coch(engine::Engine& e) {
  SceneObject& coch = e.CreateObject("Coch");
  coch.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(SceneTitre::kRayonCoch, 24, 12), Buis(e));
  coch.transform().SetPosition(Valeurs::kCochDepart);
  // Struck: it leaps off and rolls to its place beside the ball's track.
  auto clip = std::make_shared<engine::AnimationClip>();
  // It starts at 1.1 in x and 0.6 in z and slows to a stop after 0.8 s, 0.37 further in x and 0.19
  // in z.
  clip->position.AddKey(0, Valeurs::kCochDepart, {}, {1.1f, 0, 0.6f}).AddKey(0.8f, Valeurs::kCochFin, {}, {});
  clip->rotation.AddKey(0, {-140, 0, 80}, {}, {350, 0, -200}).AddKey(0.8f, {}, {}, {});
  engine::Animator& animateur = coch.AddComponent<engine::Animator>();
  animateur.SetEnabled(false);
  animateur.SetClip(std::move(clip));
  return coch;
}

SceneObject& Ligne(engine::Engine& e, const std::vector<Vec3>& points) {
  SceneObject& trace = e.CreateObject("Trace");
  engine::LineRenderer& ligne = trace.AddComponent<engine::LineRenderer>();
  // Chalk drawn on the ground: white, a little worn at its ends.
  ligne.SetColors({0.95f, 0.94f, 0.9f, 0.75f}, {0.95f, 0.94f, 0.9f, 0.9f});
  ligne.SetWidthMultiplier(0.035f);
  ligne.SetPositions(points);
  return trace;
}

void Lumieres(engine::Engine& e, const DecorIntegre& decor, const std::shared_ptr<engine::CubeMap>& ciel) {
  SceneObject& soleil = e.CreateObject("Directional Light");
  soleil.transform().SetEulerAngles(Valeurs::kSoleil);
  engine::Light& l = soleil.AddComponent<engine::Light>();
  l.color = decor.couleurSoleil;
  l.intensity = decor.intensiteSoleil;
  l.shadowDistance = 14;
  // The environment belongs to the renderer; without one, only the light and the probe are set up.
  if (engine::Renderer* renderer = e.GetSystem<engine::Renderer>()) {
    engine::AmbientLight& ambiante = renderer->environment().ambient;
    ambiante.mode = engine::AmbientMode::Flat;
    ambiante.sky = decor.ambiante;
    ambiante.intensity = Valeurs::kAmbiante;
    renderer->environment().sky = ciel;
  }
  SceneObject& reflets = e.CreateObject("reflections");
  reflets.transform().SetPosition({0.3f, 1.5f, -2.2f});
  engine::ReflectionProbe& sonde = reflets.AddComponent<engine::ReflectionProbe>();
  sonde.cubemap = ciel;
  sonde.size = {12, 6, 12};
  sonde.intensity = decor.reflets;
}

}  // namespace

void SceneTitre::Register(engine::Engine& engine) { RessourcesDecor::Register(engine); }

void SceneTitre::Build(engine::Engine& e, Intro& intro) {
  const DecorIntegre& decor = DecorsIntegres::Table()[0];
  const std::string sol = RessourcesDecor::TextureSol(0);
  RessourcesDecor::Prepare(e, {decor.ciel, sol});
  auto ciel = e.resources().Load<engine::CubeMap>(e, decor.ciel);
  Lumieres(e, decor, ciel);

  // A copy, so that the tiling does not change the loaded material for its other users.
  auto matSol = std::make_shared<Material>(*e.resources().Load<Material>(e, sol));
  matSol->mainTextureScale = {8, 8};
  SceneObject& terrain =
      engine::Primitives::Create(e, engine::PrimitiveType::Plane, "Sol", nullptr, matSol, {0.3f, kSolY, 4}, {4, 1, 4});
  terrain.GetComponent<engine::MeshRenderer>()->reflectionProbes = false;

  IntroBouleNoire* evenements = nullptr;
  SceneObject& boule = Boule(e, evenements);
  SceneObject& coch = Coch(e);
  // Boule must have run first: it sets evenements, whose two points are the line's initial ones.
  SceneObject& trace = Ligne(e, evenements->posTrace);
  evenements->Coch = &coch;
  evenements->Trace = &trace;

  auto dore = std::make_shared<Material>();
  dore->color = {0.96f, 0.72f, 0.2f};
  dore->metallic = 0.35f;
  dore->smoothness = 0.55f;
  intro.lettres.clear();
  for (int i = 0; i < LettresTitre::kLettres; ++i) {
    SceneObject& lettre = LettresTitre::Lettre(e, i, dore);
    // Letters are spaced along x from -1.45: the second stands at -0.97, the third at -0.49.
    lettre.transform().SetPosition(
        {Valeurs::kLettreX0 + Valeurs::kPasLettres * static_cast<float>(i), Valeurs::kLettresY, Valeurs::kLettresZ});
    lettre.AddComponent<ScaleText>();
    intro.lettres.emplace_back(&lettre);
  }
  intro.BouleNoire = &boule;
  intro.Coch = &coch;
  intro.Trace = &trace;

  SceneObject& camera = e.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<CadrageTitre>();
}

}  // namespace game
