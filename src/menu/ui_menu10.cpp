/*
 * Runs the menu page of the online account: connection, player block, exchange of the solo level,
 * achievements, leaderboard and an information panel. The page is a state machine on `etat`.
 * Update first redraws if the state or the values behind it have changed, then works out the next
 * state from the SocialHandeler, so a state it sets is drawn at the following Update. Afficheur
 * turns the state into visible slots and texts. Building runs in one chain, Generate, Place,
 * SetTextes, Afficheur, so each of them ends with the page drawn. The two failure states start a
 * timed routine that chooses the state to follow.
 */
#include "menu/ui_menu10.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_principal.h"
#include "menu/modeles_menu.h"
#include "menu/modeles_reglages.h"
#include "menu/modeles_social.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/social_handeler.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

// Menu texts of the page.
enum Texte {
  // Each value is the number handed to Traductions::Texte, so it has to stay in step with the
  // entries there.
  kTexteRetour = 30, kTexteInfos = 102, kTexteTitre = 103, kTexteReussites = 104, kTexteClassements = 105,
  kTexteConnecte = 106, kTexteDeconnecte = 107, kTexteSeConnecter = 108, kTexteSeDeconnecter = 109,
  kTexteResteConnecte = 110, kTexteAvisDeconnecte = 111, kTexteConnexionEnCours = 112, kTexteNiveauSauve = 113,
  kTextePoster = 114, kTexteCharger = 115, kTexteConnexionImpossible = 117, kTexteAJour = 118,
  kTextePostImpossible = 119, kTexteInfosService = 120, kTexteNiveau = 121, kTexteSansScore = 125,
};

constexpr int kTaillePolice = 3;  // entry of the font-size table that caps the page's texts

// Decides both the label of the connection button and what its click does, so the two agree.
// ConnexionEnCours is not counted here; Afficheur hides the button in that state.
bool SansConnexion(UiMenu10::Etats e) { return e == UiMenu10::Disconnected || e == UiMenu10::ConnectFailed; }

}  // namespace

// Snapshot of the values the drawing depends on besides the state. Afficheur stores it and Update
// compares against it. The picture counts only as present or absent; its pixels are not compared.
UiMenu10::Valeurs UiMenu10::Dessine() {
  return {MenuNiv, Progression::Niveau, MenuNom, MenuImage.has_value()};
}

// Gives null when there is no social object or it has no SocialHandeler, so callers test the
// result; Update and CheckProgress ask again later.
SocialHandeler* UiMenu10::Manager() {
  engine::SceneObject* social = MenuPrincipal::go_Social.get();
  return social ? social->GetComponent<SocialHandeler>() : nullptr;
}

// A missing handler does not stop the page from being built: `soh` stays null and Update looks for
// it again.
void UiMenu10::Construit() {
  soh = Manager();
  if (!soh) Log::Warning("GROS BUG !");
  UiMenu::Construit();
  // Our games service is where the phone platforms' would be: the box shows
  // the stored choice from the start.
  if (soh) SetRestConnect();
}

void UiMenu10::Generate() {
  // The former widgets go before the slots are emptied, since the slots are the way to reach them;
  // a second Generate would otherwise leave the old page behind the new one.
  for (const auto& widget : Uis)
    if (engine::SceneObject* o = widget.get()) engine().DestroyImmediate(*o);
  // Afficheur draws only when the size is exactly kSlots, so all slots exist from here on, even
  // those whose Spawn fails.
  Uis.assign(kSlots, {});
  // Spawns a button and attaches its action; a failed Spawn or a model without a Button component
  // leaves the slot without a listener.
  auto bouton = [this](int slot, const char* modele, auto action) {
    if (!Spawn(slot, modele)) return;
    if (auto* b = Composant<engine::Button>(slot)) b->onClick().AddListener(action);
  };
  Spawn(kCadre, ModelesMenu::kFondReglages);
  // Parents come first: kMilieu is taken from kCadre, then kInterieur from kMilieu, so these lines
  // cannot be swapped.
  Garde(kMilieu, kCadre, 0);
  Garde(kInterieur, kMilieu, 0);
  bouton(kRetour, ModelesMenu::kButtonRetour, [this] { Clic(1); });
  Garde(kLibelleRetour, kRetour, 0);
  bouton(kInfos, ModelesMenu::kButtonRetour, [this] { Clic(2); });
  Spawn(kTitre, ModelesMenu::kFondEtText);
  bouton(kReussites, ModelesSocial::kBoutonReussites, [this] { RetourReussite(); });
  bouton(kClassements, ModelesSocial::kBoutonClassements, [this] { RetourClassement(); });
  Spawn(kStatut, ModelesMenu::kFondEtText);
  bouton(kConnexion, ModelesSocial::kButtonSeConnecter, [this] { Clic(3); });
  Spawn(kLibelleReste, ModelesMenu::kTexte);
  bouton(kCheck, ModelesReglages::kBoutonCheck, [this] { Clic(4); });
  Spawn(kJoueur, ModelesMenu::kFondEtText);
  Spawn(kImage, ModelesMenu::kImage);
  Spawn(kNiveau, ModelesMenu::kTexte);
  bouton(kSaveLoad, ModelesSocial::kBoutonCadre, [this] { RetourBoutonSaveLoad(); });
  Spawn(kAvis, ModelesMenu::kFondEtText);
  Spawn(kResultat, ModelesMenu::kTexte);
  Spawn(kPanneauInfos, ModelesMenu::kFondEtText);
  Place();
}

