// A built-in court alone, seen by the court's photo camera: what a headless
// run with --court-picture draws for the level board's pictures. It is not
// one of the game's scenes; the decor comes from the run's own store.
#pragma once

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kCourtPictureScene = 105;

void RegisterCourtPictureScene(engine::Engine& engine);
// Stores what the solo court builder reads for built-in decor `decor`:
// a level of its boards, that decor as the choice, no gravel.
void SetCourtPictureDecor(engine::Engine& engine, int decor);

}  // namespace app
