/*
 * Builds the seat dialog's widgets under the object it is given and hooks them to one
 * NouveauJoueurs component. Build adds that component first, links it with the screen and lobby
 * controllers, then creates the widgets in drawing order, storing them in the component's fields
 * as it goes. Presses and slider moves come back as calls on the component's handlers, through a
 * reference tested at each event. Register separately supplies the template for one reservation
 * entry.
 */
#include "lobby/scene_nouveau_joueurs.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertical_layout_group.h"
#include "lobby/fabrique_lobby.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nouveau_joueurs.h"
#include "profile/progression.h"

namespace game {

using engine::SceneObject;
using V = CouleursLobby;

namespace {

// A covered block's veil: it darkens the block and lets presses through, so
// a covered block can still be chosen.
constexpr engine::Color kVoile{0.06f, 0.08f, 0.12f, 0.72f};
constexpr engine::Color kBarre{0.12f, 0.16f, 0.24f, 0.85f};
constexpr engine::Color kEntree{0.2f, 0.3f, 0.45f, 0.9f};

// The fill image has to exist before the button, which takes it as the graphic it tints. The label
// starts empty, for whoever instantiates the entry to fill, and is stretched so that it follows
// the entry when a layout resizes it.
SceneObject& Entree(engine::Engine& e) {
  SceneObject& o = e.CreateObject("EntreeReserve");
  engine::RectTransform::Of(o).SetSizeDelta({100, 40});
  engine::UiImage& fond = o.AddComponent<engine::UiImage>();
  fond.SetColor(kEntree);
  engine::Button& b = o.AddComponent<engine::Button>();
  b.SetTargetGraphic(&fond);
  engine::Text& nom = engine::UiBuilder().Label(o, "Nom", "", {100, 40});
  nom.SetColor(V::kTexte);
  engine::UiBuilder::Stretch(nom.rectTransform());
  return o;
}

// `o` must already carry a Button. The listener holds a Ref rather than a plain reference, so a
// press that arrives once the dialog is destroyed does nothing.
void Clic(SceneObject* o, engine::Ref<NouveauJoueurs> nj, void (NouveauJoueurs::*handler)()) {
  o->GetComponent<engine::Button>()->onClick().AddListener([nj, handler] {
    if (nj) (nj.get()->*handler)();
  });
}

// A block's gauges: shooting label and slider, pointing label and slider,
// the two hands; the sliders report as `id` and `id` + 1.
void Jauges(FabriqueLobby& f, SceneObject& parent, engine::Ref<NouveauJoueurs> nj, std::array<const char*, 6> noms,
            std::array<NouveauJoueurs::Widget*, 6> widgets, int id) {
  // `noms` and `widgets` run in parallel: a label at 0 and 2, its slider just after at 1 and 3,
  // the hands at 4 and 5. Both arrays must keep that order.
  for (int k : {0, 2}) {
    *widgets[k] = &f.Texte(parent, noms[k]);
    SceneObject& o = f.Curseur(parent, noms[k + 1], 1);
    auto* s = o.GetComponent<engine::Slider>();
    // Set before the listener is added, so nothing the setup changes can reach the handler.
    s->SetWholeNumbers(false);
    // The handler gets the gauge's number, not its value. With `id` 2, k = 0 reports 2 (shooting)
    // and k = 2 reports 3 (pointing).
    s->onValueChanged().AddListener([nj, n = id + k / 2](float) {
      if (nj) nj->SliderBoulesChange(n);
    });
    *widgets[k + 1] = &o;
  }
  // Both hands start on the same first arrow picture.
  for (int k : {4, 5}) *widgets[k] = &f.Image(parent, noms[k], f.art().fleches[0]);
}

}  // namespace

void SceneNouveauJoueurs::Register(engine::Engine& engine) {
  engine.templates().Register(NouveauJoueurs::kModeleEntree, Entree);
}

// The component returned belongs to `calque` and lives as long as it does.
NouveauJoueurs& SceneNouveauJoueurs::Build(FabriqueLobby& f, SceneObject& calque, Mui& ui, MLobby& ml) {
  const ArtLobby& art = f.art();
  NouveauJoueurs& nj = calque.AddComponent<NouveauJoueurs>();
  // Each listener below copies this Ref, so none of them keeps a bare pointer to the dialog.
  const engine::Ref<NouveauJoueurs> ref = &nj;
  nj.ui = &ui;
  nj.ml = &ml;
  ui.nj = &nj;

  // Backgrounds first: every control of a block is drawn over its background.
  SceneObject& barre = f.Image(calque, "FondTitreNew", art.bouton, kBarre);
  nj.FondTitreNew = &barre;
  f.Texte(barre, "Titre", "", V::kTitre);
  f.Texte(barre, "Nom");
  SceneObject& entree = f.Entree(barre, "InputNom");
  nj.nomInput = entree.GetComponent<engine::InputField>();
  // Relies on the input field's first child being the object that holds the text; another child
  // order in the factory would bind the wrong widget.
  nj.nomInputDefault = entree.transform().GetChild(0)->object().GetComponent<engine::Text>();
  // The edited string is dropped here, since RetourInputNom takes no argument.
  nj.nomInput->onEndEdit().AddListener([ref](const std::string&) {
    if (ref) ref->RetourInputNom();
  });
  nj.FondReserve = &f.Cadres(calque, "FondReserve");
  nj.FondMemeEcran = &f.Cadres(calque, "FondMemeEcran");
  nj.FondNewIa = &f.Cadres(calque, "FondNewIa");

  // The reservation row.
  nj.CheckReserve = &f.Icone(calque, "CheckReserve", art.checkOff, true);
  Clic(nj.CheckReserve.get(), ref, &NouveauJoueurs::RetourCheckReserve);
  nj.ButReserve = &f.Bouton(calque, "ButReserve", V::kOnglet);
  Clic(nj.ButReserve.get(), ref, &NouveauJoueurs::RetourBoutonReserve);

  // The same-screen block.
  nj.BoutonMemeEcran = &f.Icone(calque, "BoutonMemeEcran", art.checkOff, true);
  Clic(nj.BoutonMemeEcran.get(), ref, &NouveauJoueurs::RetourBoutonTypeJoueur);
  nj.newTitre1 = &f.Texte(calque, "newTitre1", "", V::kTitre);
  nj.boutonStyleMemeEcran = &f.Bouton(calque, "boutonStyleMemeEcran");
  Clic(nj.boutonStyleMemeEcran.get(), ref, &NouveauJoueurs::ChoixBoulesJoueur);
  // The same-screen sliders report as 0 (shooting) and 1 (pointing).
  Jauges(f, calque, ref, {"textTireME", "SlTireME", "textPointeME", "SlPointeME", "handTireME", "handPointeME"},
         {&nj.textTireME, &nj.SlTireME, &nj.textPointeME, &nj.SlPointeME, &nj.handTireME, &nj.handPointeME}, 0);
  nj.textDescoME = &f.Texte(calque, "textDescoME");

  // The computer block.
  nj.BoutonNewIa = &f.Icone(calque, "BoutonNewIa", art.checkOff, true);
  Clic(nj.BoutonNewIa.get(), ref, &NouveauJoueurs::RetourBoutonTypeIa);
  nj.newTitre2 = &f.Texte(calque, "newTitre2", "", V::kTitre);
  nj.boutonStyleNewIa = &f.Bouton(calque, "boutonStyleNewIa");
  Clic(nj.boutonStyleNewIa.get(), ref, &NouveauJoueurs::ChoixBoulesIA);
  // Starting at 2 keeps the computer's sliders, 2 and 3, apart from the same-screen pair in the
  // shared handler.
  Jauges(f, calque, ref, {"textTireIa", "slTireIa", "textPointeIa", "slPointeIA", "handTireIa", "handPointeIa"},
         {&nj.textTireIa, &nj.slTireIa, &nj.textPointeIa, &nj.slPointeIA, &nj.handTireIa, &nj.handPointeIa}, 2);
  nj.textDescroIa = &f.Texte(calque, "textDescroIa");
  // The player's level is read once, when the scene is built.
  SceneObject& niveau = f.Curseur(calque, "slNivIa", static_cast<float>(Progression::Niveau));
  niveau.GetComponent<engine::Slider>()->onValueChanged().AddListener([ref](float) {
    if (ref) ref->SliderChange();
  });
  nj.slNivIa = &niveau;

  // The veils over every control, then the reservation list over everything.
  nj.VoileMemeEcran = &f.Image(calque, "VoileMemeEcran", art.fond, kVoile);
  nj.VoileNewIa = &f.Image(calque, "VoileNewIa", art.fond, kVoile);
  nj.VoileReserve = &f.Image(calque, "VoileReserve", art.fond, kVoile);
  nj.FondScrollReserve = &f.Cadres(calque, "FondScrollReserve");
  // Liste fills ContentFriends through the pointer, so it must run before the layout group is
  // added to that object.
  nj.ScrollFriends = &f.Liste(calque, "ScrollFriends", &nj.ContentFriends);
  engine::VerticalLayoutGroup& colonne = nj.ContentFriends->AddComponent<engine::VerticalLayoutGroup>();
  // The column sets the width of its entries but leaves their height alone, so an entry made from
  // the template keeps its 40 units.
  colonne.SetChildControlSize(true, false);
  colonne.SetChildForceExpand(true, false);
  colonne.SetChildAlignment(engine::TextAnchor::UpperCenter);
  nj.TextPasDAmis = &f.Texte(calque, "TextPasDAmis");
  // The veils, the reservation list and its empty-list text start hidden; the other widgets stay
  // active.
  for (SceneObject* o : {nj.VoileMemeEcran.get(), nj.VoileNewIa.get(), nj.VoileReserve.get(),
                         nj.FondScrollReserve.get(), nj.ScrollFriends.get(), nj.TextPasDAmis.get()})
    o->SetActive(false);
  return nj;
}

}  // namespace game
