/*
 * Builds the whole lobby screen in code: one canvas with its panels, the controllers on it, and
 * the court drawn behind it. Register declares the row and seat templates along with the scene,
 * and Build then runs once from top to bottom. Most widgets are stored in Mui, which answers most
 * of the clicks, while MLobby, the room list, the player list and the messenger are linked to each
 * other as they are made. Several listeners find their widgets by child index, so the order in
 * which children are created is part of the contract.
 */
#include "lobby/scene_lobby.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertical_layout_group.h"
#include "field/m_decors.h"
#include "field/terrain_scene.h"
#include "lobby/art_lobby.h"
#include "lobby/can_region.h"
#include "lobby/create_or_join_room_canvas.h"
#include "lobby/fabrique_lobby.h"
#include "lobby/current_room_canvas.h"
#include "lobby/leave_room_menu.h"
#include "lobby/m_lobby.h"
#include "lobby/art_sieges.h"
#include "lobby/modele_siege.h"
#include "lobby/mui.h"
#include "lobby/player_lisings_menu.h"
#include "field/photo_court.h"
#include "field/photos_courts.h"
#include "field/ressources_decor.h"
#include "lobby/rang_favori.h"
#include "lobby/create_room_menu.h"
#include "lobby/room_listing.h"
#include "lobby/room_listings_menu.h"
#include "lobby/scene_nouveau_joueurs.h"
#include "lobby/test_connect.h"
#include "play/widgets.h"
#include "lobby/rooms_canvases.h"
#include "profile/tourne_patienter.h"
#include "room/messagerie.h"
#include "play/cameras_scene.h"
#include "profile/progression.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using Sprite = std::shared_ptr<const engine::Sprite>;

