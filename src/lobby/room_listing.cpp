/*
 * Builds a row of the join screen in code, fills it from a room's encoded name and turns a click
 * on it into a join. Register stores Construit as the template named kModele, and Construit makes
 * the widgets and hands them to the component. SetRoomInfo keeps the entry and parses its name for
 * display. OnClick_Button parses the kept name again, writes format and gravel to Progression, and
 * only then asks the client to join.
 */
#include "lobby/room_listing.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "lobby/art_sieges.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/pieces_modele.h"
#include "lobby/nom_salle.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

namespace {

using engine::Log;
using engine::SceneObject;
using P = PiecesModele;
using engine::Vec2;

constexpr engine::Color kPlaque{0.16f, 0.22f, 0.32f, 0.92f}, kTexte{0.97f, 0.95f, 0.9f, 1}, kBadge{0.93f, 0.55f, 0.2f, 1};



void Ecris(const engine::Ref<SceneObject>& o, const std::string& texte) {
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(texte);
}

// A missing widget is skipped, so Place can run on a row that has only some of its widgets.
void Pose(const engine::Ref<SceneObject>& o, Vec2 taille, Vec2 position, Vec2 pivot) {
  if (!o) return;
  engine::RectTransform::Of(*o).SetPivot(pivot);
  game::Place(o, taille, position);
}

// With no Mui, or one whose artSieges is not set yet, the row is still built, from an empty
// ArtSieges. The gravel pictures are copied into the row, so a later change to the Mui's list does
// not reach rows already made.
SceneObject& Construit(engine::Engine& e) {
  const Mui* ui = e.FindComponent<Mui>();
  const ArtSieges art = ui && ui->artSieges ? *ui->artSieges : ArtSieges{};
  SceneObject& racine = e.CreateObject(RoomListing::kModele);
  // A starting size only: Place keeps this width and replaces the height.
  engine::RectTransform::Of(racine).SetSizeDelta({100, 40});
  RoomListing& rang = racine.AddComponent<RoomListing>();
  engine::UiImage& fond = racine.AddComponent<engine::UiImage>();
  fond.SetSprite(art.plaque);
  fond.SetColor(kPlaque);
  // Slicing needs a border to cut along, so a plaque without one keeps the default image type.
  if (art.plaque && art.plaque->border.x > 0) fond.SetType(engine::UiImage::Type::Sliced);
  engine::Button& bouton = racine.AddComponent<engine::Button>();
  bouton.SetTargetGraphic(&fond);
  using A = engine::TextAnchor;
  rang._text = &P::Texte(racine, "Nom", kTexte, A::MiddleCenter);
  rang._textMode = &P::Texte(racine, "Mode", kTexte, A::UpperLeft);
  rang._imageGrav = &P::Image(racine, "Gravier", ui && !ui->gravs.empty() ? ui->gravs[0] : nullptr);
  rang._imageCoupe = &P::Image(racine, "Coupe", art.coupe);
  rang._textCoupe = &P::Texte(racine, "Points", kTexte, A::LowerRight);
  rang._textNiveau = &P::Texte(racine, "Niveau", kTexte, A::LowerRight);
  rang._imageFondFavoris = &P::Image(racine, "FondFavori", art.plaque, kBadge);
  rang._textFavoris = &P::Texte(racine, "Favori", kTexte, A::MiddleCenter);
  rang._imageFondFavoris->SetActive(false);
  rang._textFavoris->SetActive(false);
  if (ui) rang.gravs = ui->gravs;
  const engine::Ref<RoomListing> ref = &rang;
  bouton.onClick().AddListener([ref] {
    if (ref) ref->OnClick_Button();
  });
  return racine;
}

}  // namespace

void RoomListing::Register(engine::Engine& engine) { engine.templates().Register(kModele, Construit); }

