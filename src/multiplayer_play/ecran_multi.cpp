#include "multiplayer_play/ecran_multi.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/art_commun.h"
#include "play/art_jeu.h"
#include "play/pieces_ecran.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using P = PiecesEcran;

namespace {

// The screen's values.
struct Valeurs {
  static constexpr Color kPlaqueBlanche{0.86f, 0.87f, 0.9f, 0.92f};
  static constexpr Color kPlaqueNoire{0.1f, 0.11f, 0.14f, 0.92f};
  static constexpr Color kNomSurBlanc{0.12f, 0.14f, 0.2f, 1};
  static constexpr Color kIconeNoire{0.35f, 0.35f, 0.38f, 1};
  // The template's own place of the middle icon, under the name.
  static constexpr float kXMilieu = 0;
};

SceneObject& Modele(engine::Engine& e, bool blanc) {
  SceneObject& panneau = e.CreateObject(blanc ? EcranMulti::kScoreBlanc : EcranMulti::kScoreNoir);
  engine::RectTransform::Of(panneau);
  P::Image(panneau, ArtCommun::Plaque(blanc ? Valeurs::kPlaqueBlanche : Valeurs::kPlaqueNoire));
  P::Texte(P::Widget(panneau, "Nom"), blanc ? Valeurs::kNomSurBlanc : PiecesEcran::kNom);
  P::Texte(P::Widget(panneau, "Score"), blanc ? Valeurs::kNomSurBlanc : PiecesEcran::kTexte);
  const auto boule = ArtJeu::Boule();
  for (int i = 0; i < 6; ++i) {
    SceneObject& icone = P::Widget(panneau, "Boule" + std::to_string(i + 1));
    P::Image(icone, boule, blanc ? Color{1, 1, 1, 1} : Valeurs::kIconeNoire);
    engine::RectTransform::Of(icone).SetAnchoredPosition({Valeurs::kXMilieu, 0});
  }
  return panneau;
}

SceneObject& Fond(SceneObject& parent, const char* nom, const PiecesEcran::Dessin& dessin) {
  SceneObject& o = P::Widget(parent, nom);
  P::Image(o, dessin);
  return o;
}

template <class F>
SceneObject& Bouton(SceneObject& parent, const char* nom, const PiecesEcran::Dessin& dessin, F clic) {
  SceneObject& o = P::Widget(parent, nom);
  P::Bouton(o, P::Image(o, dessin)).onClick().AddListener(std::move(clic));
  return o;
}

}  // namespace

void EcranMulti::RegisterTemplates(engine::Engine& engine) {
  engine.templates().Register(kScoreBlanc, [](engine::Engine& e) -> SceneObject& { return Modele(e, true); });
  engine.templates().Register(kScoreNoir, [](engine::Engine& e) -> SceneObject& { return Modele(e, false); });
}

MuiJeu& EcranMulti::Build(engine::Engine& e, SceneObject& can) {
  (void)e;
  engine::UiBuilder::Stretch(engine::UiBuilder::Rect(can, "Scores", {0, 0}));
  MuiJeu& ui = can.AddComponent<MuiJeu>();
  const engine::Ref<MuiJeu> u = &ui;
  ui.ModeleScore1 = kScoreBlanc;
  ui.ModeleScore2 = kScoreNoir;
  ui.texTire = ArtJeu::Tire();
  ui.texPointe = ArtJeu::Pointe();
  const auto plaque = ArtJeu::Panneau();

  SceneObject& base = P::Widget(can, "UiBase");
  engine::UiBuilder::Stretch(engine::RectTransform::Of(base));
  ui.UiBase = &base;
  ui.FondCamPlan = &Fond(base, "FondCamPlan", plaque);
  ui.BoutonCamPlan = &Bouton(base, "BoutonCamPlan", nullptr, [u] {
    if (u) u->RetourCamPlan();
  });
  ui.BoutonCamPlan->GetComponent<engine::UiImage>()->SetColor({0, 0, 0, 0});
  ui.FondTirePointe = &Fond(base, "FondTirePointe", plaque);
  ui.ImagePatienter = &Fond(base, "ImagePatienter", ArtJeu::Point());
  ui.ImagePatienter->SetActive(false);
  ui.BoutonTirePointe = &Bouton(base, "BoutonTirePointe", ui.texPointe, [u] {
    if (u) u->RetourTirePointe();
  });
  P::Texte(P::Widget(*ui.BoutonTirePointe, "Label"));

  ui.FondScoreMene = &Fond(can, "FondScoreMene", ArtJeu::Badge());
  ui.TextScoreMene = &P::Widget(can, "TextScoreMene");
  P::Texte(*ui.TextScoreMene);
  ui.FondScoreMene->GetComponent<engine::UiImage>()->SetEnabled(false);
  ui.TextScoreMene->GetComponent<engine::Text>()->SetEnabled(false);
  ui.FondPause = &Fond(can, "FondPause", plaque);
  ui.BoutonPause = &Bouton(can, "BoutonPause", ArtJeu::Pause(), [u] {
    if (u) u->RetourPause();
  });
  for (auto [fond, texte, nom] : {std::tuple{&ui.FondScoreTotalB, &ui.ScoreTotalB, "B"},
                                  std::tuple{&ui.FondScoreTotalN, &ui.ScoreTotalN, "N"}}) {
    *fond = &Fond(can, (std::string("FondScoreTotal") + nom).c_str(), plaque);
    *texte = &P::Widget(can, std::string("ScoreTotal") + nom);
    P::Texte(**texte).SetText("0 / 13");
  }
  SceneObject& cadre = P::Widget(can, "CadreTour");
  P::Image(cadre, nullptr);
  ui.CadreTour = &cadre;
  return ui;
}

}  // namespace game
