// AfficheMessage: the favourites panel inside the pause menu, a button per
// other player of the room that adds him to the profile's favourites or
// removes him. Offline or alone in the room it says there is nobody.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_cloner.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertical_layout_group.h"
#include "multiplayer_play/affiche_message.h"
#include "play/widgets.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

// Children of the pause menu that stay visible behind the open favourites panel.
constexpr int kFond = 0, kCadre = 11;

void Active(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Favourites are matched by user id, so two players with the same nickname stay distinct.
bool EstFavori(const std::string& id) {
  return std::find(Progression::Favoris.begin(), Progression::Favoris.end(), id) != Progression::Favoris.end();
}

}  // namespace

void AfficheMessage::RetourFavoris() {
  SceneObject* panneau = W(UiFavoris);
  if (!panneau) return;
  const bool ouvre = !panneau->activeSelf();
  // Opening hides the pause children except these two; closing shows all of them again, whatever
  // their state was before.
  for (int i = 0; i < kEnfantsPause; ++i) Active(DeLaPause(i), !ouvre || i == kFond || i == kCadre);
  panneau->SetActive(ouvre);
  // Rebuilt at each opening, so the list follows the players now in the room.
  if (ouvre) MakeFriendList();
}

void AfficheMessage::MakeFriendList() {
  Log::Info("-----------Make FriendList----------");
  // Out of the list at once: the rebuilt one is laid out this frame.
  for (SceneObject* o : engine().FindAllWithTag(kTagFavori)) {
    o->SetActive(false);
    engine().Destroy(*o);
  }
  const engine::Vec2 ecran = engine().screen().size();
  const float H = ecran.y;
  // Font size from the mean of the screen's width and height: 1920 by 1200 gives 1560 * 0.04 =
  // 62.4, cut to 62.
  const int f = static_cast<int>((H + ecran.x) / 2 * 0.04f);
  if (!Progression::Favoris.empty())
    if (auto* colonne = ContentFriend ? ContentFriend->GetComponent<engine::VerticalLayoutGroup>() : nullptr) {
      const auto m = static_cast<float>(static_cast<int>(0.01f * H));
      colonne->SetPadding({m, m, m, m});
    }
  const auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  // The old buttons are already gone at this point, so this exit leaves just the text. A room of
  // one holds no one else to list.
  if (!salle || salle->players.size() < 2 || !ButFriends || !ContentFriend) {
    Active(TitrePasDamis.get(), true);
    return;
  }
  for (const auto& [acteur, joueur] : salle->players) {
    if (joueur.isLocal || acteur == client->LocalActor()) continue;
    // Without a published id there is nothing to keep him by.
    if (joueur.userId.empty()) {
      Log::Warning("Favoris: ", joueur.nickname, " sans identifiant, passe");
      continue;
    }
    SceneObject& bouton = engine::UiCloner::Clone(*ButFriends, ContentFriend.get());
    // The next rebuild finds its buttons by this tag; an untagged clone would stay and show up
    // twice.
    bouton.SetTag(kTagFavori);
    bouton.SetActive(true);
    engine::RectTransform& rect = engine::RectTransform::Of(bouton);
    rect.SetSizeDelta({rect.sizeDelta().x, 0.07f * H});
    // Decided once per button and used for both the icon and the click, so the action matches what
    // is drawn until the next rebuild.
    const bool add = !EstFavori(joueur.userId);
    SceneObject* label = Enfant(&bouton, 0);
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->SetText(joueur.nickname);
    Police(label, f, true);
    game::Place(label, {0.18f * H, 0.07f * H}, {-0.13f * H, 0});
    SceneObject* icone = Enfant(&bouton, 1);
    game::Place(icone, {0.06f * H, 0.06f * H}, {0.13f * H, 0});
    if (auto* image = icone ? icone->GetComponent<engine::UiImage>() : nullptr)
      image->SetSprite(add ? AddFriend : RemoveFriend);
    // The listener outlives this loop, so it holds copies of the id and name instead of references
    // into the room's player map. The panel is held through a Ref that is tested at the click.
    if (auto* b = bouton.GetComponent<engine::Button>())
      b->onClick().AddListener(
          [a = engine::Ref<AfficheMessage>(this), id = joueur.userId, nom = joueur.nickname, add] {
            if (a) a->RetourBoutonFrienList(id, nom, add);
          });
  }
  Active(TitrePasDamis.get(), false);
}

// Changes the profile's favourites and then has the list rebuilt, which is how the clicked
// button's icon switches between add and remove.
void AfficheMessage::RetourBoutonFrienList(const std::string& id, const std::string& nom, bool add) {
  Log::Info("RetourBoutonFrienList, nom ", nom, " ajoute ", add ? "True" : "False");
  if (add)
    Progression::AddFavoris(nom, id);
  else
    Progression::RemoveFavoris(id);
  // This call comes from the click listener of a button that the rebuild destroys, so the rebuild
  // waits for the end of the frame, after the listener has returned.
  StartRoutine(WaitEnd());
}

engine::Routine AfficheMessage::WaitEnd() {
  co_await engine::EndOfFrame();
  MakeFriendList();
}

}  // namespace game
