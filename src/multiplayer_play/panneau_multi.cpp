#include "multiplayer_play/panneau_multi.h"

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/art_multi.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/atelier_panneau.h"
#include "play/dessins_panneau.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::UiBuilder;
using A = AfficheMessage;

namespace {

constexpr Color kBulle{1, 0.93f, 0.7f, 0.97f};

class Atelier {
 public:
  Atelier(A& a, SceneObject& racine) : a_(a), build_(racine) {}

  SceneObject& Pose(A::Element e, SceneObject& o) {
    o.SetActive(false);
    a_.UIMessage[static_cast<std::size_t>(e)] = &o;
    return o;
  }

  engine::UiImage& Image(const std::string& nom, SceneObject* parent, std::shared_ptr<const engine::Sprite> sprite,
                         Color couleur = {1, 1, 1, 1}) {
    return build_.Image(nom, parent, std::move(sprite), couleur);
  }
  engine::Text& Texte(const std::string& nom, SceneObject* parent) { return build_.Texte(nom, parent); }

  engine::Button& Bouton(const std::string& nom, SceneObject* parent, std::function<void(A&)> action) {
    engine::Button& b = build_.Bouton(nom, parent);
    b.onClick().AddListener([a = engine::Ref<A>(&a_), action = std::move(action)] {
      if (a) action(*a);
    });
    return b;
  }

  engine::Slider& Curseur(const std::string& nom, SceneObject& parent, std::function<void(A&, float)> action) {
    engine::Slider& s = build_.Curseur(nom, parent);
    s.onValueChanged().AddListener([a = engine::Ref<A>(&a_), action = std::move(action)](float v) {
      if (a) action(*a, v);
    });
    return s;
  }

  SceneObject& Vide(const std::string& nom, SceneObject* parent) {
    return UiBuilder::Rect(parent ? *parent : build_.racine(), nom, {10, 10}).object();
  }

 private:
  A& a_;
  AtelierPanneau build_;
};

// A hook of the pause settings, called when the scene has set it.
template <class... Args>
std::function<void(A&, Args...)> Reglage(std::function<void(Args...)> A::Reglages::*hook) {
  return [hook](A& a, Args... args) {
    if (const auto& f = a.reglages.*hook) f(args...);
  };
}

void PauseMenu(Atelier& at, SceneObject& base, const std::shared_ptr<const engine::Sprite>& decoche) {
  const auto fond = engine::UiSprites::Panel();
  at.Image("Fond", &base, fond, AtelierPanneau::kFond);                    // 0
  at.Texte("Titre", &base);                                          // 1
  at.Texte("Cigales", &base);                                        // 2
  at.Curseur("CurseurCigales", base, Reglage<float>(&A::Reglages::RetourCigales));  // 3
  at.Texte("Voix", &base);                                           // 4
  at.Curseur("CurseurVoix", base, Reglage<float>(&A::Reglages::RetourVoix));        // 5
  at.Texte("Vibrations", &base).SetAlignment(engine::TextAnchor::MiddleLeft);        // 6
  engine::Button& check = at.Bouton("CheckVibrations", &base, Reglage<>(&A::Reglages::RetourVibrations));  // 7
  check.targetGraphic()->SetColor({1, 1, 1, 1});
  if (auto* image = check.object().GetComponent<engine::UiImage>()) image->SetSprite(decoche);
  at.Bouton("Mode", &base, Reglage<>(&A::Reglages::RetourBoutonMode));               // 8
  at.Bouton("Continuer", &base, [](A& a) { a.RetourContinuer(); });                  // 9
  at.Bouton("Quitter", &base, [](A& a) { a.RetourQuitter(); });                      // 10
  at.Image("Cadre", &base, DessinsPanneau::Cadre(), AtelierPanneau::kCadre);              // 11
  at.Bouton("Favoris", &base, Reglage<>(&A::Reglages::RetourFavoris));               // 12
}

}  // namespace

AfficheMessage& PanneauMulti::Build(engine::Engine& e, MultiManager& mm, MuiJeu& mui) {
  SceneObject& canvas = UiBuilder::Canvas(e, "CanMessage");
  canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kOrdreCanvas);
  A& a = canvas.AddComponent<A>();
  a.mm = &mm;
  a.mui = &mui;
  mm.am = &a;
  mui.am = &a;
  Atelier at(a, canvas);
  a.checkOn = DessinsPanneau::Check(true);
  a.checkOff = DessinsPanneau::Check(false);
  const auto fond = engine::UiSprites::Panel();
  const auto cadre = DessinsPanneau::Cadre();

  // The canvas's children in order: the test widgets' holder must be child 7.
  at.Pose(A::FondMessage, at.Image("FondMessage", nullptr, fond, AtelierPanneau::kFond).object());            // 0
  at.Pose(A::CadreMessage, at.Image("CadreMessage", nullptr, cadre, AtelierPanneau::kCadre).object());        // 1
  at.Pose(A::TitreMessage, at.Texte("TitreMessage", nullptr).object());                                 // 2
  at.Pose(A::TextMessage, at.Texte("TextMessage", nullptr).object());                                   // 3
  SceneObject& moins = at.Pose(A::BouleEnMoins, at.Vide("BouleEnMoins", nullptr));                      // 4
  at.Image("Boule", &moins, ArtMulti::Boule(0, true));
  at.Image("Moins", &moins, ArtMulti::Manque());
  at.Pose(A::Bouton1, at.Bouton("Bouton1", nullptr, [](A& m) { m.RetourBouton1(); }).object());        // 5
  at.Pose(A::Bouton2, at.Bouton("Bouton2", nullptr, [](A& m) { m.RetourBouton2(); }).object());        // 6
  static_assert(A::kEnfantTests == 7);
  at.Vide("Tests", nullptr);                                                                            // 7
  at.Pose(A::FondGyro, at.Image("FondGyro", nullptr, fond, AtelierPanneau::kFond).object());
  at.Pose(A::CadreGyro, at.Image("CadreGyro", nullptr, cadre, AtelierPanneau::kCadre).object());
  SceneObject& pause = at.Pose(A::PauseBase, at.Vide("PauseBase", nullptr));
  PauseMenu(at, pause, a.checkOff);

  SceneObject& bulle = at.Pose(A::FondCoupe, at.Image("FondCoupe", nullptr, fond, kBulle).object());
  bulle.SetActive(false);
  at.Pose(A::CadreCoupe, at.Image("CadreCoupe", &bulle, cadre, AtelierPanneau::kCadre).object()).SetActive(true);
  engine::Text& plus = at.Texte("TextCoupe", &bulle);
  at.Pose(A::TextCoupe, plus.object()).SetActive(true);
  at.Pose(A::ImageCoupe, at.Image("ImageCoupe", &bulle, ArtMulti::Coupe()).object()).SetActive(true);
  at.Pose(A::CartonJaune, at.Image("CartonJaune", &bulle, ArtMulti::Carton()).object());
  at.Pose(A::UiFavoris, at.Vide("UiFavoris", nullptr));
  return a;
}

}  // namespace game
