// The court viewer on each mode, on decors 0 and 3 and on a custom decor,
// written beside the test executable as "terrains_<mode>_<court>.png" at
// 1280 x 720 to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "app/court_viewer_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "scene_shot.h"
#include "support/temp_dir.h"

namespace app {
namespace {

// Indexed by the mode number given to the viewer, so the order matters: each name must also begin
// the caption of its mode.
const char* const kModes[] = {"solo", "tutorial", "training", "multiplayer"};

class CourtViewer : public testing::TestWithParam<int> {};

TEST_P(CourtViewer, EachModesCourtsArePicturedWithTheirLight) {
  const int mode = GetParam();
  struct Court {
    const char* nom;
    int decor, custom;
  };
  // A custom of -1 leaves the built-in decor; zero or more asks for a custom court.
  const Court courts[] = {{"decor0", 0, -1}, {"decor3", 3, -1}, {"perso", 0, 5}};
  SceneShot shot(1280, 720);
  ASSERT_TRUE(shot.ok());
  testing_support::TempDir dir;
  engine::Engine& e = shot.test().engine();
  e.AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  RegisterCourtViewerScene(e);
  for (const Court& c : courts) {
    const std::string nom = std::string("terrains_") + kModes[mode] + "_" + c.nom;
    SCOPED_TRACE(nom);
    SetCourtViewerChoice(e, {mode, c.decor, 30, 3, c.custom});
    e.LoadSceneNow(kCourtViewerScene);
    shot.test().Step(3);
    const std::string caption = CourtViewerCaption(e);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(caption.rfind(kModes[mode], 0), 0u) << caption;
    EXPECT_NE(caption.find("sun "), std::string::npos) << caption;
    EXPECT_NE(caption.find("ambient "), std::string::npos) << caption;
    // Mode 1 is the tutorial: there "perso" (custom 5) must give no FondCustom, while in mode 0 it
    // must.
    const bool perso = c.custom >= 0 && mode != 1;
    EXPECT_EQ(e.Find("FondCustom") != nullptr, perso) << "the custom court in every mode but the tutorial";
    EXPECT_TRUE(engine::PngFile::Write(nom + ".png", shot.renderer().RenderAndCapture(false)));
  }
  // These statics outlive the engine, so a later test in the same process would start from the
  // last court's values.
  game::Progression::Decor = 0;
  game::Progression::Grav = 0;
}

// The range excludes its end: modes 0 to 3, one for each entry of kModes.
INSTANTIATE_TEST_SUITE_P(Modes, CourtViewer, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& mode) { return std::string(kModes[mode.param]); });

}  // namespace
}  // namespace app