// The entry is stored before its name is parsed. With an unreadable name the widgets keep their
// former content, and a click is refused because it parses the same name again.
void RoomListing::SetRoomInfo(const engine::realtime::RoomListEntry& salle, bool attendu, bool favori) {
  roomInfo_ = salle;
  const auto nom = LireNomSalle(salle.name);
  if (!nom) {
    Log::Info("====> Code invalide");
    return;
  }
  if (const std::string mode = Mui::TitreMode(nom->mode); !mode.empty()) Ecris(_textMode, mode);
  // The bound is the number of pictures held, not kGravMax, as the list may be empty. Outside it
  // the row keeps the picture it has.
  if (nom->grav >= 0 && nom->grav < static_cast<int>(gravs.size()))
    if (auto* image = _imageGrav ? _imageGrav->GetComponent<engine::UiImage>() : nullptr)
      image->SetSprite(gravs[static_cast<std::size_t>(nom->grav)]);
  Ecris(_textNiveau, Traductions::Texte(54) + " " + std::to_string(nom->niveau));
  Ecris(_textCoupe, std::to_string(nom->niveauMj));
  Ecris(_text, nom->partie);
  const bool badge = attendu || favori;
  if (_imageFondFavoris) _imageFondFavoris->SetActive(badge);
  if (_textFavoris) _textFavoris->SetActive(badge);
  // An expected player comes before a favourite: with both true the badge shows text 104, not 103.
  if (badge) Ecris(_textFavoris, Traductions::Texte(attendu ? 104 : 103));
}

void RoomListing::OnClick_Button() {
  const auto nom = LireNomSalle(roomInfo_.name);
  // A format or gravel out of range never reaches the profile.
  if (!nom || nom->mode < 0 || nom->mode > 3 || nom->grav < 0 || nom->grav > Progression::kGravMax) {
    Log::Info("==> Nom invalide");
    return;
  }
  Progression::SetMode(nom->mode);
  Progression::SetGrav(nom->grav);
  SceneObject* canvases = engine().Find("Canvases");
  Mui* ui = canvases ? canvases->GetComponent<Mui>() : nullptr;
  if (ui && ui->CanJoin) ui->CanJoin->SetActive(true);
  else Log::Info("?? pas de ceanvas !");
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  // Without a client the time stored is 0 and no join is sent, though the format and gravel are
  // already written.
  const std::int32_t maintenant = client ? client->ServerTime() : 0;
  Progression::SetTempCartonTime(maintenant);
  Log::Info("TempCartonTime => ", maintenant);
  MLobby::LastJoinedRoom = roomInfo_.name;
  if (client) client->JoinRoom(roomInfo_.name);
}

void RoomListing::Place() {
  const Vec2 ecran = engine().screen().size();
  // On a 1920x1080 screen A is 1920 - 140.4 = 1779.6 and h is 108.
  const float W = ecran.x, H = ecran.y, A = W - 0.13f * H, h = kHauteur * H;
  auto& r = engine::RectTransform::Of(object());
  r.SetSizeDelta({r.sizeDelta().x, h});
  Pose(_text, {0.9f * A, 0.3f * h}, {0, 0}, {0.5f, 0.5f});
  Pose(_textMode, {0.3f * A, 0.22f * h}, {-0.15f * A, 0.4f * h}, {1, 1});
  Pose(_imageGrav, {0.25f * A, 0.25f * A * 0.156f}, {0.45f * A, 0.4f * h}, {1, 1});
  // The cup's right edge falls at 0.45 A, level with the gravel picture's. The points end 0.01 A
  // to the left of the cup.
  Pose(_imageCoupe, {0.25f * h, 0.25f * h}, {0.45f * A - 0.25f * h, -0.4f * h}, {0, 0});
  Pose(_textCoupe, {0.5f * h, 0.22f * h}, {0.45f * A - 0.25f * h - 0.01f * A, -0.4f * h}, {1, 0});
  Pose(_textNiveau, {0.44f * A, 0.22f * h}, {-0.01f * A, -0.4f * h}, {1, 0});
  Pose(_imageFondFavoris, {0.3f * A, 0.33f * h}, {0, 0.5f * h}, {0.5f, 1});
  Pose(_textFavoris, {0.3f * A - 0.01f * H, 0.33f * h - 0.01f * H}, {0, 0.5f * h - 0.005f * H}, {0.5f, 1});
  // Sizes are cut down to whole numbers: at 1920x1080 the mean side is 1500, so 64.5 gives 64 and
  // 52.5 gives 52.
  const int grand = static_cast<int>(std::trunc((H + W) / 2 * 0.043f));
  const int petit = static_cast<int>(std::trunc((H + W) / 2 * 0.035f));
  Police(_text.get(), grand, true);
  for (const auto* t : {&_textMode, &_textNiveau, &_textCoupe, &_textFavoris}) Police(t->get(), petit, true);
}

}  // namespace game
