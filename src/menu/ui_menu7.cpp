/*
 * Builds the nickname and language form and lets its OK button through only once an entry has been
 * accepted. Ending an edit runs SetName, which stores a good entry and sets Valide; Clic reads
 * that flag and either hands over to UiMenu::Clic or starts the Error routine. Clignotte is true
 * while Error runs, so further OK presses are ignored meanwhile. A dropdown change saves the
 * language, reloads the texts and has the main menu switch over.
 */
#include "menu/ui_menu7.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_principal.h"
#include "menu/modeles_langue.h"
#include "menu/modeles_menu.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {
constexpr int kTexteTitre = 12, kTexteIndication = 13, kTexteOk = 51, kTextePasDeNom = 52, kTexteInvalide = 53;
constexpr engine::Color kBlanc{1, 1, 1, 1}, kRouge{1, 0.15f, 0.1f, 1};

// Null for an empty slot as well as for a missing component, so a caller must test the result.
template <class T>
T* De(const engine::Ref<engine::SceneObject>& o) {
  return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

// Counts decoded characters, not bytes: "é" is 1 unit though 2 bytes, and an emoji above 0xFFFF is
// 2. With the limit of 15, seven such emoji (14) fit and eight (16) do not.
int UiMenu7::Unites(std::string_view utf8) {
  int n = 0;
  for (const char32_t c : engine::Utf8::Decode(utf8)) n += c > 0xFFFF ? 2 : 1;  // a surrogate pair
  return n;
}

bool UiMenu7::Vide(std::string_view texte) { return texte.find_first_not_of(' ') == std::string_view::npos; }

// Returns 0 for an accepted entry, else the number of the text to show. Blankness is tested first,
// so 20 spaces give 52 rather than 53.
int UiMenu7::Refus(std::string_view texte) {
  if (Vide(texte)) return kTextePasDeNom;
  return Unites(texte) > kLongueurMax ? kTexteInvalide : 0;
}

void UiMenu7::Construit() {
  Valide = false;
  TexteRetour = Traductions::Texte(kTexteIndication);
  UiMenu::Construit();
}

void UiMenu7::Generate() {
  // Sized before anything else because Place and SetTextes index the slots directly; a widget that
  // fails to spawn leaves its slot empty.
  Uis.assign(kSlots, {});
  Spawn(kCadre, ModelesMenu::kFondReglages);
  Garde(kMilieu, kCadre, 0);
  Garde(kInterieur, kMilieu, 0);
  if (Spawn(kLangues, ModelesLangue::kDropLangues)) {
    Garde(kLibelleLangues, kLangues, 0);
    // The new index passed by the event is ignored: ClicSetReglages reads the dropdown itself.
    if (auto* d = De<engine::Dropdown>(Uis[kLangues])) d->onValueChanged().AddListener([this](int) {
        ClicSetReglages();
      });
  }
  if (Spawn(kChamp, ModelesMenu::kChampTexte)) {
    Garde(kIndication, kChamp, 0);
    Garde(kSaisie, kChamp, 1);
    if (auto* f = De<engine::InputField>(Uis[kChamp]))
      f->onEndEdit().AddListener([this](const std::string&) { SetName(); });
    // The prompt is white: the field reads on a dark plate, as the dropdown.
    if (auto* fond = De<engine::UiImage>(Uis[kChamp])) fond->SetColor(ModelesLangue::kFondPlaque);
    if (auto* t = De<engine::Text>(Uis[kSaisie])) t->SetColor(kBlanc);
  }
  Spawn(kTitre, ModelesMenu::kTexte);
  if (Spawn(kOk, ModelesMenu::kButtonRetour)) {
    Garde(kLibelleOk, kOk, 0);
    if (auto* b = De<engine::Button>(Uis[kOk])) b->onClick().AddListener([this] { Clic(1); });
  }
  for (const int i : {kLibelleLangues, kIndication, kSaisie, kLibelleOk})
    if (auto* t = De<engine::Text>(Uis[static_cast<std::size_t>(i)])) t->SetBestFit(true);
  Place();
}

void UiMenu7::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  PlaceCadre(true);
  game::Place(Uis[kTitre], {0.5f * W - 0.1f * H, 0.05f * H}, {0, 0.05f * H});
  game::Place(Uis[kLangues], {0.5f * W - 0.06f * H, 0.05f * H}, {0.03f * H - 0.25f * W, -0.04f * H});
  game::Place(Uis[kChamp], {0.5f * W - 0.06f * H, 0.05f * H}, {0.03f * H - 0.25f * W, -0.11f * H});
  game::Place(Uis[kOk], {0.25f * W, 0.06f * H}, {0, -0.22f * H});
  // With the pivot on the left edge, the x given above is where the row starts. For W = 1920 and H
  // = 1080 it starts at -447.6 and is 895.2 wide, so it ends at 447.6, centred.
  for (const int i : {kLangues, kChamp})
    if (engine::RectTransform* r = Rts[static_cast<std::size_t>(i)].get()) r->SetPivot({0, 0.5f});
  SetTextes();
}

