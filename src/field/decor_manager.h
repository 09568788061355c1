// The custom decor: its record Boulodrome, the 32 decor keys it is saved as,
// and the test for a complete custom decor that the courts and the level board
// ask. The terrain editor holds the records; the courts read the keys. In the
// editor every change goes through its setters and Preset, which only record:
// showing a value is the preview's work (CreationTerrain).
//
// Colours are kept as three channels in 0..1 (alpha is not stored) and read
// back on steps of 1/255, saturated at 0 and 255. A decor key of another kind
// or a float that is not finite reads as absent, with a warning.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace game {

class DecorManager : public engine::Component {
 public:
  using Color = engine::Color;

  // A plain value: copies are separate records.
  struct Boulodrome {
    Boulodrome(int newTexture, int newTypeBordures, int newOmbres, Color newColFond, Color newColLum, Color newColSol,
               Color newColVeget, float newDensite, float newVent, float newEchelle, float newSoleil, float newRef,
               int newGraviers, Color newColGrav, float newTaille, float newRotation, float newHorizontal,
               float newVertical, int newtexSol, int newQuartTours, float newCutOmbres, float newHauteur);
    bool operator==(const Boulodrome&) const = default;

    int texture;       // -1 the photo, 0..4 a classic background
    int graviers;      // gravel patches shown, 0..5
    int texSol;        // ground texture
    int quartTours;    // quarter turns of the background
    int typeBordures;  // 0 vegetation, 1 lawn, 2 logs, 3 planks, 4 lines
    int typeOmbres;    // 0 none, 1..4 a shadow overlay
    Color CouleurFond;
    Color CouleurLumiere;
    Color CouleurSol;
    Color CouleurVeget;
    Color CouleurGraviers;
    float densite;
    float soleil;
    float reflets;
    float vent;
    float echelle;
    float cutOmbres;
    float hauteur;
    float taille;
    float rotation;
    float horizontal;
    float vertical;
  };

  // Absent until the editor has been opened in this run.
  static inline std::optional<Boulodrome> Nouveau;
  static inline std::optional<Boulodrome> Ancien;
  static inline bool PresetOK = false;
  static inline bool RetrouveOK = false;

  // The editor defaults; the editor scene sets them. These starting values
  // are valid ones (classic background 0's look).
  int def_tex = 0;
  int def_grav = 3;
  int def_texSol = 2;
  int def_quart = 1;
  int def_tb = 4;
  int def_to = 0;
  Color def_CouleurFond{1, 1, 1, 1};
  Color def_CouleurLumiere{210 / 255.0f, 210 / 255.0f, 210 / 255.0f, 1};
  Color def_CouleurSol{204 / 255.0f, 190 / 255.0f, 168 / 255.0f, 1};
  Color def_CouleurVeget{1, 1, 1, 1};
  Color def_CouleurGrav{1, 1, 1, 1};
  float def_densite = 0.5f;
  float def_soleil = 1.25f;
  float def_reflets = 0.8f;
  float def_vent = 0.3f;
  float def_echelle = 1.5f;
  float def_cutOmbres = 0.5f;
  float def_hauteur = 1;
  float def_taille = 1.21f;
  float def_rot = 0;
  float def_hor = 0;
  float def_verti = 0.34f;

  // A record of the editor defaults.
  Boulodrome Defauts() const;

  // Each makes Nouveau a new record, equal to it but in its own field, and
  // logs the value (a colour its r, g, b channels): a record another static
  // still holds keeps its values. Arguments are recorded as given.
  void SetColFond(Color Fond);
  void SetColSol(Color Sol);
  void SetColVeget(Color Veget);
  void SetColLum(Color Lum);
  void SetColGrav(Color grav);
  void SetNewTex(int type);
  void SetQuart(int quart);
  void SetTaille(float taille);
  void SetRotation(float rot);
  void SetHorizontal(float hor);
  void SetVertical(float vert);
  void SetEchelle(float ech);
  void SetTexSol(int type);
  void SetTypBordures(int type);
  void SetVent(float vent);
  void SetDensite(float dens);
  void SetTypeOmbres(int type);
  void SetReflets(float refl);
  void SetSoleil(float sol);
  void SetGraviers(int grav);
  void SetCutOmbres(float val);
  void SetHauteur(float val);

  // Passes every field of Nouveau through its setter, in the setters' order
  // above: no value changes, and Nouveau ends a record of its own.
  void Reecrit();

  // Fills Nouveau with the preset of its background (-1 the editor defaults,
  // 0 to 4 the classic looks, any other number unchanged), sets the scene's
  // ambient light for -1 to 4, then SetScene and PresetOK.
  void Preset();

  // Writes Nouveau under the 32 keys.
  void SaveAll();
  // Reads the keys into Nouveau, writing each absent one with its default.
  void Lance();
  // Reads the keys into a fresh Ancien; RetrouveOK tells whether all were
  // there. Ends with SetScene.
  void Retrouve();
  // Whether a complete custom decor is stored: every key and "/apercu.png".
  static bool TrouveUnTerrain(const engine::Engine& engine);

  // A colour from its three channel keys ("fr", "fg", "fb"), decoded as the
  // courts read it; absent unless all three are there and readable.
  static std::optional<Color> LitCouleur(const engine::SettingsStore& store, std::string_view r,
                                         std::string_view g, std::string_view b);
  // A stored channel as the 8-bit value it stands for, over 255.
  static float Canal(float stored);

 protected:
  // The editor's start: Nouveau from the defaults and the keys, then Ancien.
  void Awake() override;

 private:
  // Reecrit, logged.
  void SetScene();
  // Nouveau with one field replaced, as a new record.
  template <typename T>
  void Remplace(T Boulodrome::*champ, T valeur);
  // Reads every key into `record`. When `ecrire`, an absent key takes the
  // key table's default and is written back; otherwise the field is left. Returns whether every key was there.
  bool Lit(Boulodrome& record, bool ecrire) const;
};

}  // namespace game
