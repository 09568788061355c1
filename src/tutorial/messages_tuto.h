// The tutorial's dialog panel on "Main", beside PrincipalTuto: one state at
// a time (chapter menu, control choice, step dialog, quit confirmation),
// the chapter start, the texts of the 17 step messages and the panel's
// buttons, and the blinking highlight of the part of the screen a dialog
// speaks of. Its 27 widgets are laid out in fractions of the screen.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/machine_test_gyro.h"
#include "play/table_panneau.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class PrincipalTuto;

class MessagesTuto final : public MachineTestGyro {
 public:
  using Objet = engine::Ref<engine::SceneObject>;
  using Sprite = std::shared_ptr<const engine::Sprite>;
  enum class Mode { Interface = 0, Jouabilite = 1, Effets = 2, Complet = 3 };
  static constexpr int kWidgets = 27;
  // Panel states.
  static constexpr int kAucun = 0, kQuitter = 2, kDialogue = 3, kChapitres = 4, kChoix = 5, kIndisponible = 6;

  static inline int Step = 0;
  static inline bool Clign = false;

  Mode Sequence = Mode::Complet;
  int Affichage = kAucun;
  std::array<engine::Ref<engine::SceneObject>, kWidgets> UIMessage{};
  std::vector<engine::Ref<engine::SceneObject>> UiUtilisee;
  float decalage = 0;
  engine::Ref<engine::SceneObject> Can;
  engine::Ref<engine::SceneObject> CamCible;
  engine::Ref<engine::SceneObject> butTirePointe;
  // The highlight: what blinks now, in ClignColor; a background image
  // (its name holds "ond") wears FondColor when off, anything else white.
  std::vector<Objet> ClignObjects;
  engine::Color ClignColor{1, 0, 0, 1};
  engine::Color FondColor{1, 1, 1, 1};
  // The gyroscope test: its widgets (kept hidden after it), its lines and
  // the pictures of its boxes, target and pointer.
  std::vector<Objet> UiGyro;
  Objet TextDisponible, TextEnabled, TextBougez;
  Sprite CheckOn, CheckOff, Cible, Point;

  // The step messages: per message its title, text and button label.
  static const TablePanneau& Messages();
  static const char* NomMode(Mode m);

  void Affiche(std::string_view type);
  void TexteMessage(int val);
  void SetSeqence(int mode);
  void LanceSequence(bool tac);
  void RetourOk();
  void SwitchPause();
  void RetourOui();
  void RetourNon();
  void RetourInvalide();

  // Highlights the targets of the message shown; blinks until Clign clears.
  void RegleCadre();
  void CacheCadre();
  void CouleurRouge();
  void CouleurNormale();

  // Lays the widgets out for the current screen and writes their fixed texts.
  void Dispose();

  // The gyroscope test: its widgets, the check and the wait; the player's
  // input is ignored until its outcome has been shown.
  void DropTest();
  void AfficheTest(bool affiche);
  bool TestEnCours() const override;
  bool TestAffiche() const { return testAffiche_; }

 protected:
  void Start() override;
  void SetCheck(engine::SceneObject* image, bool on) override;
  void MontreResultat(Resultat r) override;
  engine::Vec2 Deplace(engine::Vec2 pointeur, engine::Vec2 cible, engine::Vec2 lecture, float k,
                       float H) const override;
  void DebutAttente() override;

 private:
  PrincipalTuto* Principal() const;
  void Montre(std::initializer_list<int> widgets);
  void Fond(int cadre);
  void Clic() const;
  engine::Vec2 Ecran() const;
  engine::Routine Clignotte();
  void RemetCouleurs();
  engine::Color Normale(const Objet& o) const;
  std::vector<Objet> Cibles(int message) const;
  void RoutineTest();
  engine::Routine AfficheFinTest(Objet texte);
  engine::SceneObject* Widget(const char* modele, engine::Vec2 taille, engine::Vec2 position);
  engine::SceneObject* Libelle(int texte, engine::Vec2 taille, engine::Vec2 position, bool ajuste);
  engine::SceneObject* Image(const Sprite& sprite, engine::Color couleur, engine::Vec2 taille, engine::Vec2 position);

  // One blink at a time: a clear and set within a second keeps the one running.
  engine::RoutineHandle clignotte_;
  bool testAffiche_ = false;
};

}  // namespace game