// Most sizes are fractions of the height, and widths such as W - 0.11 H leave a fixed margin. On a
// 1080 by 1920 screen the title is 1080 - 211.2 = 868.8 wide and 76.8 high.
void UiMenu10::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  auto enfant = [this](int slot, int k, engine::Vec2 taille, engine::Vec2 position) {
    game::Place(Enfant(Uis[static_cast<std::size_t>(slot)], k), taille, position);
  };
  PlaceCadre(false);
  Pose(kRetour, {W / 2, 0.06f * H}, {0, -0.4f * H});
  Taille(kLibelleRetour, {W / 2, 0.06f * H});
  Pose(kInfos, {W / 2, 0.06f * H}, {0, -0.32f * H});
  enfant(kInfos, 0, {W / 2, 0.06f * H}, {0, 0});
  Pose(kTitre, {W - 0.11f * H, 0.04f * H}, {0, 0.425f * H});
  enfant(kTitre, 0, {W - 0.11f * H, 0.04f * H}, {0, 0});
  for (const int slot : {kReussites, kClassements}) {
    Pose(slot, {0.34f * H, 0.06f * H}, {0, (slot == kReussites ? -0.23f : -0.15f) * H});
    enfant(slot, 0, {0.05f * H, 0.05f * H}, {-0.13f * H, 0});
    enfant(slot, 1, {0.24f * H, 0.06f * H}, {0.04f * H, 0});
  }
  Pose(kStatut, {W - 0.11f * H, 0.19f * H}, {0, 0.3f * H});
  enfant(kStatut, 0, {W - 0.11f * H, 0.04f * H}, {0, 0.06f * H});
  Pose(kConnexion, {W / 2, 0.06f * H}, {0, 0.3f * H});
  enfant(kConnexion, 0, {0.35f * H, 0.06f * H}, {0, 0});
  Pose(kLibelleReste, {W / 2 - 0.05f * H, 0.04f * H}, {-0.025f * H, 0.24f * H});
  Pose(kCheck, {0.05f * H, 0.05f * H}, {W / 4 - 0.02f * H, 0.24f * H});
  Pose(kJoueur, {W - 0.11f * H, 0.29f * H}, {0, 0.05f * H});
  enfant(kJoueur, 0, {W - 0.21f * H, 0.04f * H}, {0.04f * H, 0.1f * H});
  Pose(kImage, {0.06f * H, 0.06f * H}, {0.1f * H - W / 2, 0.15f * H});
  Pose(kNiveau, {0.6f * W, 0.04f * H}, {0, 0.09f * H});
  Pose(kSaveLoad, {W / 2, 0.1f * H}, {0, -0.01f * H});
  enfant(kSaveLoad, 0, {W / 2 - 0.02f * H, 0.08f * H}, {0, 0});
  Pose(kAvis, {W - 0.11f * H, 0.45f * H}, {0, -0.03f * H});
  enfant(kAvis, 0, {W - 0.15f * H, 0.4f * H}, {0, 0});
  // Same rectangle as kSaveLoad: Afficheur shows either the button or the result text there, not
  // both.
  Pose(kResultat, {W / 2, 0.1f * H}, {0, -0.01f * H});
  Pose(kPanneauInfos, {W - 0.11f * H, 0.75f * H}, {0, 0.02f * H});
  enfant(kPanneauInfos, 0, {W - 0.15f * H, 0.65f * H}, {0, 0});
  SetTextes();
}

