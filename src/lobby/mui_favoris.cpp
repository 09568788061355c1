// The favourites screen: one row per favourite with its online dot, the
// online count and the counter, and the remove mode.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertical_layout_group.h"
#include "lobby/mui.h"
#include "lobby/test_connect.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using A = Mui::Affiche;
using engine::Log;
using engine::SceneObject;

namespace {

constexpr engine::Color kEnLigne{0.2f, 0.85f, 0.3f, 1};
// Only the figure after the slash in the counter, as in "3 / 100". SetFriendList builds a row for
// each favourite and does not stop at this number.
constexpr int kMaxFavoris = 100;

void Active(const Mui::Widget& w, bool on) {
  if (w) w->SetActive(on);
}

std::string Compte(std::size_t n) { return std::to_string(n) + " / " + std::to_string(kMaxFavoris); }

}  // namespace

// Rows are found by their tag, so every row must carry it. They are destroyed at once, which keeps
// old rows from being found beside the new ones that SetFriendList spawns next.
void Mui::EffaceFriendList() {
  for (SceneObject* rang : engine().FindAllWithTag(kTagFavori)) engine().DestroyImmediate(*rang);
}

// Rebuilds the whole list from the profile, so it can be called again at any time without doubling
// rows. Favoris and FavorisNom are read in parallel by index. In a row, child 0 is the name, child
// 1 the online dot and child 2 the remove button.
void Mui::SetFriendList() {
  EffaceFriendList();
  const engine::Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  auto* colonne = ContentFriends ? ContentFriends->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
  const float marge = std::trunc(0.01f * H);
  if (colonne) colonne->SetPadding({marge, marge, marge, marge});
  const std::size_t n = Progression::Favoris.size();
  // With no favourites the list, the online title and the remove switch give way to the message,
  // and no row is spawned. The counter then reads "0 / 100".
  if (n == 0) {
    Active(CompteurFavoris, true);
    Ecris(CompteurFavoris.get(), Compte(0));
    Active(ScollFriends, false);
    Active(TitrePasDAmis, true);
    Ecris(TitrePasDAmis.get(), Traductions::Texte(95));
    Active(TitreFavConnect, false);
    Ecris(TitreFavConnect.get(), Traductions::Texte(91) + "0");
    Active(ButFavConnect, false);
    return;
  }
  for (const Widget* w : {&ScollFriends, &TitreFavConnect, &ButFavConnect}) Active(*w, true);
  Active(TitrePasDAmis, false);
  const float w = ScollFriends ? engine::RectTransform::Of(*ScollFriends).sizeDelta().x : W;
  const float h = 0.08f * H;
  const int cap = Cap(ecran, kCapA);
  int enLigne = 0;
  for (std::size_t i = 0; i < n; ++i) {
    SceneObject* rang = ContentFriends ? engine().Spawn(kModeleFavori, ContentFriends.get()) : nullptr;
    if (!rang) {
      Log::Error("SetFriendList: no row template ", kModeleFavori);
      break;
    }
    // EffaceFriendList and SwitchRemoveFriends find rows by this tag alone; an untagged row would
    // stay on screen after a rebuild.
    rang->SetTag(kTagFavori);
    engine::RectTransform::Of(*rang).SetSizeDelta({w, h});
    // A favourite without a name still gets its row, with an empty text, so that a short name list
    // does not hide the favourites after it.
    const std::string nom = i < Progression::FavorisNom.size() ? Progression::FavorisNom[i] : std::string();
    if (i >= Progression::FavorisNom.size()) Log::Error("SetFriendList: no name for favourite ", i);
    SceneObject* texte = Enfant(rang, 0);
    // Positions run from the row's middle. With H 1000 and a row 400 wide, the name sits at 40 -
    // 200 = -160 and the dot at 200 - 40 = 160, the same inset on both sides.
    game::Place(texte, {0.6f * w, h - 0.3f}, {0.04f * H - w / 2, 0});
    Ecris(texte, nom);
    Police(texte, cap, true);
    Log::Info("instantiate ", nom);
    SceneObject* point = Enfant(rang, 1);
    game::Place(point, {0.2f * h, 0.2f * h}, {w / 2 - 0.04f * H, 0});
    SceneObject* retrait = Enfant(rang, 2);
    game::Place(retrait, {0.8f * h, 0.8f * h}, {w / 2 - 0.02f * H, 0});
    if (retrait) retrait->SetActive(false);
    const std::string& id = Progression::Favoris[i];
    // Without tc the iterator is only a placeholder; the next test looks at tc first, so the
    // placeholder is not compared with anything.
    const auto etat = tc ? tc->FriendsState.find(id) : decltype(tc->FriendsState)::const_iterator{};
    if (!tc || etat == tc->FriendsState.end()) {
      Log::Warning("GROS BUG FRIENDS");
      continue;
    }
    if (etat->second) ++enLigne;
    if (auto* image = point ? point->GetComponent<engine::UiImage>() : nullptr)
      image->SetColor(etat->second ? kEnLigne : CouleurOffline);
    if (auto* bouton = retrait ? retrait->GetComponent<engine::Button>() : nullptr) {
      // The listener outlives this loop, so it keeps its own copy of the id instead of a reference
      // into Favoris, which changes on a removal. The Ref lets ClicRemoveFriend test whether the
      // row still exists.
      const engine::Ref<SceneObject> ceRang = rang;
      bouton->onClick().AddListener([this, id, ceRang] { ClicRemoveFriend(id, ceRang); });
    }
  }
  // The content is made as tall as its rows plus the top and bottom margins. With H 1000 and 20
  // favourites that is 80 * 20 + 2 * 10 = 1620.
  if (auto* contenu = ContentFriends ? &engine::RectTransform::Of(*ContentFriends) : nullptr)
    contenu->SetSizeDelta({contenu->sizeDelta().x, h * static_cast<float>(n) + 2 * marge});
  Ecris(TitreFavConnect.get(), Traductions::Texte(91) + std::to_string(enLigne));
  Ecris(CompteurFavoris.get(), Compte(n));
}