void UiMenu7::SetTextes() {
  // An error shown later falls back to the prompt of the language in force.
  TexteRetour = Traductions::Texte(kTexteIndication);
  if (auto* t = De<engine::Text>(Uis[kIndication])) {
    t->SetColor(kBlanc);
    t->SetText(Traductions::Texte(kTexteIndication));
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
  // Only the alignment is set here, so a language change keeps what the player has typed.
  if (auto* t = De<engine::Text>(Uis[kSaisie])) t->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (auto* t = De<engine::Text>(Uis[kTitre])) t->SetText(Traductions::Texte(kTexteTitre));
  if (auto* t = De<engine::Text>(Uis[kLibelleOk])) t->SetText(Traductions::Texte(kTexteOk));
  Police(Uis[kTitre].get(), TaillePolice(0.04f), false);
  const int ajuste = TaillePolice(0.035f);
  for (const int i : {kIndication, kSaisie, kLibelleLangues, kLibelleOk})
    Police(Uis[static_cast<std::size_t>(i)].get(), ajuste, true);
}

std::string UiMenu7::Texte() const {
  auto* f = De<engine::InputField>(Uis[kChamp]);
  return f ? f->text() : std::string();
}

void UiMenu7::SetName() {
  const std::string nom = Texte();
  const int refus = Refus(nom);
  if (refus == 0) {
    Valide = true;
    Progression::ReglePlayerName(nom);
    Log::Info("nom ok");
    return;
  }
  // An entry accepted earlier no longer counts once a refused one replaces it, and OK is blocked
  // again; the stored name is left as it was.
  Valide = false;
  if (object().activeInHierarchy()) {
    StartRoutine(Error(Traductions::Texte(refus)));
  } else {
    Log::Error("BUG OK");
  }
}

void UiMenu7::Clic(int val) {
  if (Valide) {
    UiMenu::Clic(val);
    return;
  }
  if (Clignotte) return;
  // A valid nickname is taken only when editing ends.
  if (const int refus = Refus(Texte())) StartRoutine(Error(Traductions::Texte(refus)));
}

// The text is taken by value because the routine outlives the call that started it and needs its
// own copy.
engine::Routine UiMenu7::Error(std::string val) {
  Clignotte = true;
  Log::Info("regle pb ", val);
  auto* indication = De<engine::Text>(Uis[kIndication]);
  if (indication) {
    indication->SetEnabled(true);
    indication->SetText(val);
    indication->SetColor(kRouge);
  }
  // The refused entry is emptied so that the message can be read in its place.
  if (auto* saisie = De<engine::Text>(Uis[kSaisie])) saisie->SetText("");
  if (auto* f = De<engine::InputField>(Uis[kChamp])) f->SetText("");
  co_await engine::Seconds(kDureeErreur);
  // The component is looked up again, since the widget may have gone during the wait. TexteRetour
  // is also read only now, so a language changed meanwhile gives the new prompt.
  if (auto* t = De<engine::Text>(Uis[kIndication])) {
    t->SetColor(kBlanc);
    t->SetText(TexteRetour);
  }
  Clignotte = false;
}

void UiMenu7::ClicSetReglages() {
  auto* d = De<engine::Dropdown>(Uis[kLangues]);
  // The option's index is used as the language number, so the dropdown must list the languages in
  // that order. Without a dropdown the current language is taken and the next test returns.
  const int langue = d ? d->value() : Traductions::Langue();
  Log::Info("Regle textes ", langue);
  if (langue == Traductions::Langue()) return;
  DeviceServices* services = DeviceServices::Of(engine());
  if (!services) return;
  engine::SettingsStore& store = services->store();
  store.SetInt("lang", langue);
  // The texts are reloaded before the menu is told, and the choice stays saved even if no menu is
  // found below.
  Traductions::SetTextes(store, engine().activeScene().name);
  MenuPrincipal* menu = Main ? Main->GetComponent<MenuPrincipal>() : nullptr;
  if (!Main) {
    Log::Error(" ??? ");
  } else if (!menu) {
    Log::Error(" !!! ");
  } else {
    menu->ChangeLangue();
  }
}

void UiMenu7::Cache(bool masque) {
  for (const int i : {kChamp, kOk})
    if (engine::SceneObject* o = Uis[static_cast<std::size_t>(i)].get()) o->SetActive(!masque);
}

}  // namespace game
