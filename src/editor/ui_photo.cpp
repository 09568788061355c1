/*
 * Runs the editor's screen as a state machine around `afficheMessage`. Buttons, the tab strip and
 * the end of the help video choose a state, and `Afficheur` then clears the panel, draws that
 * state and centres its tab. The background and ground choices go to the record through `dm`,
 * while `ct` and `cap` handle the preview and the camera. Hiding the menu is separate from the
 * states: `HideMenu` picks the direction and `tweenLevel` holds how far the strip has gone.
 */
#include "editor/ui_photo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "editor/pipette.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/texture.h"
#include "engine/services/video_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "field/capture.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/photo_decor.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::Vec2;
using Etat = EcranEditeur::AfficheMessage;

namespace {
constexpr const char* kApercu = "/apercu.png";
constexpr float kPasTabs = 0.16f;   // fraction of H between two tabs' centres
constexpr float kTweenMenu = 0.3f;  // seconds
}  // namespace

float UIPhoto::Step(int i, float w, float h) { return (0.09f * h - 0.5f * w) - static_cast<float>(i) * kPasTabs * h; }

int UIPhoto::Nearest(const std::array<float, kTabs>& steps, float x) {
  int k = 0;
  for (int i = 1; i < kTabs; ++i)
    if (std::abs(steps[static_cast<std::size_t>(i)] - x) < std::abs(steps[static_cast<std::size_t>(k)] - x)) k = i;
  return k;
}

// Both camera states share the first tab. For a state that gives -1, `Afficheur` keeps the
// previous `lastIndex`, so the strip stays on the tab it had.
int UIPhoto::Tab(Etat etat) {
  switch (etat) {
    case Etat::Capture:
    case Etat::Capture2: return 0;
    case Etat::Ajuste: return 1;
    case Etat::Terrain: return 2;
    case Etat::Bordures: return 3;
    case Etat::Lumiere: return 4;
    case Etat::Test: return 5;
    case Etat::Sauve: return 6;
    case Etat::Debut:
    case Etat::Pipette: break;
  }
  return -1;
}

void UIPhoto::Awake() {
  // The texts are set here because `Start` already draws labels that read them through
  // `Traductions::Texte`.
  if (DeviceServices* device = DeviceServices::Of(engine()))
    Traductions::SetTextes(device->store(), engine().activeScene().name);
  FindFade();
}

void UIPhoto::FindFade() {
  go_Fade = PersistentObjects::FindOrSpawn(engine(), "Fade");
  Sons = PersistentObjects::FindOrSpawn(engine(), "Sons");
}

void UIPhoto::Start() {
  ChoixClassique = false;
  Place();
  const Vec2 e = Ecran();
  // Filled before `Afficheur` runs, since it places the strip at `scrollSteps[lastIndex]`; with
  // the initial zeros the strip would go to x = 0.
  for (int i = 0; i < kTabs; ++i) scrollSteps[static_cast<std::size_t>(i)] = Step(i, e.x, e.y);
  std::error_code ec;
  // A photo file already on disk makes the photo the background, which the record marks with
  // texture -1. The `error_code` overload keeps a failing file check from throwing.
  if (!Capture::path.empty() && std::filesystem::exists(Capture::path, ec) && dm) dm->SetNewTex(-1);
  if (DecorManager::Nouveau) Log::Info("Tex sol ", DecorManager::Nouveau->texSol);
  if (vp) {
    // Once for the whole visit: every later play notifies this one listener.
    vp->loopPointReached().AddListener([this](engine::VideoPlayer& p) { CheckOver(p); });
    videoAbonne_ = true;
  }
  afficheMessage = Etat::Debut;
  Afficheur();
  LitVegetation();
}

Vec2 UIPhoto::Ecran() const { return engine().screen().size(); }

bool UIPhoto::PhotoChargeable() const { return Photo() != nullptr; }

// Without `ct` the picture is loaded from the file at each call, and `PhotoChargeable` goes
// through here too, so avoid asking for it every frame.
std::shared_ptr<engine::Texture> UIPhoto::Photo() const {
  return ct ? ct->Photo() : Capture::LoadPNG(Capture::path);
}

float UIPhoto::ContentX() const {
  return Content ? engine::RectTransform::Of(*Content).anchoredPosition().x : 0.0f;
}

void UIPhoto::SetContentX(float x) {
  if (!Content) return;
  engine::RectTransform& r = engine::RectTransform::Of(*Content);
  r.SetAnchoredPosition({x, r.anchoredPosition().y});
}