// Slot `slot`'s own text, or that of its first child (banners and buttons).
void UiMenu10::Ecris(int slot, const std::string& texte, float interligne) {
  engine::SceneObject* o = Uis[static_cast<std::size_t>(slot)].get();
  // On the achievements and leaderboard buttons child 0 is the small square and the text is child
  // 1; elsewhere the text is child 0.
  if (o && !o->GetComponent<engine::Text>()) o = Enfant(o, slot == kReussites || slot == kClassements ? 1 : 0);
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!t) return;
  t->SetText(texte);
  t->SetLineSpacing(interligne);
  Police(o, Progression::fs[kTaillePolice], true);
}

void UiMenu10::SetTextes() {
  Ecris(kLibelleRetour, Traductions::Texte(kTexteRetour));
  Ecris(kInfos, Traductions::Texte(kTexteInfos));
  Ecris(kTitre, Traductions::Texte(kTexteTitre));
  Ecris(kReussites, Traductions::Texte(kTexteReussites));
  Ecris(kClassements, Traductions::Texte(kTexteClassements));
  Ecris(kLibelleReste, Traductions::Texte(kTexteResteConnecte));
  Ecris(kResultat, Traductions::Texte(kTexteAJour), 1.3f);
  // Our service's own description stands where the phone platforms' would.
  Ecris(kPanneauInfos, Traductions::Texte(kTexteInfosService), 1.2f);
  // Provisional: Afficheur, called below, writes both texts again and also counts ConnectFailed as
  // being without a connection.
  const bool sans = etat == Disconnected;
  Ecris(kStatut, Traductions::Texte(sans ? kTexteDeconnecte : kTexteConnecte));
  Ecris(kConnexion, Traductions::Texte(sans ? kTexteSeConnecter : kTexteSeDeconnecter));
  // Emptied so that no notice in the former language remains; Afficheur fills it again for the
  // states that have one.
  Ecris(kAvis, "", 1.3f);
  // The state's own texts in the new language. The navigation refreshes the
  // texts at every showing, so this also draws the state again when the page
  // comes back, and restarts a failure's wait, which stopped with the page.
  Afficheur();

  // Refreshing the texts can also post the score, when the local level is above the online one:
  // with Niveau 12 and MenuNiv 9 it posts, with 9 and 9 it stops here.
  if (MenuNiv >= Progression::Niveau) return;
  MenuPrincipal* menu = Main ? Main->GetComponent<MenuPrincipal>() : nullptr;
  engine::SceneObject* o = menu ? engine().Find(menu->ModeleSocial) : nullptr;
  SocialHandeler* social = o ? o->GetComponent<SocialHandeler>() : nullptr;
  if (!social) {
    Log::Warning("SOCIAL INTROUVABLE");
    return;
  }
  Log::Warning("Progression.Niveau ", Progression::Niveau, "> MenuNiv ", MenuNiv, "  =>  Poste Solo");
  social->PostToLeaderboardSolo();
}

// An empty slot is skipped, but the index is not checked: Uis must already hold its kSlots
// entries.
void UiMenu10::Montre(int slot, bool visible) {
  if (engine::SceneObject* o = Uis[static_cast<std::size_t>(slot)].get()) o->SetActive(visible);
}

// Raised, the text leaves room for the connection button beneath it; centred, it stands alone
// while that button is hidden.
void UiMenu10::PlaceStatut(bool centre) {
  const float H = Ecran().y;
  game::Place(Enfant(Uis[kStatut], 0), {Ecran().x - 0.11f * H, 0.04f * H}, {0, centre ? 0 : 0.06f * H});
}

void UiMenu10::Avis(int texte) {
  Montre(kAvis, true);
  Ecris(kAvis, Traductions::Texte(texte), 1.3f);
}

// Fills the name and picture for the states that show a player. The picture is optional, and the
// name moves to suit it.
void UiMenu10::BlocJoueur() {
  const float H = Ecran().y;
  Ecris(kJoueur, MenuNom);
  auto* image = Composant<engine::RawImage>(kImage);
  if (image && MenuImage && !MenuImage->Empty()) image->SetTexture(std::make_shared<engine::Texture>(*MenuImage));
  // Without a usable picture the image slot is hidden and the name returns to x = 0 instead of
  // being shifted by 0.04 H.
  const bool avecImage = image && MenuImage && !MenuImage->Empty();
  Montre(kImage, avecImage);
  game::Place(Enfant(Uis[kJoueur], 0), {Ecran().x - 0.21f * H, 0.04f * H}, {avecImage ? 0.04f * H : 0, 0.1f * H});
}