void Mui::RefreshfriendList() {
  Clic();
  if (tc) tc->TrouveFavoris();
}

void Mui::SwitchRemoveFriends() {
  ModiFriends = !ModiFriends;
  const std::vector<SceneObject*> rangs = engine().FindAllWithTag(kTagFavori);
  if (rangs.empty()) return;
  for (SceneObject* rang : rangs) {
    // The dot and the remove button sit at the same end of the row, so exactly one of them is
    // active at a time.
    if (SceneObject* point = Enfant(rang, 1)) point->SetActive(!ModiFriends);
    if (SceneObject* retrait = Enfant(rang, 2)) retrait->SetActive(ModiFriends);
  }
  Ecris(ButFavConnect.get(), Traductions::Texte(ModiFriends ? 3 : 94));
}

// Remove buttons are active only in remove mode, so the closing SwitchRemoveFriends turns that
// mode off: each removal needs the mode to be switched on again. The id is last read before the
// row is destroyed, because the string belongs to the listener on that row's button.
void Mui::ClicRemoveFriend(const std::string& id, engine::Ref<SceneObject> rang) {
  Log::Warning("ClicRemoveFriend ", id);
  Progression::RemoveFavoris(id);
  if (rang) engine().DestroyImmediate(*rang);
  StartRoutine(AttendsRetraitFavori());
  SwitchRemoveFriends();
}

// Waits until the number of favourites differs from the one at the start, the player leaves the
// screen, or three seconds pass. Started at 12.0, it gives up at 15.0.
engine::Routine Mui::AttendsRetraitFavori() {
  const std::size_t compte = Progression::Favoris.size();
  const float fin = engine().time().timeSinceLevelLoad + 3;
  co_await engine::Until([this, compte, fin] {
    return Affichage != A::Favoris || engine().time().timeSinceLevelLoad >= fin ||
           Progression::Favoris.size() != compte;
  });
  Log::Warning("RemovedFriend from list, count ", Progression::Favoris.size());
  // Leaving the screen drops the rebuild. After a timeout the list is still loaded and rebuilt, so
  // the rows match the profile whether or not the count moved.
  if (Affichage != A::Favoris) co_return;
  Progression::LoadFriendsList();
  co_await engine::EndOfFrame();
  SetFriendList();
}

}  // namespace game