void UIPhoto::Afficheur() {
  Cache();
  AfficheEtat();
  // `lastIndex` is set before the strip moves. A `ScrollChange` that follows the move then finds
  // the same nearest tab and returns, instead of calling `Afficheur` again.
  if (const int tab = Tab(afficheMessage); tab >= 0) lastIndex = tab;
  lastScroll = scrollSteps[static_cast<std::size_t>(lastIndex)];
  SetContentX(lastScroll);
  Log::Info("Content x: ", ContentX());
  // A state drawn in the first tenth of a second after loading, such as the opening one, makes no
  // click.
  if (time().timeSinceLevelLoad > 0.1) Clic();
}

void UIPhoto::Cache() {
  Vide(true);
  Montre(Fond, false);
  Montre(BoutonRetour, false);
}

// The balls, gravels, grounds and terrains are switched off one by one because they are not
// reached through the panel's children. `imageFond` decides whether the panel's own image stays
// drawn behind the widgets; the intro turns it off.
void UIPhoto::Vide(bool imageFond) {
  if (Fond) {
    for (engine::Transform* enfant : Fond->transform().children()) enfant->object().SetActive(false);
    if (auto* image = Fond->GetComponent<engine::UiImage>()) image->SetEnabled(imageFond);
  }
  Montre(Boules, false);
  if (ct) {
    Montre(ct->GravCote, false);
    Montre(ct->GravX5, false);
    for (const Objet& o : ct->Sols) Montre(o, false);
    for (const Objet& o : ct->Terrains) Montre(o, false);
  }
}

void UIPhoto::AfficheDebut() {
  Vide(false);
  for (const Objet* o : {&IntroCommencer, &IntroVideo, &Cadre, &IntroMessage}) Montre(*o);
  const float H = Ecran().y;
  // Offering the stored decor takes both a terrain and a preview that decodes. If either is
  // lacking, the intro uses the short frame without the picture and the modify button.
  const bool stocke = DecorManager::TrouveUnTerrain(engine()) && LoadApercu(engine());
  if (!stocke) {
    game::Place(Cadre, {0.4f * H, 0.3f * H}, {0, 0});
    game::Place(IntroMessage, {0.35f * H, 0.15f * H}, {0, 0.07f * H});
    game::Place(IntroCommencer, {0.35f * H, 0.05f * H}, {0, -0.038f * H});
    game::Place(IntroVideo, {0.35f * H, 0.05f * H}, {0, -0.1f * H});
    Montre(ImageExistant, false);
    Montre(BoutonModifier, false);
  } else {
    Montre(ImageExistant);
    Montre(BoutonModifier);
    // The taller frame reaches 0.35 H above and below the centre. The modify button ends at -0.325
    // H, inside it, and the return button at -0.45 H lies below it.
    game::Place(Cadre, {0.4f * H, 0.7f * H}, {0, 0});
    game::Place(IntroMessage, {0.35f * H, 0.15f * H}, {0, 0.27f * H});
    game::Place(IntroVideo, {0.35f * H, 0.05f * H}, {0, 0.18f * H});
    game::Place(IntroCommencer, {0.35f * H, 0.05f * H}, {0, 0.12f * H});
    game::Place(ImageExistant, {0.3f * H, 0.3f * H}, {0, -0.09f * H});
    if (auto* image = ImageExistant->GetComponent<engine::RawImage>()) image->SetTexture(LoadApercu(engine()));
    game::Place(BoutonModifier, {0.35f * H, 0.05f * H}, {0, -0.3f * H});
    game::Place(Enfant(BoutonModifier, 0), {0.28f * H, 0.065f * H}, {0, 0});
    Libelle(BoutonModifier, 43);
  }
  Libelle(IntroMessage, 40);
  Libelle(IntroCommencer, 41);
  Libelle(IntroVideo, 42);
  Montre(BoutonRetour);
  game::Place(BoutonRetour, {0.35f * H, 0.05f * H}, {0, -0.45f * H});
  game::Place(Enfant(BoutonRetour, 0), {0.28f * H, 0.065f * H}, {0, 0});
  Libelle(BoutonRetour, 27);
  // `QuitteIntro` shows these three again, so the two lists must stay in step.
  Montre(FondVideo, false);
  Montre(FondPhoto, false);
  Montre(Scroll, false);
}