// Starts from everything shown, then each case hides what its state lacks, so nothing carries over
// from the previous state. A new slot inside the kReussites to kSaveLoad range is therefore
// visible unless a case hides it.
void UiMenu10::Afficheur() {
  if (Uis.size() != kSlots) return;
  // Recorded before drawing, so Update stays quiet until the state or a value changes again.
  lastEtats = etat;
  dessine_ = Dessine();
  Log::Warning("==> Etat Menu10  => ", Nom(etat));
  // A failure's wait belongs to the state it was started for.
  StopRoutine(echec_);
  echec_ = {};
  Montre(kInfos, true);
  for (int slot = kReussites; slot <= kSaveLoad; ++slot) Montre(slot, true);
  for (const int slot : {kAvis, kResultat, kPanneauInfos}) Montre(slot, false);
  const bool sans = SansConnexion(etat);
  Ecris(kStatut, Traductions::Texte(sans ? kTexteDeconnecte : kTexteConnecte));
  Ecris(kConnexion, Traductions::Texte(sans ? kTexteSeConnecter : kTexteSeDeconnecter));
  PlaceStatut(false);
  auto cacheJoueur = [this] {
    for (int slot = kJoueur; slot <= kSaveLoad; ++slot) Montre(slot, false);
  };
  auto cacheService = [this] {
    Montre(kReussites, false);
    Montre(kClassements, false);
  };
  switch (etat) {
    case Connected:
      cacheJoueur();
      // Covers both 0 and the -2 that signing out writes into MenuNiv.
      if (MenuNiv <= 0) {
        cacheService();
        Avis(kTexteSansScore);
      }
      break;
    case Disconnected:
      cacheService();
      cacheJoueur();
      Avis(kTexteAvisDeconnecte);
      break;
    case Synchro:
      BlocJoueur();
      Ecris(kNiveau, Traductions::Texte(kTexteNiveau) + std::to_string(Progression::Niveau));
      Montre(kSaveLoad, false);
      Montre(kResultat, true);
      Ecris(kResultat, Traductions::Texte(kTexteAJour), 1.3f);
      break;
    case CanLoad:
      BlocJoueur();
      Ecris(kNiveau, Traductions::Texte(kTexteNiveauSauve) + std::to_string(MenuNiv));
      Ecris(kSaveLoad, Traductions::Texte(kTexteCharger), 1.2f);
      break;
    case CanSave:
      BlocJoueur();
      // -2 is a marker and not a level, so the player sees 0.
      Ecris(kNiveau, Traductions::Texte(kTexteNiveauSauve) + std::to_string(MenuNiv == -2 ? 0 : MenuNiv));
      Ecris(kSaveLoad, Traductions::Texte(kTextePoster), 1.2f);
      break;
    case ConnexionEnCours:
      cacheService();
      Montre(kConnexion, false);
      cacheJoueur();
      Montre(kAvis, true);
      Ecris(kStatut, Traductions::Texte(kTexteConnexionEnCours));
      PlaceStatut(true);
      if (MenuNiv <= 0) Avis(kTexteSansScore);
      break;
    case PostFailed:
      // Update keeps PostFailed until this time, the same length as the routine's wait. Drawing
      // the state again restarts both together.
      finTenue_ = time().time + kAttentePostFailed;
      echec_ = StartRoutine(RetourPostFailed());
      BlocJoueur();
      Montre(kSaveLoad, false);
      Montre(kResultat, true);
      Ecris(kResultat, Traductions::Texte(kTextePostImpossible), 1.3f);
      break;
    case ConnectFailed:
      echec_ = StartRoutine(RetourConnectFailed());
      cacheService();
      cacheJoueur();
      Avis(kTexteConnexionImpossible);
      break;
  }
  // A new state does not close the information panel the player is reading.
  if (AfficheInfos) SwitchInfos(true);
}

// The order matters: drawing precedes the choice of state. If this call moves CanSave to Synchro,
// the next one finds `etat` different from `lastEtats` and draws it.
void UiMenu10::Update() {
  if (etat != lastEtats) {
    Log::Warning("==> Etat Detection");
    Afficheur();
  } else if (Dessine() != dessine_) {
    // Same state, other values: the online level read late, the picture.
    Afficheur();
  }
  // Called at every Update, even without a handler; the result counts only once the player is
  // authenticated.
  const Etats d = UpdateInfos();
  if (!soh) {
    soh = Manager();
    return;
  }
  if (soh->Authenticated()) {
    // Only a failed post is held while authenticated; ConnectFailed gives way at once to the state
    // UpdateInfos returns.
    const bool tenu = etat == PostFailed && time().time < finTenue_;
    if (d != etat && !tenu) {
      Log::Warning("Change etat: ", Nom(etat), " => ", Nom(d));
      etat = d;
    }
  } else if (etat != ConnexionEnCours && etat != ConnectFailed) {
    // Without authentication, a connection in progress and a failed one are left alone, the latter
    // until its routine ends; any other state, PostFailed included, falls back to Disconnected.
    etat = Disconnected;
  }
}

