// The training scene's controller, on "Main": one throw at a time through a
// small state machine (lay the trial out, aim, the ball in the air, the
// throw scored and a wait), the trials of a series in turn and their
// results, the ball-set parameters, the pause and the ways out.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_material.h"
#include "training/e_jeu.h"
#include "training/eboule.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class EcranEntrainement;
class SonsManageur;
class Swooo;

class ELogic final : public EJeu {
 public:
  enum class Etat { Pause = 0, Avant = 1, Vise = 2, Air = 3, Fin = 4, Resultats = 5 };
  enum class Mode { Epreuve1 = 0, Epreuve2 = 1, Epreuve3 = 2, Epreuve4 = 3, Epreuve5 = 4, Tout = 5 };

  static constexpr int kCibles = 4;
  static constexpr int kEpreuves = 5;
  static constexpr engine::Vec3 kPointDepart{0, 1, -1.83f};

  Mode mode = Mode::Tout;
  Etat etat = Etat::Pause;
  Etat oldEtat = Etat::Pause;
  engine::Ref<EcranEntrainement> eui;
  engine::Ref<engine::SceneObject> Bat;
  engine::Ref<engine::SceneObject> CameraPlan, Sons, go_Fader;
  engine::Ref<engine::SceneObject> Viseur, CercleVis;  // the active reticle and its circle
  engine::Ref<Swooo> Swoosh;
  engine::PhysicsMaterial matTir, matFin;
  int indexDistances = 0;
  int indexToutesEpreuves = 0;
  std::array<engine::Ref<engine::SceneObject>, kCibles> cibles;
  float LimitTimerFin = 0;
  float TimerFin = 2;
  float Resistance = 0, Rebond = 0, longFleche = 0;
  float jauge1 = 0, jauge2 = 0;
  float ScorePourcent = 0;
  int Score = 0;
  std::array<std::shared_ptr<engine::Texture>, kEpreuves> difs, Occs;
  std::vector<std::string> Touched;
  engine::Vec3 HitSol;
  std::vector<float> resultScore, resultPrecision;
  float distanceTrace = 2;
  std::shared_ptr<engine::Texture> tex, tex2;
  engine::Ref<engine::MeshRenderer> rend;
  engine::Ref<engine::MeshCollider> colli;

  // The screen's and the scene's calls.
  void Lance(int type);
  void SwitchPause();
  void Quitter();
  void FadeLoad(int scene);

  // The other training components' calls.
  void ChangeEtat(Etat e);
  void AfficheAlerte();
  void Out(engine::SceneObject& o);
  void Touche(const engine::SceneObject& col);
  void Trace(float x, float y, float z);
  void Trace(engine::Vec3 p) override;
  void SetShoot();
  void CalculeScore();
  void CalculPourcentTir();
  void CalculPourcentPointe(float dis, int ScorePoint);

  void ClearScore();
  void Clear();
  void Drop();
  void DropEpreuve(int val);
  void SetBoules();

  // The ball-set parameters for `boule` (1 to 5) and the set-5 gauges;
  // false for any other set, which leaves them as they are.
  bool ParametresJeu(int boule, float jaugePointe, float jaugeTir);

  static const char* Nom(Etat e);
  static const char* Nom(Mode m);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  SonsManageur* SonsActifs() const;
  engine::Vec3 Cercle() const;
  int EpreuveEnCours() const;
  bool ToutRepose() const;
  void AfficheFin();
  void Resultats();
  void Note(int points, float pourcent);
  engine::SceneObject* Pose(const char* modele, engine::Vec3 position, Eboule::Type role);

  bool scoreFait_ = false;  // the throw in `Fin` has been scored
  bool bouge_ = false;      // the thrown ball has moved since its release
  bool reprise_ = false;    // the pause is resuming a state
  engine::Vec3 lache_;      // where it was released
};

}  // namespace game