// Returns null when there is no device, no resolved path, no file or no decodable picture.
// `AfficheDebut` treats all of these as having no stored decor.
std::shared_ptr<engine::Texture> UIPhoto::LoadApercu(const engine::Engine& engine) {
  const DeviceServices* device = DeviceServices::Of(engine);
  const std::optional<std::filesystem::path> path = device ? device->appData().Resolve(kApercu) : std::nullopt;
  std::error_code ec;
  if (!path || !std::filesystem::exists(*path, ec)) {
    Log::Info("Pas trouvé ", path ? path->string() : std::string(kApercu));
    return nullptr;
  }
  std::shared_ptr<engine::Texture> image = PhotoDecor::Decode(*path);
  if (image) Log::Info("Apercu chargé !");
  return image;
}

void UIPhoto::QuitteIntro() {
  for (const Objet* o : {&IntroCommencer, &IntroVideo, &IntroMessage, &BoutonModifier, &ImageExistant, &BoutonRetour})
    Montre(*o, false);
  for (const Objet* o : {&Scroll, &FondPhoto, &FondVideo}) Montre(*o);
}

void UIPhoto::RetourCommence() {
  Modification = false;
  QuitteIntro();
  if (ct) ct->Lance();
}

void UIPhoto::RetourModif() {
  Modification = true;
  QuitteIntro();
  // The earlier record becomes the current one only if it was found again, and before `Afficheur`,
  // so that the states opened from here on work on it.
  if (DecorManager::RetrouveOK) {
    Log::Warning("REtrouve OK => Nouveau = Ancien");
    DecorManager::Nouveau = DecorManager::Ancien;
  }
  if (cap) cap->Lance();
  afficheMessage = Etat::Capture;
  Afficheur();
}

// The meaning of `val` depends on the state. In `Capture`, 1 takes the photo and 2 opens the
// classic chooser, but while the chooser is open any value confirms its choice. In `Capture2`, 1
// accepts the background and any other value goes back to `Capture`. Other states ignore the call.
void UIPhoto::RetourBoutonMessage(int val) {
  if (afficheMessage == Etat::Capture) {
    if (ChoixClassique) {
      RetourFondClassique();
    } else if (val == 1) {
      // Through the picture picker the pick itself makes the background the
      // photo, so a cancel leaves the record as it was.
      if (dm && !(cap && cap->ParChoix())) dm->SetNewTex(-1);
      if (ct) ct->Clic();
    } else if (val == 2) {
      AfficheChoixClassique();
    }
  } else if (afficheMessage == Etat::Capture2) {
    if (val == 1) {
      // The arrows may have changed `indexClassique` since the choice was recorded, so it is
      // written again. A photo background keeps its -1.
      if (DecorManager::Nouveau && DecorManager::Nouveau->texture != -1) DecorManager::Nouveau->texture = indexClassique;
      if (dm) dm->Preset();
      afficheMessage = Etat::Ajuste;
    } else {
      afficheMessage = Etat::Capture;
    }
    Afficheur();
  }
}

void UIPhoto::RetourFondClassique() {
  // Cleared first: left set, the next button press in `Capture` would be taken as another
  // confirmation.
  ChoixClassique = false;
  if (dm) dm->SetNewTex(indexClassique);
  afficheMessage = Etat::Capture2;
  Afficheur();
}

void UIPhoto::RetourBouton(int val) {
  // The tool states need a background to work on. If the record asks for a photo that cannot be
  // loaded, they lead back to the camera: 5 becomes 2, which is `Capture`, where it would
  // otherwise open `Bordures`.
  if (val >= 3 && DecorManager::Nouveau && DecorManager::Nouveau->texture == -1 && !PhotoChargeable()) val = 2;
  Log::Info("switch ", val);
  static constexpr Etat kEtats[] = {Etat::Capture2, Etat::Capture, Etat::Ajuste, Etat::Terrain,
                                    Etat::Bordures, Etat::Lumiere, Etat::Test,   Etat::Sauve};
  if (val == 0) {
    HideMenu = !HideMenu;
    PopMenu();
  } else if (val >= 1 && val <= 8) {
    afficheMessage = kEtats[val - 1];
    Afficheur();
  }
}