namespace {

// The scene's values beyond the lobby's colours: the literal texts of the yellow card.
struct Valeurs : CouleursLobby {
  static constexpr const char* kTitreCarton = "Carton jaune !";
  static constexpr const char* kExpliCarton = "Vous avez quitté la partie avant la fin...";
  static constexpr const char* kTimerCarton = "59 min 59 sec";
};

using Fabrique = FabriqueLobby;

// A picture per gravel setting: a strip of the very gravel the court lays at
// that setting, bare sand at 0, cut to the gravel picture's shape.
std::vector<Sprite> Graviers(engine::Engine& e, const Sprite& aucun) {
  // Height over width of the strip, about 0.158.
  constexpr float kForme = 0.019f / 0.12f;
  std::vector<Sprite> gravs;
  for (int g = 0; g <= Progression::kGravMax; ++g) {
    // Band textures count from 0 while settings count from 1, so setting 1 loads band 0 and
    // setting kGravMax loads band kGravMax - 1.
    const std::string path = g == 0 ? RessourcesDecor::TextureSansGravier() : RessourcesDecor::TextureBande(g - 1);
    auto texture = e.resources().Load<engine::Texture>(e, path);
    if (!texture) {
      // The fallback fills the slot instead of leaving it out: the list is indexed by gravel
      // setting, and a gap would shift the pictures after it.
      gravs.push_back(aucun);
      continue;
    }
    const engine::Vec2 taille{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->textureSize = taille;
    // The strip takes the full width and only part of the height: a texture 512 wide is cut to
    // about 81 high.
    sprite->rect = {0, 0, taille.x, taille.x * kForme};
    sprite->name = "gravier" + std::to_string(g);
    gravs.push_back(std::move(sprite));
  }
  return gravs;
}

}  // namespace

// The templates are spawned by name, as the room list does with RoomListing::kModele, so they are
// registered along with the scene that uses them.
void SceneLobby::Register(engine::Engine& engine) {
  TerrainScene::Register(engine);
  ModeleSiege::Register(engine);
  RangFavori::Register(engine);
  RoomListing::Register(engine);
  PlayerLisingsMenu::Register(engine);
  SceneNouveauJoueurs::Register(engine);
  engine.scenes().Register(kNumero, kNom, Build);
}

// Makes the controllers first, then the backdrop, then the panels. A widget is stored in Mui
// before a listener or group uses it, so moving a block up can leave it reading an empty ref.
void SceneLobby::Build(engine::Engine& e) {
  using V = Valeurs;
  Fabrique f(e);
  const ArtLobby& art = f.art();
  SceneObject& canvas = engine::UiBuilder::Canvas(e, "Canvases");
  MLobby& ml = canvas.AddComponent<MLobby>();
  Mui& ui = canvas.AddComponent<Mui>();
  // The screen controller and the lobby controller point at each other, and both point at the
  // connection made just below.
  ui.ml = &ml;
  ml.ui = &ui;
  ui.CanvasBase = &canvas;
  // Listeners capture this Ref by value and test it before each call, so none of them relies on
  // the local reference ui, which ends with Build.
  const engine::Ref<Mui> lui = &ui;
  TestConnect& connexion = canvas.AddComponent<TestConnect>();
  connexion.ml = &ml;
  connexion.ui = &ui;
  ui.tc = &connexion;
  ml.tc = &connexion;

  // The messenger asks the screen for the room's time-out and sets it.
  Messagerie& messagerie = e.CreateObject("Messagerie").AddComponent<Messagerie>();
  // The messenger reaches the lobby only through these four functions. Once the screen is gone the
  // time-out reads as empty and the other three calls do nothing.
  messagerie.lobby.timerRoomFin = [lui] { return lui ? lui->timerRoomFin : std::nullopt; };
  messagerie.lobby.RegleTimerRoomFin = [lui](std::int32_t fin) {
    if (lui) lui->timerRoomFin = fin;
  };
  const engine::Ref<MLobby> lml = &ml;
  messagerie.lobby.UpdateRooms = [lml] {
    if (lml) lml->UpdateRooms();
  };
  messagerie.lobby.FixeEquipes = [lui](const std::vector<EquipeSeri>& sieges) {
    if (lui) lui->FixeEquipes(sieges);
  };
  ui.CheckOn = art.checkOn;
  ui.CheckOff = art.checkOff;
  ui.SonsOn = art.sonsOn;
  ui.SonsOff = art.sonsOff;
  ui.modes = art.modes;
  // Index equals gravel setting, from 0 to kGravMax. Each room row copies this list when it is
  // built.
  ui.gravs = Graviers(e, art.sansGravier);
  // The courts as the game draws them, once the game can; else the swatches.
  ui.decors = art.decors;
  if (PhotosCourts::Of(e)) {
    // The photographs replace the swatches as a whole, so the number of courts in ui.decors
    // becomes that of fonds.
    const PhotosCourts::Fonds fonds = PhotosCourts::Textures(e);
    ui.decors.assign(fonds.begin(), fonds.end());
  }
  // Shared and constant because the templates read it later: a room row takes its plaque and cup
  // from here when it is spawned.
  ui.artSieges = std::make_shared<const ArtSieges>(ArtSieges::Dessine(art));

  // The backdrop: the player's court, drawn once into the background's picture.
  const engine::Vec2 ecran = e.screen().size();
  const float W = ecran.x, H = ecran.y;
  SceneObject& court = e.CreateObject("Decor");
  MDecors& terrain = court.AddComponent<MDecors>();
  TerrainScene::Pose(e, terrain);
  engine::Camera& photo = PhotoCourt::Camera(e, "CameraCourt", -1);
  // The picture has the size the screen had when the scene was built.
  photo.targetTexture = std::make_shared<engine::RenderTexture>(static_cast<int>(W), static_cast<int>(H));
  court.AddComponent<PhotoCourt>().camera = &photo;
  engine::Camera& vue = CamerasScene::Cree(e, "CameraEcran", 0);
  // An empty mask makes this camera draw no object: it only clears the screen to kEcran. The court
  // is seen through the picture on the canvas instead.
  vue.cullingMask = 0;
  vue.clearFlags = engine::ClearMode::Color;
  vue.backgroundColor = V::kEcran;

  SceneObject& toile = f.Vide(canvas, "Fond");
  engine::RawImage& still = toile.AddComponent<engine::RawImage>();
  // The raw image shows the camera's own colour target. At 1920x1080 the rectangle set below trims
  // 0.025 x 1080 = 27 pixels from each of the four edges: horizontally that is 27 / 1920, about
  // 0.014 of the width.
  still.SetTexture(photo.targetTexture->color());
  // The part of the picture the background covers, unstretched.
  still.SetUvRect({0.025f * H / W, 0.025f, 1 - 0.05f * H / W, 0.95f});
  SceneObject& cadre = f.Image(toile, "Cadre", art.cadre, {1, 0.86f, 0.45f, 0.6f});
  f.Image(cadre, "Cadre", art.cadre, {1, 1, 1, 0.25f});
  ui.Fond = &toile;

  // The top line.
  ui.FondTitre = &f.Image(canvas, "FondTitre", art.bouton, {0.12f, 0.16f, 0.24f, 0.85f});
  ui.Titre = &f.Texte(canvas, "Titre", "", V::kTitre);
  ui.TitreRoom = &f.Texte(canvas, "TitreRoom", "", V::kTitre);
  ui.TitrPretRoom = &f.Texte(canvas, "TitrPretRoom");
  ui.TitreTimerRoom = &f.Texte(canvas, "TitreTimerRoom");
  ui.TitreJoueur = &f.Texte(canvas, "TitreJoueur", "", V::kTitre);
  ui.TitreNiveauJoueur = &f.Texte(canvas, "TitreNiveauJoueur");
  ui.TitreCoupe = &f.Image(canvas, "TitreCoupe", art.coupe);

  // The team backgrounds and seat lists under the panels.
  auto equipes = [&](SceneObject& parent, const char* nom) -> SceneObject& {
    SceneObject& fond = f.Calque(parent, nom);
    // Child 0 stands on the right, over the black side's seats (team 2 shifts right).
    for (int k = 0; k < 2; ++k) {
      const int equipe = k == 0 ? 2 : 1;
      // Named after the team and not the index: child 0 is "Equipe2" and child 1 is "Equipe1".
      SceneObject& marque = f.Image(fond, "Equipe" + std::to_string(equipe), art.bouton, {0.15f, 0.2f, 0.3f, 0.8f});
      f.Image(marque, "Boule", art.boule, equipe == 1 ? V::kEquipe1 : V::kEquipe2);
    }
    return fond;
  };
  ui.FondEq1 = &equipes(canvas, "FondEq1");
  // Liste also fills the content ref it is given by address; the rows go into that content, not
  // into the scroll object.
  ui.ScrollRoom = &f.Liste(canvas, "ScrollRoom", &ui.ContentRoom, false);
  ui.RoomHorLigne = &f.Calque(canvas, "RoomHorLigne");
  ui.FondEq2 = &equipes(*ui.RoomHorLigne, "FondEq2");
  ui.RoomScrollHorsLigne = &f.Liste(*ui.RoomHorLigne, "RoomScrollHorsLigne", &ui.RoomContentHorsLigne, false);
  // Its listener is added further down, once the player list it calls exists.
  ui.BoutonPret = &f.Bouton(canvas, "BoutonPret", V::kVert);

  // The create/join panel and its groups.
  SceneObject& cj = f.Calque(canvas, "CreateOrJoinRoomCanvas");
  CreateOrJoinRoomCanvas& panneau = cj.AddComponent<CreateOrJoinRoomCanvas>();
  panneau.ui = &ui;
  ui.createOrJoin = &panneau;
  ui.ButServer = &f.Bouton(cj, "ButServer", V::kOnglet);
  ui.ButJoin = &f.Bouton(cj, "ButJoin", V::kOnglet);
  auto groupe = [](CreateOrJoinRoomCanvas::Groupe& g, std::initializer_list<engine::Ref<SceneObject>> membres) {
    // The refs are copied as they stand, so each group is filled only after its widgets are made.
    // A widget added to the panel later must be added to its group as well.
    g.insert(g.end(), membres.begin(), membres.end());
  };
  ui.FondCreer = &f.Cadres(cj, "FondCreer");
  ui.TitreNomPartie = &f.Texte(cj, "TitreNomPartie", "", V::kTitre);
  ui.InputNom = &f.Entree(cj, "InputNom");
  // The placeholder is taken as the first child of the field that Entree builds.
  ui.NomPartiePlaceHolder = ui.InputNom->transform().GetChild(0)->object();
  SceneObject& decor = f.Vide(cj, "ImageDecor");
  decor.AddComponent<engine::RawImage>().SetTexture(art.decors[0]);
  ui.ImageDecor = &decor;
  ui.fldecor_droite = &f.Icone(cj, "fldecor_droite", art.fleches[1], true);
  ui.fldecor_gauche = &f.Icone(cj, "fldecor_gauche", art.fleches[0], true);
  // The slider's upper end is kGravMax, the last index of ui.gravs.
  ui.SliderGrav = &f.Curseur(cj, "SliderGrav", static_cast<float>(Progression::kGravMax));
  ui.FondGrav = &f.Image(cj, "FondGrav", art.bouton, {0.3f, 0.25f, 0.2f, 0.9f});
  ui.ImageGrav = &f.Image(cj, "ImageGrav", art.sansGravier);
  ui.ImageMode = &f.Image(cj, "ImageMode", art.modes[0]);
  ui.TextMode = &f.Texte(cj, "TextMode");
  ui.flmode_droite = &f.Icone(cj, "flmode_droite", art.fleches[1], true);
  ui.flmode_Gauche = &f.Icone(cj, "flmode_Gauche", art.fleches[0], true);
  ui.ButCreer = &f.Bouton(cj, "ButCreer", V::kVert);
  groupe(panneau.uiCreer, {ui.FondCreer, ui.TitreNomPartie, ui.InputNom, ui.ImageDecor, ui.fldecor_droite,
                           ui.fldecor_gauche, ui.SliderGrav, ui.FondGrav, ui.ImageGrav, ui.ImageMode, ui.TextMode,
                           ui.flmode_droite, ui.flmode_Gauche, ui.ButCreer});
  ui.FondJoin = &f.Cadres(cj, "FondJoin");
  engine::Ref<SceneObject> contenuJoin;
  ui.ScrollJoin = &f.Liste(cj, "ScrollJoin", &contenuJoin);
  // The layout sets each row's width but leaves its height alone. This matches RoomListing::Place,
  // which sets the height and keeps the width.
  engine::VerticalLayoutGroup& pile = contenuJoin->AddComponent<engine::VerticalLayoutGroup>();
  pile.SetChildControlSize(true, false);
  pile.SetChildForceExpand(true, false);
  pile.SetChildAlignment(engine::TextAnchor::UpperCenter);
  RoomListingsMenu& liste = cj.AddComponent<RoomListingsMenu>();
  liste._content = contenuJoin;
  // A template name, not an object: Check spawns one row from it for each room it lists.
  liste._roomListing = RoomListing::kModele;
  liste.ml = &ml;
  // The screen and the lobby share this one list, and so the same room cache.
  ui.rlm = &liste;
  ml.rlm = &liste;
  ui.BoutonFiltrer = &f.Bouton(cj, "BoutonFiltrer");
  ui.BoutonRefresh = &f.Icone(cj, "BoutonRefresh", art.refresh);
  ui.BoutonSonsClient = &f.Icone(cj, "BoutonSonsClient", art.sonsOff);
  groupe(panneau.uiJoin, {ui.FondJoin, ui.ScrollJoin, ui.BoutonFiltrer, ui.BoutonRefresh, ui.BoutonSonsClient});
  ui.FondDecon = &f.Cadres(cj, "FondDecon");
  ui.TextDecon = &f.Texte(cj, "TextDecon");
  ui.ButOuiDecon = &f.Bouton(cj, "ButOuiDecon", V::kRouge);
  ui.ButNonDecon = &f.Bouton(cj, "ButNonDecon", V::kOnglet);
  groupe(panneau.uiDeconnecte, {ui.FondDecon, ui.TextDecon, ui.ButOuiDecon, ui.ButNonDecon});
  ui.FondDepart = &f.Cadres(cj, "FondDepart");
  ui.BoutonCreerDepart = &f.Bouton(cj, "BoutonCreerDepart");
  ui.BoutonRandomDepart = &f.Bouton(cj, "BoutonRandomDepart", V::kVert);
  groupe(panneau.uiDepart, {ui.FondDepart, ui.BoutonCreerDepart, ui.BoutonRandomDepart});

  // The room panel.
  SceneObject& salle = f.Calque(canvas, "CurrentRoomCanvas");
  CurrentRoomCanvas& room = salle.AddComponent<CurrentRoomCanvas>();
  room.ui = &ui;
  room._leaveRoomMenu = &salle.AddComponent<LeaveRoomMenu>();
  PlayerLisingsMenu& joueurs = salle.AddComponent<PlayerLisingsMenu>();
  joueurs.ml = &ml;
  joueurs.mui = &ui;
  joueurs._content = &f.Vide(salle, "ListeJoueurs");
  joueurs._playerListing = PlayerLisingsMenu::kModeleListing;
  ml.plm = &joueurs;
  const engine::Ref<PlayerLisingsMenu> plm = &joueurs;
  // The ready button belongs to the canvas and not to the room panel, but its click goes to the
  // player list.
  ui.BoutonPret->GetComponent<engine::Button>()->onClick().AddListener([plm] {
    if (plm) plm->OnClick_pret();
  });
  ui.currentRoom = &room;
  // Sits on the create/join panel, yet is made here because it needs the messenger and the
  // connection. Its canCreer overlay is linked only at the end of Build.
  CreateRoomMenu& creation = cj.AddComponent<CreateRoomMenu>();
  creation.ml = &ml;
  creation.mui = &ui;
  creation.mes = &messagerie;
  creation.tc = &connexion;
  ml.mes = &messagerie;
  const engine::Ref<CreateRoomMenu> lcreation = &creation;
  ui.ButCreer->GetComponent<engine::Button>()->onClick().AddListener([lcreation] {
    if (lcreation) lcreation->OnClick_CreateRoom();
  });
  // Added once the components it refers to exist. It introduces itself to them when it wakes,
  // which is how the room list learns which panel to show on joining.
  RoomsCanvases& salles = canvas.AddComponent<RoomsCanvases>();
  salles._createOrJoinRoomCanvas = &panneau;
  salles._currentRoomCanvas = &room;
  salles._roomListingsMenu = &liste;
  salles._createRoomMenu = &creation;
  salles._playerLisingsMenu = &joueurs;

  // The home screen: ping dial, region, favourites.
  ui.CompteurFond = &f.Cadres(canvas, "CompteurFond");
  ui.Compteur = &f.Image(canvas, "Compteur", art.cadran);
  ui.PivotFlechePing = &f.Vide(canvas, "PivotFlechePing");
  // The needle is a child of the pivot, so turning the pivot swings the needle about that point.
  ui.CompteurFleche = &f.Image(*ui.PivotFlechePing, "CompteurFleche", art.aiguille);
  ui.TextPing = &f.Texte(canvas, "TextPing");
  ui.TitreRegion = &f.Texte(canvas, "TitreRegion", "", V::kTitre);
  ui.BoutonRegion = &f.Icone(canvas, "BoutonRegion", art.region);
  ui.BoutonRegion->GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->RetourRegion();
  });
  ui.FondFavoris = &f.Cadres(canvas, "FondFavoris");
  ui.BoutonFavoris = &f.Plaque(canvas, "BoutonFavoris", V::kOnglet);
  ui.TextBoutonFavoris = &f.Texte(*ui.BoutonFavoris, "TextBoutonFavoris");
  ui.FondFavConnect = &f.Cadres(canvas, "FondFavConnect");
  ui.TitrFavoris = &f.Texte(canvas, "TitrFavoris", "", V::kTitre);
  ui.CompteurFavoris = &f.Texte(canvas, "CompteurFavoris");
  ui.TitreFavConnect = &f.Texte(canvas, "TitreFavConnect");
  ui.TitreFavConnect->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
  ui.ButFavConnect = &f.Bouton(canvas, "ButFavConnect", V::kRouge);
  ui.ButFavConnect->GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->SwitchRemoveFriends();
  });
  ui.BoutonRefreshFavoris = &f.Icone(canvas, "BoutonRefreshFavoris", art.refresh);
  ui.BoutonRefreshFavoris->GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->RefreshfriendList();
  });
  ui.ScollFriends = &f.Liste(canvas, "ScollFriends", &ui.ContentFriends);
  engine::VerticalLayoutGroup& amis = ui.ContentFriends->AddComponent<engine::VerticalLayoutGroup>();
  // Unlike the join list, this layout sets neither width nor height: favourite rows keep the size
  // they give themselves.
  amis.SetChildControlSize(false, false);
  amis.SetChildForceExpand(false, false);
  amis.SetChildAlignment(engine::TextAnchor::UpperCenter);
  ui.TitrePasDAmis = &f.Texte(canvas, "TitrePasDAmis");
  ui.FondInfosFavoris = &f.Cadres(canvas, "FondInfosFavoris");
  ui.TextInfosFavoris = &f.Texte(canvas, "TextInfosFavoris");
  ui.BoutonInfosFavoris = &f.Plaque(canvas, "BoutonInfosFavoris", V::kOnglet);
  f.Texte(*ui.BoutonInfosFavoris, "TextFavorisInfos");

  // The online/offline choice.
  ui.FondConnecter = &f.Cadres(canvas, "FondConnecter");
  ui.BoutonConnecter = &f.Bouton(canvas, "BoutonConnecter", V::kVert);
  ui.BoutonConnecter->GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->OnClick_EnLigne();
  });
  ui.BoutonHorsLigne = &f.Bouton(canvas, "BoutonHorsLigne");
  ui.BoutonHorsLigne->GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->OnClick_HorsLigne();
  });
  ui.ButInfos = &f.Bouton(canvas, "ButInfos", V::kOnglet);

  // The information panel: its frame, title, text and "Ok", which closes it.
  SceneObject& infos = f.Calque(canvas, "CanInfos");
  // Opaque: the choice's buttons would show through.
  f.Cadres(infos, "Fond", {1, 1, 1, 1});
  f.Texte(infos, "Titre", "", V::kTitre);
  f.Texte(infos, "Texte").GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::UpperLeft);
  // ButInfos is bound to the same handler further down, so one method answers both buttons.
  f.Bouton(infos, "Ok", V::kVert).GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->RetourInfos();
  });
  infos.SetActive(false);
  ui.CanInfos = &infos;

  // The filter panel: its title, two labels with their sliders, the four
  // formats and their check boxes.
  SceneObject& filtre = f.Vide(canvas, "Filtrage");
  // Children are found by index later on: 0 title, 1 and 2 level and its slider, 3 and 4 victories
  // and its slider, 5 to 8 the format labels, 9 to 12 the check boxes. Anything inserted here
  // shifts the listeners bound below.
  f.Texte(filtre, "Titre", "", V::kTitre);
  f.Texte(filtre, "Niveau");
  f.Curseur(filtre, "SliderNiveau", 100);
  f.Texte(filtre, "Victoires");
  f.Curseur(filtre, "SliderVictoires", 100);
  for (int k = 0; k < 4; ++k)
    f.Texte(filtre, "Mode" + std::to_string(k)).GetComponent<engine::Text>()->SetAlignment(
        engine::TextAnchor::MiddleRight);
  // A second loop, not a merged one: labels and boxes would alternate otherwise, and the boxes
  // would lose places 9 to 12.
  for (int k = 0; k < 4; ++k) {
    SceneObject& boite = f.Image(filtre, "Check" + std::to_string(k), art.checkOn);
    // Clicks reach the button through its picture, so the picture has to accept raycasts.
    boite.GetComponent<engine::UiImage>()->SetRaycastTarget(true);
    boite.AddComponent<engine::Button>().SetTargetGraphic(boite.GetComponent<engine::UiImage>());
  }
  ui.Filtrage = &filtre;
  ui.MessageUpdateRoom = &f.Texte(canvas, "MessageUpdateRoom");

  // The offline set-up panel, its children in the order the layout reads.
  SceneObject& hl = f.Vide(canvas, "CreerHorsLigne");
  // The indices used below count from this frame as 0: the gravel slider is 6, the format arrows
  // are 9 and 10, the court arrows 11 and 12.
  f.Cadres(hl, "Fond");
  SceneObject& creer = f.Bouton(hl, "ButCreer", V::kVert);
  f.Texte(hl, "Titre", "", V::kTitre);
  f.Texte(hl, "SousTitre");
  f.Vide(hl, "ImageDecor").AddComponent<engine::RawImage>().SetTexture(art.decors[0]);
  f.Image(hl, "ImageMode", art.modes[0]);
  f.Curseur(hl, "SliderGrav", static_cast<float>(Progression::kGravMax));
  f.Image(hl, "FondGrav", art.bouton, {0.3f, 0.25f, 0.2f, 0.9f});
  f.Image(hl, "ImageGrav", art.sansGravier);
  // The format arrows are made left then right, the court arrows right then left. The bindings by
  // index below follow that same order.
  f.Icone(hl, "flmode_gauche", art.fleches[0], true);
  f.Icone(hl, "flmode_droite", art.fleches[1], true);
  f.Icone(hl, "fldecor_droite", art.fleches[1], true);
  f.Icone(hl, "fldecor_gauche", art.fleches[0], true);
  f.Texte(hl, "TextMode");
  ui.CreerHorsLigne = &hl;
  ui.BoutonCommencerHL = &f.Bouton(canvas, "BoutonCommencerHL", V::kVert);
  // Starts greyed out, and nothing in Build enables it.
  ui.BoutonCommencerHL->GetComponent<engine::Button>()->SetInteractable(false);
  creer.GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->OnClick_CreateOffline();
  });
  ui.BoutonCommencerHL->GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->OnClick_StartOffline();
  });

  // The nickname entry.
  SceneObject& nom = f.Vide(canvas, "UiNewNom");
  // The field is child 0 and "Ok" child 1; the binding of ValideNewName below relies on it.
  f.Entree(nom, "InputNom");
  f.Bouton(nom, "Ok", V::kVert);
  ui.UiNewNom = &nom;

  // The region list: its title is the lobby's question.
  SceneObject& regions = f.Calque(canvas, "CanRegion");
  CanRegion& can = regions.AddComponent<CanRegion>();
  ui.canRegion = &can;
  can.Fond = &f.Cadres(regions, "Fond");
  can.Titre = &f.Texte(regions, "TitreOuEtesVous", "", V::kTitre);
  // One text object with two refs: a change made through either shows in both.
  ui.TitreOuEtesVous = can.Titre;
  can.ScrollRegion = &f.Liste(regions, "ScrollRegion", &can.ContentRegion);
  engine::VerticalLayoutGroup& rangs = can.ContentRegion->AddComponent<engine::VerticalLayoutGroup>();
  rangs.SetChildControlSize(true, false);
  rangs.SetChildForceExpand(true, false);
  rangs.SetChildAlignment(engine::TextAnchor::UpperCenter);
  // A region's index is its place in the list and also the number given to SetRegion. It is
  // captured by value, so each button keeps its own: "Region2" calls SetRegion(2).
  for (int k = 0; k < CanRegion::kRegions; ++k) {
    SceneObject& rang = f.Plaque(*can.ContentRegion, "Region" + std::to_string(k), {0.2f, 0.3f, 0.45f, 0.9f});
    f.Texte(rang, "Text");
    rang.GetComponent<engine::Button>()->onClick().AddListener([lui, k] {
      if (lui) lui->SetRegion(k);
    });
  }

  // The yellow card.
  ui.ImageCarton = &f.Image(canvas, "ImageCarton", art.carton);
  ui.TitreCarton = &f.Texte(canvas, "TitreCarton", V::kTitreCarton, {1, 0.85f, 0.1f, 1});
  ui.TimerCarton = &f.Texte(canvas, "TimerCarton", V::kTimerCarton);
  ui.ExpliCarton = &f.Texte(canvas, "ExpliCarton", V::kExpliCarton);

  // The seat dialog.
  ui.NouveauJoueurs = &f.Calque(canvas, "NouveauJoueurs");
  SceneNouveauJoueurs::Build(f, *ui.NouveauJoueurs, ui, ml);

  ui.ButRetour = &f.Bouton(canvas, "ButRetour", V::kRouge);
  ui.ButRetour->GetComponent<engine::Button>()->onClick().AddListener([lui] {
    if (lui) lui->OnClick_Retour();
  });
  // The buttons the screen controller answers itself.
  auto lie = [lui](const Mui::Widget& bouton, void (Mui::*handler)()) {
    // A missing widget, or one without a Button, is left unbound without a message. The handler is
    // a member pointer taking no argument, so one helper serves all the plain clicks.
    if (auto* b = bouton ? bouton->GetComponent<engine::Button>() : nullptr)
      b->onClick().AddListener([lui, handler] {
        if (lui) (lui.get()->*handler)();
      });
  };
  lie(ui.ButServer, &Mui::OnClick_BoutonCreer);
  lie(ui.ButJoin, &Mui::OnClick_BoutonJoin);
  lie(ui.BoutonCreerDepart, &Mui::OnClick_DepartCreer);
  lie(ui.BoutonRandomDepart, &Mui::OnClick_DepartRandom);
  lie(ui.BoutonFavoris, &Mui::On_Click_Favoris);
  lie(ui.BoutonInfosFavoris, &Mui::On_Click_FavorisInfos);
  lie(ui.BoutonFiltrer, &Mui::OnClick_filter);
  lie(ui.BoutonRefresh, &Mui::OnClick_Refresh);
  lie(ui.ButOuiDecon, &Mui::OnClick_DeconOui);
  lie(ui.ButNonDecon, &Mui::OnClick_DeconNon);
  lie(ui.ButInfos, &Mui::RetourInfos);
  lie(ui.BoutonSonsClient, &Mui::RetourBoutonSonClient);
  // Child 1 is the "Ok" of the nickname entry.
  lie(Mui::Widget(&ui.UiNewNom->transform().GetChild(1)->object()), &Mui::ValideNewName);

  // The match options of both panels and the filter panel.
  auto fleche = [lui](engine::SceneObject* bouton, void (Mui::*handler)(bool), bool plus) {
    // Same as above, for handlers that take a direction; plus is fixed when the arrow is bound.
    if (auto* b = bouton ? bouton->GetComponent<engine::Button>() : nullptr)
      b->onClick().AddListener([lui, handler, plus] {
        if (lui) (lui.get()->*handler)(plus);
      });
  };
  // The right arrows pass true and the left ones false, on the create panel and on the offline
  // panel alike.
  fleche(ui.flmode_droite.get(), &Mui::OnClick_ChangeMode, true);
  fleche(ui.flmode_Gauche.get(), &Mui::OnClick_ChangeMode, false);
  fleche(ui.fldecor_droite.get(), &Mui::OnClick_ChangeDecor, true);
  fleche(ui.fldecor_gauche.get(), &Mui::OnClick_ChangeDecor, false);
  // Places 9 and 10 are the left and right format arrows, 11 and 12 the right and left court
  // arrows, hence false, true, true, false.
  fleche(Enfant(&hl, 9), &Mui::OnClick_ChangeMode, false);
  fleche(Enfant(&hl, 10), &Mui::OnClick_ChangeMode, true);
  fleche(Enfant(&hl, 11), &Mui::OnClick_ChangeDecor, true);
  fleche(Enfant(&hl, 12), &Mui::OnClick_ChangeDecor, false);
  // Both gravel sliders, the create panel's and the offline one's, share one handler, which is not
  // given the new value. Neither pointer is tested, so child 6 must stay the slider.
  for (engine::SceneObject* curseur : {ui.SliderGrav.get(), Enfant(&hl, 6)})
    curseur->GetComponent<engine::Slider>()->onValueChanged().AddListener([lui](float) {
      if (lui) lui->RetourGraviers(true);
    });
  // Fires when editing ends, not at each key. The text is not passed on.
  ui.InputNom->GetComponent<engine::InputField>()->onEndEdit().AddListener([lui](const std::string&) {
    if (lui) lui->RetourInputNom();
  });
  // Child 2 is the level slider, and child 4, bound next, the victories one. Unlike the gravel
  // sliders, these pass their value on.
  Enfant(&filtre, 2)->GetComponent<engine::Slider>()->onValueChanged().AddListener([lui](float v) {
    if (lui) lui->OnChange_Niv(v);
  });
  Enfant(&filtre, 4)->GetComponent<engine::Slider>()->onValueChanged().AddListener([lui](float v) {
    if (lui) lui->OnChange_NivMj(v);
  });
  // Boxes 9 to 12 are "Check0" to "Check3", so the order of these four lines ties each format to
  // its box.
  lie(Mui::Widget(Enfant(&filtre, 9)), &Mui::FiltreDuel);
  lie(Mui::Widget(Enfant(&filtre, 10)), &Mui::FiltreDuelX6);
  lie(Mui::Widget(Enfant(&filtre, 11)), &Mui::FiltreDoublette);
  lie(Mui::Widget(Enfant(&filtre, 12)), &Mui::FiltreTriplette);
  ui.FondMessage = &f.Cadres(canvas, "FondMessage");
  ui.TextMessage = &f.Texte(canvas, "TextMessage");

  // The progress overlays over everything: frames, two spinners, a text.
  auto overlay = [&](const char* nomOverlay) -> SceneObject& {
    SceneObject& o = f.Calque(canvas, nomOverlay);
    f.TroisCadres(o, "Fond", art.fond, {1, 1, 1, 0.97f});
    for (int k = 0; k < 2; ++k) {
      SceneObject& spin = f.Image(o, "Spinner" + std::to_string(k + 1), art.spinner);
      TournePatienter& tourne = spin.AddComponent<TournePatienter>();
      // Opposite signs and different tps values keep the two spinners from turning together; the
      // second is also drawn fainter, at 0.45 opacity.
      tourne.angle = k == 0 ? -30 : 20;
      tourne.tps = k == 0 ? 0.08f : 0.12f;
      if (k == 1) spin.GetComponent<engine::UiImage>()->SetColor({1, 1, 1, 0.45f});
    }
    f.Texte(o, "Text", "", V::kTitre);
    // Hidden until something needs it: a click on a room row, for one, activates CanJoin before
    // the join is sent.
    o.SetActive(false);
    return o;
  };
  ui.CanCreer = &overlay("CanCreer");
  // The room creation was made long before its overlay, so the link is completed here.
  creation.canCreer = ui.CanCreer;
  ui.CanJoin = &overlay("CanJoin");
  ui.CanLancement = &overlay("CanLancement");
}

}  // namespace game
