/*
 * Runs the tutorial panel as a small state machine: Affiche hides the widgets of the last state,
 * lists those of the new one in UiUtilisee, sets Affichage and switches them on. Chapter buttons
 * go through SetSeqence and control buttons through LanceSequence, which sets the first step and
 * hands over to PrincipalTuto::RegleEtape. Step dialogs read the static Step, so it must be set
 * before Affiche("tuto"). Widgets are addressed by slot numbers shared with PanneauTuto, which
 * fills UIMessage.
 */
#include "tutorial/messages_tuto.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "tutorial/principal_tuto.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

// Slots in UIMessage, the same numbers PanneauTuto::Build fills; renumbering one side alone would
// move or write the wrong widget.
constexpr int kTitre = 13, kCorps = 12, kBouton = 11, kCadre = 10, kFond = 16, kImageDemo = 17;
constexpr int kCadreMenu = 23;

// Font size from the mean of width and height, cut to an integer: 1080 x 1920 has a mean of 1500,
// so 0.035 gives 52.5 and then 52.
int Police(engine::Vec2 e, float facteur) { return static_cast<int>((e.x + e.y) / 2 * facteur); }

void Ecris(SceneObject* o, const std::string& texte) {
  if (engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(texte);
}

// A button's label is its first child.
SceneObject* Label(const engine::Ref<SceneObject>& bouton) { return Enfant(bouton, 0); }

void Montre(const engine::Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Rows are looked up by message number; each pair is a UIMessage slot and a text number. Row 1
// thus puts text 25 in the title, 26 in the body and 15 on the button's label.
const TablePanneau& MessagesTuto::Messages() {
  // Message 5 takes its text from the throw mode; 16 keeps the button's label.
  static const TablePanneau table = {
      {"1", kDialogue, {}, {{kTitre, 25}, {kCorps, 26}}, {{kBouton, 15}}},
      {"2", kDialogue, {}, {{kTitre, 27}, {kCorps, 28}}, {{kBouton, 29}}},
      {"3", kDialogue, {}, {{kTitre, 27}, {kCorps, 30}}, {{kBouton, 29}}},
      {"4", kDialogue, {}, {{kTitre, 31}, {kCorps, 32}}, {{kBouton, 29}}},
      {"5", kDialogue, {}, {{kTitre, 31}}, {}},
      {"6", kDialogue, {}, {{kTitre, 31}, {kCorps, 35}}, {{kBouton, 29}}},
      {"7", kDialogue, {}, {{kTitre, 36}, {kCorps, 37}}, {{kBouton, 29}}},
      {"8", kDialogue, {}, {{kTitre, 18}, {kCorps, 38}}, {{kBouton, 29}}},
      {"9", kDialogue, {}, {{kTitre, 18}, {kCorps, 39}}, {{kBouton, 40}}},
      {"10", kDialogue, {}, {{kTitre, 18}, {kCorps, 41}}, {{kBouton, 40}}},
      {"11", kDialogue, {}, {{kTitre, 18}, {kCorps, 42}}, {{kBouton, 40}}},
      {"12", kDialogue, {}, {{kTitre, 18}, {kCorps, 43}}, {{kBouton, 40}}},
      {"13", kDialogue, {}, {{kTitre, 18}, {kCorps, 44}}, {{kBouton, 40}}},
      {"14", kDialogue, {}, {{kTitre, 18}, {kCorps, 45}}, {{kBouton, 40}}},
      {"15", kDialogue, {}, {{kTitre, 18}, {kCorps, 46}}, {{kBouton, 40}}},
      {"16", kDialogue, {}, {{kTitre, 48}, {kCorps, 47}}, {}},
      {"17", kDialogue, {}, {{kTitre, 49}, {kCorps, 50}}, {{kBouton, 51}}},
  };
  return table;
}

const char* MessagesTuto::NomMode(Mode m) {
  switch (m) {
    case Mode::Interface: return "Interface";
    case Mode::Jouabilite: return "Jouabilite";
    case Mode::Effets: return "Effets";
    case Mode::Complet: return "Complet";
  }
  return "";
}

PrincipalTuto* MessagesTuto::Principal() const { return GetComponent<PrincipalTuto>(); }

engine::Vec2 MessagesTuto::Ecran() const { return engine().screen().size(); }

void MessagesTuto::Clic() const {
  if (SonsManageur* sons = PrincipalTuto::SonsActifs()) sons->PlayClick();
}

// Dispose reads UIMessage, so PanneauTuto::Build must have filled it before this runs.
void MessagesTuto::Start() {
  Progression::Load();
  if (engine::CanvasScaler* scaler = Can ? Can->GetComponent<engine::CanvasScaler>() : nullptr)
    scaler->SetReferencePixelsPerUnit(Ecran().y * 0.08f);
  Dispose();
}

// Margins are fractions of H even sideways: a centred width of W - 0.2H leaves 0.1H on each side.
// Only slots 10 to 13 move with decalage. Affiche places these four again for its states, so their
// places here are just a start, but the fonts and line spacing stay.
void MessagesTuto::Dispose() {
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y, d = decalage * H;
  const int f42 = Police(e, 0.042f), f35 = Police(e, 0.035f);
  auto u = [this](int i) -> const engine::Ref<SceneObject>& { return UIMessage[static_cast<std::size_t>(i)]; };
  auto texte = [](int i) { return Traductions::Texte(i); };

  Place(u(0), {W - 0.2f * H, 0.4f * H}, {0, 0});
  Place(u(1), {0.4f * W, 0.03f * H}, {0, 0.15f * H});
  // Three rows, at 0.09H, 0.04H and -0.01H: texts in slots 2 to 4, their pictures in 5 to 7, the
  // last one a little taller.
  for (int i = 0; i < 3; ++i) {
    const float y = (0.09f - 0.05f * static_cast<float>(i)) * H;
    Place(u(2 + i), {0.25f * W, 0.027f * H}, {0.075f * W, y});
    Place(u(5 + i), {0.04f * H, (i == 2 ? 0.047f : 0.04f) * H}, {0.1f * W, y});
  }
  Place(u(8), {0.2f * H, 0.05f * H}, {0, -0.08f * H});
  Place(u(9), {0.2f * H, 0.05f * H}, {0, -0.15f * H});
  Ecris(Label(u(8)), texte(6));
  Ecris(Label(u(9)), texte(7));
  Place(u(kCadre), {W - 0.14f * H, 0.25f * H}, {0, d - 0.075f * H});
  Place(u(kBouton), {0.2f * H, 0.05f * H}, {0, d - 0.16f * H});
  Place(Label(u(kBouton)), {0.2f * H, 0.05f * H}, {0, 0});
  game::Police(Label(u(kBouton)), f42, true);
  Place(u(kCorps), {W - 0.22f * H, 0.25f * H}, {0, 0.01f * H + d});
  game::Police(u(kCorps).get(), f35, true);
  if (engine::Text* t = u(kCorps) ? u(kCorps)->GetComponent<engine::Text>() : nullptr) t->SetLineSpacing(1.3f);
  Place(u(kTitre), {0.4f * W, 0.035f * H}, {0, d});
  game::Police(u(kTitre).get(), f42, true);

  struct Chapitre {
    int widget;
    float y;
    int texte;
  };
  for (const Chapitre& c : {Chapitre{18, 0.14f, 17}, Chapitre{19, 0.07f, 18}, Chapitre{20, 0, 19},
                            Chapitre{24, -0.07f, 20}, Chapitre{22, -0.17f, 5}}) {
    Place(u(c.widget), {0.2f * H, 0.06f * H}, {0, c.y * H});
    Place(Label(u(c.widget)), {0.2f * H, 0.03f * H}, {0, 0});
    game::Police(Label(u(c.widget)), f42, true);
    Ecris(Label(u(c.widget)), texte(c.texte));
  }
  Place(u(21), {0.4f * W, 0.035f * H}, {0, 0.23f * H});
  game::Police(u(21).get(), f42, true);
  Ecris(u(21).get(), texte(16));
  Place(u(kCadreMenu), {W - 0.2f * H, 0.55f * H}, {0, 0.03f * H});
  for (int i : {25, 26}) {
    Place(u(i), {W - 0.3f * H, 0.2f * H}, {0, (i == 25 ? 0.13f : -0.08f) * H});
    Place(Label(u(i)), {W - 0.3f * H, 0.05f * H}, {0, 0.07f * H});
    game::Police(Label(u(i)), f42, true);
    Ecris(Label(u(i)), texte(i == 25 ? 21 : 22));
    Place(Enfant(u(i), 1), {0.2f * H, 0.1f * H}, {0, -0.025f * H});
  }
}

// Only records the widgets; Affiche switches them on at its end. The list must have been cleared
// first, or widgets of two states would mix.
void MessagesTuto::Montre(std::initializer_list<int> widgets) {
  for (int i : widgets) UiUtilisee.push_back(UIMessage[static_cast<std::size_t>(i)]);
}

// The backdrop takes the size and place of the state's frame.
void MessagesTuto::Fond(int cadre) {
  const engine::Ref<SceneObject>& c = UIMessage[static_cast<std::size_t>(cadre)];
  if (!c) return;
  // Copies the frame as it stands now, so callers place the frame first.
  const engine::RectTransform& r = engine::RectTransform::Of(*c);
  Place(UIMessage[kFond], r.sizeDelta(), r.anchoredPosition());
}

// Changes the panel's state by name. The last state's widgets are hidden before the new list is
// built, so one used by both goes off and on again. A name that matches no branch leaves Affichage
// as it was, with nothing listed.
void MessagesTuto::Affiche(std::string_view type) {
  for (const engine::Ref<SceneObject>& o : UiUtilisee) game::Montre(o, false);
  Log::Warning("Affiche => ", type);
  UiUtilisee.clear();
  PrincipalTuto* principal = Principal();
  PlayMain* demo = GetComponent<PlayMain>();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y, d = decalage * H;
  auto u = [this](int i) -> const engine::Ref<SceneObject>& { return UIMessage[static_cast<std::size_t>(i)]; };

  if (type == "Debut" || type == "pause") {
    if (principal) VoisinsTuto::Appelle(principal->voisins.MarcheTuto, false);
    Affichage = kChapitres;
    Montre({kCadreMenu, kFond, 18, 19, 20, 21, 22, 24});
    Fond(kCadreMenu);
    // Two of these pictures are children of the control buttons, so showing the buttons is not
    // enough later: the control choice turns them back on itself.
    if (demo)
      for (const engine::Ref<SceneObject>* image : {&demo->Ui_Tuto, &demo->Ui_tactile, &demo->Ui_Gyro})
        game::Montre(*image, false);
    // Clearing the flag lets the blink end within a second; the colours are restored at once
    // rather than then.
    Clign = false;
    RemetCouleurs();
    if (butTirePointe) butTirePointe->transform().SetLocalScale({1, 1, 1});
    if (demo) demo->Cache(true);
  } else if (type == "GyroIndisponible" || type == "ChoixGyro") {
    // Both states show the same two buttons, so the player can choose again after a failed test.
    Affichage = type == "ChoixGyro" ? kChoix : kIndisponible;
    Montre({kCadreMenu, kFond, 25, 26});
    Fond(kCadreMenu);
    if (demo) {
      game::Montre(demo->Ui_tactile, true);
      game::Montre(demo->Ui_Gyro, true);
      demo->Affiche(0);
      demo->Affiche(1);
    }
  } else if (type == "Quitter") {
    Affichage = kQuitter;
    Montre({kCadre, 8, 9, kTitre, kFond});
    Place(u(kCadre), {W - 0.2f * H, 0.25f * H}, {0, -0.075f * H});
    Place(u(kTitre), {W - 0.25f * H, 0.035f * H}, {0, 0});
    Ecris(u(kTitre).get(), Traductions::Texte(5));
    Ecris(Label(u(8)), Traductions::Texte(6));
    Ecris(Label(u(9)), Traductions::Texte(7));
    Fond(kCadre);
  } else if (type == "tuto") {
    Affichage = kDialogue;
    Montre({kCadre, kBouton, kCorps, kTitre, kFond});
    TexteMessage(Step);
    Log::Info("----step ", Step);
    // Here the body shrinks to make room for the picture: centred at 0.105H and 0.11H high, it
    // ends at 0.05H, just where the picture's top is (-0.015H + 0.065H). The picture is not in the
    // list above, so this places it without showing it.
    if (Step == 9 || Step == 13) {
      // Its top meets the bottom of the text above it (at 0.02H the two overlap).
      Place(u(kImageDemo), {0.22f * H, 0.13f * H}, {0, -0.015f * H + d});
      Log::Info("-------------------");
      Place(u(kCorps), {W - 0.22f * H, 0.11f * H}, {0, 0.105f * H + d});
    } else {
      Place(u(kCorps), {W - 0.22f * H, 0.25f * H}, {0, 0.035f * H + d});
    }
    Place(u(kBouton), {0.2f * H, 0.05f * H}, {0, d - 0.15f * H});
    Place(u(kCadre), {W - 0.14f * H, 0.475f * H}, {0, 0.025f * H + d});
    Place(u(kTitre), {W - 0.16f * H, 0.035f * H}, {0, 0.2f * H + d});
    Fond(kCadre);
  } else if (type.empty()) {
    Affichage = kAucun;
  }
  // The button is in the step dialog's list, so hiding it for step 5 has to come after this loop.
  for (const engine::Ref<SceneObject>& o : UiUtilisee) game::Montre(o, true);
  // Message 5 has no button: the shooting/pointing button moves it on.
  if (Affichage == kDialogue && Step == 5) game::Montre(u(kBouton), false);
}

void MessagesTuto::TexteMessage(int val) {
  Log::Warning("Text message => ", Traductions::Langue());
  const RangeePanneau* rangee = Rangee(Messages(), std::to_string(val));
  // A number without a row, such as 0, leaves the last texts in place.
  if (!rangee) return;
  for (const auto& [widget, texte] : rangee->textes) Ecris(UIMessage[static_cast<std::size_t>(widget)].get(), Traductions::Texte(texte));
  for (const auto& [bouton, texte] : rangee->labels)
    Ecris(Label(UIMessage[static_cast<std::size_t>(bouton)]), Traductions::Texte(texte));
  if (val == 5) Ecris(UIMessage[kCorps].get(), Traductions::Texte(PrincipalTuto::BlancPointe ? 34 : 33));
}

// The argument is the menu button's code, not a Mode value: 0 is Complet, though Mode::Complet is
// 3. Code 1 starts at step 1 at once, keeping the control already in use; 0, 2 and 3 store the
// chapter and wait for LanceSequence.
void MessagesTuto::SetSeqence(int mode) {
  switch (mode) {
    case 0:
      Sequence = Mode::Complet;
      Affiche("ChoixGyro");
      break;
    case 1:
      Sequence = Mode::Interface;
      if (PrincipalTuto* principal = Principal()) {
        principal->Etape = 1;
        principal->RegleEtape(true);
      }
      break;
    case 2:
      Sequence = Mode::Jouabilite;
      Affiche("ChoixGyro");
      break;
    case 3:
      Sequence = Mode::Effets;
      Affiche("ChoixGyro");
      break;
    case 4:
      Log::Info("quit");
      if (PrincipalTuto* principal = Principal()) principal->Quit();
      break;
    default: break;
  }
  Log::Info("Set sequence ", NomMode(Sequence));
}

// Starts the stored chapter with touch (true) or tilt (false). Tilt without a passed test changes
// nothing yet: it asks for the test and returns. When that test passes, AfficheFinTest calls this
// again with false, and TestGyroOk then lets it through.
void MessagesTuto::LanceSequence(bool tac) {
  PrincipalTuto* principal = Principal();
  if (!tac && !Progression::TestGyroOk) {
    if (principal && principal->voisins.DropTest) {
      principal->voisins.DropTest();
    } else {
      Log::Warning("no gyroscope test here: back to the control choice");
      RetourInvalide();
    }
    return;
  }
  Log::Info("Lance ", tac);
  PlayMain* demo = GetComponent<PlayMain>();
  if (demo) demo->tutoTactile = tac;
  if (principal) {
    // First step of each chapter, set before RegleEtape runs on it at the end.
    switch (Sequence) {
      case Mode::Interface: principal->Etape = 1; break;
      case Mode::Jouabilite: principal->Etape = 8; break;
      case Mode::Effets: principal->Etape = 16; break;
      case Mode::Complet: principal->Etape = 0; break;
    }
  }
  if (demo) demo->Cache(true);
  // InputTuto reads this to know whether the player aims by tilting.
  PrincipalTuto::UseGyro = !tac;
  if (!principal) return;
  VoisinsTuto::Appelle(principal->voisins.CibleGyro, !tac);
  VoisinsTuto::Appelle(principal->voisins.LanceGyro);
  principal->RegleEtape(true);
}

void MessagesTuto::RetourOk() {
  Clic();
  if (PrincipalTuto* principal = Principal()) principal->RegleEtape(true);
}

// Play goes on under the menu: the time scale is left alone.
void MessagesTuto::SwitchPause() {
  Clic();
  Affiche("Debut");
}

void MessagesTuto::RetourOui() {
  Clic();
  if (Affichage != kQuitter) return;
  Log::Info("quit");
  if (PrincipalTuto* principal = Principal()) principal->Quit();
}

void MessagesTuto::RetourNon() {
  Clic();
  // No leads back to the chapter menu, not to the step that was running.
  if (Affichage == kQuitter) Affiche("pause");
}

void MessagesTuto::RetourInvalide() {
  Log::Info("RetourInvalide");
  // Shows the control choice again, so touch stays open to a player without a working gyroscope.
  Affiche("GyroIndisponible");
  if (PlayMain* demo = GetComponent<PlayMain>()) demo->Cache(true);
}

}  // namespace game