// A new state is drawn only when the nearest tab changes, and `Afficheur` then snaps the strip to
// it. On a 1080 x 1920 screen the border between the first two tabs is -520.8: at -530 the second
// is nearest, `Ajuste` opens and the strip goes to -674.4.
void UIPhoto::ScrollChange() {
  const float x = ContentX();
  lastScroll = x;
  const int k = Nearest(scrollSteps, x);
  if (k == lastIndex) return;
  lastIndex = k;
  Log::Info("scroll : ", k);
  static constexpr Etat kEtats[] = {Etat::Capture, Etat::Ajuste, Etat::Terrain, Etat::Bordures,
                                    Etat::Lumiere, Etat::Test,   Etat::Sauve};
  // The first tab stands for two states, so the choice depends on the photo and not on the table's
  // first entry.
  afficheMessage = k == 0 ? (PhotoChargeable() ? Etat::Capture2 : Etat::Capture) : kEtats[k];
  Afficheur();
}

void UIPhoto::PopMenu() {
  auto* icone = IconeSwitch ? IconeSwitch->GetComponent<engine::UiImage>() : nullptr;
  if (HideMenu) {
    if (pipette && pipette->run) return;
    if (icone) icone->SetSprite(flecheOff);
    TweenMenu(true);
  } else {
    if (icone) icone->SetSprite(flecheOn);
    TweenMenu(false);
  }
}

void UIPhoto::TweenMenu(bool up) {
  const float cible = up ? 1.0f : 0.0f;
  Log::Info("Tween menu from: ", tweenLevel, " to: ", cible);
  // Starting from the current `tweenLevel` and not from the opposite end means that a menu
  // reversed at 0.4 goes on from 0.4 without a jump.
  engine().tweens()
      .Value(object(), tweenLevel, cible, kTweenMenu, [this](float res) { myUpdate(res); })
      .SetEase(engine::Ease::Linear);
}

// `res` runs from 0, menu shown, to 1, menu hidden, while the panel fades by the same amount. With
// H = 1000 the strip's y goes from -415 to -585, that is from 85 above the bottom edge to 85 below
// it.
void UIPhoto::myUpdate(float res) {
  const float H = Ecran().y;
  tweenLevel = res;
  if (auto* groupe = Fond ? Fond->GetComponent<engine::CanvasGroup>() : nullptr) groupe->SetAlpha(1 - res);
  DecalagePop = 0.17f * H * res;
  if (Scroll) engine::RectTransform::Of(*Scroll).SetAnchoredPosition({0, 0.085f * H - 0.5f * H - DecalagePop});
}

void UIPhoto::RetourVideo() {
  if (ct) ct->AfficheVideo();
  for (const Objet* o : {&IntroCommencer, &IntroVideo, &Cadre, &IntroMessage}) Montre(*o, false);
  const Vec2 e = Ecran();
  // The screen's width less a margin, as on a phone held upright; on a
  // landscape screen that would run off the top and bottom, so the clip
  // takes the height less the same margin there.
  const float l = std::min(e.x - 0.05f * e.y, 0.95f * e.y / 1.44f);
  Montre(VideoPlay);
  // On 1920 x 1080 the width allows 1866 and the height 712.5, so the clip is 712.5 x 1026. On
  // 1080 x 1920 the width decides, with 984 x 1417.
  game::Place(VideoPlay, {l, 1.44f * l}, {0, 0});
  if (Fond) engine::RectTransform::Of(*Fond).SetAnchoredPosition({0, 0});
  Montre(VideoFin);
  game::Place(VideoFin, {0.08f * e.y, 0.08f * e.y}, {0.5f * e.x - 0.06f * e.y, 0.44f * e.y});
  vp = VideoPlay ? VideoPlay->GetComponent<engine::VideoPlayer>() : nullptr;
  if (!vp) return;
  vp->Play();
  // `Start` may already have subscribed. A second listener would run `CheckOver` twice for one
  // ending.
  if (!videoAbonne_) {
    vp->loopPointReached().AddListener([this](engine::VideoPlayer& p) { CheckOver(p); });
    videoAbonne_ = true;
  }
}

void UIPhoto::CheckOver(engine::VideoPlayer& player) {
  player.Stop();
  FinVideo();
}

void UIPhoto::RetourVideoFin() {
  if (vp) vp->Stop();
  FinVideo();
}

void UIPhoto::FinVideo() {
  // The clip's own end and the close button both arrive here. An ending reported when the player
  // is no longer on screen must not throw the user back to the intro.
  if (!VideoPlay || !VideoPlay->activeInHierarchy()) {
    Log::Error("!!!! Bug video");
    return;
  }
  afficheMessage = Etat::Debut;
  Afficheur();
}

