/*
 * Registers the builder that makes a favourite's row under Mui::kModeleFavori. The two sprites are
 * obtained once, at registration, and each row built later reuses them. Rows start with an empty
 * name, and no click handler is attached here.
 */
#include "lobby/rang_favori.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "lobby/art_lobby.h"
#include "lobby/mui.h"

namespace game {

namespace {

struct Dessins {
  ArtLobby::Sprite point = ArtLobby::Point(), croix = ArtLobby::Croix();
};

// The order of creation fixes the child indexes: name 0, dot 1, remove button 2. Code that finds
// them by index breaks if a child is inserted or moved.
engine::SceneObject& Rang(engine::Engine& e, const Dessins& d) {
  engine::SceneObject& o = e.CreateObject("RangFavori");
  engine::RectTransform::Of(o);
  engine::Text& nom = engine::UiBuilder().Label(o, "Nom", "", {100, 40});
  nom.SetAlignment(engine::TextAnchor::MiddleLeft);
  nom.SetColor({0.97f, 0.95f, 0.9f, 1});
  engine::RectTransform::Of(nom.object()).SetPivot({0, 0.5f});
  engine::SceneObject& point = engine::UiBuilder::Rect(o, "Point", {10, 10}).object();
  engine::UiImage& dot = point.AddComponent<engine::UiImage>();
  dot.SetSprite(d.point);
  dot.SetColor({0.55f, 0.65f, 0.85f, 1});
  // The dot is only an indicator, so it must not catch the pointer.
  dot.SetRaycastTarget(false);
  engine::SceneObject& retrait = engine::UiBuilder::Rect(o, "Retrait", {40, 40}).object();
  engine::RectTransform::Of(retrait).SetPivot({1, 0.5f});
  engine::UiImage& croix = retrait.AddComponent<engine::UiImage>();
  croix.SetSprite(d.croix);
  engine::Button& b = retrait.AddComponent<engine::Button>();
  b.SetTargetGraphic(&croix);
  return o;
}

}  // namespace

void RangFavori::Register(engine::Engine& engine) {
  // The builder outlives this call, so it shares ownership of the sprites instead of referring to
  // a local.
  auto dessins = std::make_shared<Dessins>();
  engine.templates().Register(Mui::kModeleFavori,
                              [dessins](engine::Engine& e) -> engine::SceneObject& { return Rang(e, *dessins); });
}

}  // namespace game
