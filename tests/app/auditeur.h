// A listener at a silent output: twice a frame it notes the clip of each of
// the sound manager's channels that is playing, so a test can tell which
// sounds a scene played without an audio device. It listens before the
// output's clock moves on, so that clips shorter than a frame are caught:
// at the frame's start, after the UI's clicks and before the output, and
// at its end.
#pragma once

#include <set>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "profile/sons_manageur.h"

namespace app {

class Auditeur final : public engine::EngineSystem {
 public:
  using engine::EngineSystem::EngineSystem;

  void BeginFrame() override { Note(); }
  void Render() override { Note(); }

  // Whether a clip whose name begins with `nom` played: "carreau" for any
  // of the carreau clips.
  bool Entendu(const std::string& nom) const {
    const auto i = entendus.lower_bound(nom);
    return i != entendus.end() && i->rfind(nom, 0) == 0;
  }

  // A listener and the silent output after it, added to an engine before
  // its first scene as the app adds its audio; the sounds are all made at
  // the first scene, not on a thread that a fast test would outrun.
  static Auditeur& Ecoute(engine::Engine& e) {
    Auditeur& a = e.AddSystem<Auditeur>();
    e.AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    return a;
  }

  std::set<std::string> entendus;

 private:
  void Note() {
    if (!sons_) sons_ = engine().FindComponent<game::SonsManageur>();
    if (!sons_) return;
    for (const auto* source :
         {&sons_->BruitageSource, &sons_->Bruitage2Source, &sons_->CigaleSource, &sons_->ClickSource,
          &sons_->ClingSource, &sons_->ClangSource, &sons_->PouetSource, &sons_->CommentairesSource})
      if (*source && (*source)->channel().playing() && (*source)->channel().clip())
        entendus.insert((*source)->channel().clip()->name());
  }

  engine::Ref<game::SonsManageur> sons_;
};

}  // namespace app