void UIPhoto::RetourBoutonRetour() { Quitte(); }
void UIPhoto::QuitSimple() { Quitte(); }

// Leaves through the fader when there is one; otherwise the menu's scene is loaded directly, so a
// missing fader does not block the exit.
void UIPhoto::Quitte() {
  if (auto* fader = go_Fade ? go_Fade->GetComponent<Fader>() : nullptr) {
    fader->ChangeScene(kMenu);
  } else {
    engine().LoadScene(kMenu);
  }
}

void UIPhoto::Clic() {
  if (auto* s = Sons ? Sons->GetComponent<SonsManageur>() : nullptr) s->PlayClick();
}

void UIPhoto::Camera(bool on) const {
  // The permission decides only whether the camera's widget is shown; `cap` is told to play or
  // stop in either case.
  Montre(FondVideo, on && Permission());
  if (!cap) return;
  if (on)
    cap->PlayVideo();
  else
    cap->StopVideo();
}

bool UIPhoto::Permission() const { return Capture::PermissionAcceptee; }

void UIPhoto::UpdateEchelleApercu(float echelle) {
  Log::Info("echelle apercu: ", echelle);
  if (auto* image = RawTexture ? RawTexture->GetComponent<engine::RawImage>() : nullptr)
    image->SetUvRect({0, 0, echelle, echelle});
}

void UIPhoto::FlecheDroite() { Fleche(+1); }
void UIPhoto::FlecheGauche() { Fleche(-1); }

// In the `Terrain` state the arrows step through the ground textures, in the others through the
// classic backgrounds. With four entries, +1 takes 3 to 0 and -1 takes 0 to 3. An empty list
// returns before its index is used.
void UIPhoto::Fleche(int pas) {
  // Past either end the arrows go round to the other.
  auto suivant = [pas](int i, int n) { return pas > 0 ? (i + 1 >= n ? 0 : i + 1) : (i <= 0 ? n - 1 : i - 1); };
  auto* image = RawTexture ? RawTexture->GetComponent<engine::RawImage>() : nullptr;
  if (afficheMessage == Etat::Terrain) {
    const std::vector<std::shared_ptr<engine::Texture>> apercus = ApercusSols();
    if (apercus.empty()) return;
    indexTexture = suivant(indexTexture, static_cast<int>(apercus.size()));
    if (ct) ct->SetSol(indexTexture);
    if (image) image->SetTexture(apercus[static_cast<std::size_t>(indexTexture)]);
  } else {
    if (!ct || ct->Classiques.empty()) return;
    indexClassique = suivant(indexClassique, static_cast<int>(ct->Classiques.size()));
    MontreClassique();
  }
  if (dm) dm->SetTexSol(indexTexture);
  // Comes last because it replaces the whole texture rectangle, including a scale set by
  // `UpdateEchelleApercu`.
  Remplit(RawTexture);
}

void UIPhoto::Remplit(const Objet& o) {
  auto* image = o ? o->GetComponent<engine::RawImage>() : nullptr;
  if (!image) return;
  const engine::Rect rect = engine::RectTransform::Of(*o).rect();
  if (rect.height <= 0) return;
  const float r = rect.width / rect.height;
  // Crops the longer direction evenly on both sides. A 200 x 400 widget has r = 0.5 and shows the
  // middle half of the width, from 0.25 to 0.75; a 400 x 200 one shows the middle half of the
  // height. The picture's own size is not read, so the proportions hold for a square picture.
  image->SetUvRect(r < 1 ? engine::Rect{(1 - r) / 2, 0, r, 1} : engine::Rect{0, (1 - 1 / r) / 2, 1, 1 / r});
}

// An unset reference is skipped, so callers can list widgets without testing each one.
void UIPhoto::Montre(const Objet& o, bool on) const {
  if (o) o->SetActive(on);
}

// The text may sit on the object itself or, as with a button, on its first child; the object's own
// comes first. With neither, nothing is written.
void UIPhoto::Libelle(const Objet& o, int texte) const {
  if (!o) return;
  engine::Text* t = o->GetComponent<engine::Text>();
  if (!t)
    if (engine::SceneObject* e = Enfant(o, 0)) t = e->GetComponent<engine::Text>();
  if (t) t->SetText(Traductions::Texte(texte));
}

}  // namespace game
