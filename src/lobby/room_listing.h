// One row of the join screen: a room's match name, format, gravel, its
// creator's level and points, and a badge when the room expects this player
// or holds a favourite. Its button joins the room, and the joiner's stored
// format and gravel follow the room's.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/services/realtime/protocol/messages.h"
#include "engine/ui/sprite.h"

namespace engine {
class Engine;
}

namespace game {

class RoomListing : public engine::Component {
 public:
  using Sprite = std::shared_ptr<const engine::Sprite>;
  static constexpr const char* kModele = "lobby/RoomListing";
  static void Register(engine::Engine& engine);
  // A row's height, in screen heights.
  static constexpr float kHauteur = 0.1f;

  engine::Ref<engine::SceneObject> _text, _textMode, _imageGrav, _textNiveau, _textCoupe, _imageCoupe, _textFavoris,
      _imageFondFavoris;
  // One picture per gravel setting, the lobby's own.
  std::vector<Sprite> gravs;

  const engine::realtime::RoomListEntry& RoomInfo() const { return roomInfo_; }

  void SetRoomInfo(const engine::realtime::RoomListEntry& salle, bool attendu, bool favori);
  void OnClick_Button();
  void Place();

 protected:
  // Laid out as soon as it is made: a row added during a frame is drawn
  // that frame.
  void Awake() override { Place(); }

 private:
  engine::realtime::RoomListEntry roomInfo_;
};

}  // namespace game