// Shared wait of both failures. It only sets `etat`; the redraw comes from Update, which notices
// the change.
engine::Routine UiMenu10::RetourEchec(const char* nom, double attente) {
  Log::Info(nom);
  co_await engine::Seconds(attente);
  DeviceServices* device = DeviceServices::Of(engine());
  const bool reseau = device && device->reachability().Current() != engine::NetworkReach::None;
  // Looked up after the wait, because the connection or the network may have changed meanwhile.
  etat = soh && soh->Authenticated() && reseau ? UpdateInfos() : Disconnected;
}

engine::Routine UiMenu10::RetourConnectFailed() { return RetourEchec("RetourConnectFailed", kAttenteConnectFailed); }

engine::Routine UiMenu10::RetourPostFailed() { return RetourEchec("RetourPostFailed", kAttentePostFailed); }

void UiMenu10::Clic(int val) {
  JoueClic();
  switch (val) {
    case 1:
      // With the panel open, the return button only closes it; a second click goes on to the base
      // menu's return.
      if (AfficheInfos) {
        SwitchInfos(false);
      } else {
        UiMenu::Clic(1);
      }
      break;
    case 2:
      SwitchInfos(true);
      break;
    case 3:
      if (!soh) break;
      if (SansConnexion(etat)) {
        soh->Authenticate();
      } else {
        // Forgets the account's picture, level and name, so the player block does not keep showing
        // them after the sign-out.
        MenuImage.reset();
        MenuNiv = -2;
        MenuNom = "";
        soh->SignOut();
      }
      break;
    case 4:
      Progression::SetResteConnect(!Progression::ResterConnect);
      SetRestConnect();
      break;
    default:
      break;
  }
}

void UiMenu10::SwitchInfos(bool visible) {
  // Set before Afficheur runs: that method tests the flag at its end and, if it were still true,
  // would open the panel again.
  AfficheInfos = visible;
  if (!visible) {
    Afficheur();
    return;
  }
  // The return button is left visible, as it is what closes the panel. Afficheur is not called on
  // this path, so the two methods do not call each other endlessly.
  Montre(kInfos, false);
  for (int slot = kReussites; slot <= kResultat; ++slot) Montre(slot, false);
  Montre(kPanneauInfos, true);
}

void UiMenu10::SetRestConnect() {
  if (auto* image = Composant<engine::UiImage>(kCheck)) image->SetSprite(Progression::ResterConnect ? checkOn : checkOff);
}

// One button, two directions: CanLoad brings the online level into the local progression, CanSave
// posts the local one. With MenuNiv 14, loading sets both Niveau and Level to 14 before Load.
void UiMenu10::RetourBoutonSaveLoad() {
  JoueClic();
  if (etat == CanLoad) {
    Log::Warning("Load ! => niv ", MenuNiv);
    Progression::SetNiveau(MenuNiv);
    Progression::SetLevel(MenuNiv);
    Progression::Load();
  } else if (etat == CanSave) {
    Log::Warning("Post ! => niv ", Progression::Niveau);
    if (soh) soh->PostToLeaderboardSolo();
  } else {
    Log::Warning("???");
  }
}

void UiMenu10::RetourReussite() {
  JoueClic();
  if (soh) soh->ShowAchievementsUI();
}

void UiMenu10::RetourClassement() {
  JoueClic();
  if (soh) soh->ShowLeaderboardUI();
}

// Looks the handler up again if it is still null, logging which link is absent, and asks for the
// solo leaderboard only when authenticated.
void UiMenu10::CheckProgress() {
  Log::Info("CheckProgress");
  if (!soh) {
    Log::Info("soh == null");
    if (!MenuPrincipal::go_Social) {
      Log::Info("MenuPrincipal.go_Social == null");
    } else if (!(soh = Manager())) {
      Log::Info("MenuPrincipal.go_Social sans SocialHandeler");
    }
  }
  if (soh && soh->Authenticated()) soh->GetLeaderboardSolo();
}

}  // namespace game
