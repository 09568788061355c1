/*
 * Drives a text browser through its own methods, its dropdown, the keyboard and its on-screen
 * buttons, and checks that the table, row, texts, row field and caption agree after a move. Most
 * checks use small hand-written tables on a bare canvas, where the expected text of a row is
 * known; the last two read the embedded tables and the drawn scene. The fixture builds the widgets
 * first and then hands them to the browser, which fills them as it moves.
 */
#include "app/text_browser.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/text_browser_scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "scene_shot.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace app {
namespace {

using engine::Text;

constexpr const char* kThree =
    "index\tfr\ten\tth\tes\n"
    "0\tun\tone\tหนึ่ง\tuno\n"
    "1\tdeux\ttwo\tสอง\tdos\n"
    "2\ttrois\tthree\tสาม\ttres\n";
constexpr const char* kOne = "index\tfr\ten\tth\tes\n0\tseul\talone\tเดียว\tsolo\n";
constexpr const char* kEmpty = "index\tfr\ten\tth\tes\n";

// The tables have three, one and no rows, so that moving, having nowhere to move and having
// nothing to show are all covered. Each parse result is dereferenced unchecked, so the texts above
// must stay well formed.
std::vector<TextBrowser::Table> SmallTables() {
  std::vector<TextBrowser::Table> tables;
  tables.push_back({"trois", *game::TextTable::Parse("trois", kThree)});
  tables.push_back({"une", *game::TextTable::Parse("une", kOne)});
  tables.push_back({"vide", *game::TextTable::Parse("vide", kEmpty)});
  return tables;
}

// A browser over the small tables, with its widgets, and keys from a script.
class TextBrowserTest : public ::testing::Test {
 protected:
  testing_support::TestEngine t;
  // Shared with the input system, so frames pushed after SetUp still reach it.
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  engine::UiBuilder build;
  TextBrowser::View view;
  TextBrowser* browser = nullptr;

  void SetUp() override {
    engine::InputOptions options;
    // Keys come from the script alone, whatever is held on the machine running the test.
    options.readDevices = false;
    t->AddSystem<engine::Input>(options).SetScript(script);
    t->AddSystem<engine::UiSystem>();
    engine::SceneObject& canvas = engine::UiBuilder::Canvas(t.engine());
    // The labels share one name, so they are reached through the view, in the order of the
    // language constants that Cell takes.
    for (auto& cell : view.cells) cell = &build.Label(canvas, "Texte", "", {200, 100});
    view.caption = &build.Label(canvas, "Legende", "", {200, 40});
    view.rowField = &build.MakeInputField(canvas, "NumeroLigne", "", {100, 40});
    view.tables = &build.MakeDropdown(canvas, "DropTables", {}, {200, 40});
    browser = &canvas.AddComponent<TextBrowser>();
    // Opened last, since the view must already point at its widgets.
    browser->Open(SmallTables(), view);
  }
  const std::string& Cell(int language) { return view.cells[language]->text(); }
  // Plays one frame in which exactly these keys are held. An empty list is a release, needed
  // before the same key can count as a new press.
  void Keys(std::vector<int> keys) {
    engine::InputFrame f;
    f.keys = std::move(keys);
    script->Push(f);
    t.Step();
  }
};

TEST_F(TextBrowserTest, RowsAndTablesStayInRangeAndNothingIsReadPastThem) {
  testing_support::LogCapture log;
  struct Case {
    const char* what;
    void (*act)(TextBrowser&);
    int table, row;
    const char* french;
  };
  // The cases run in order on one browser, each starting where the one before left it: "next" goes
  // from row 0 to 1, then a step of 5 would reach 6 and stops at 2. Inserting or moving a case
  // changes what the later ones expect.
  const Case cases[] = {
      {"opens on the first row", [](TextBrowser&) {}, 0, 0, "un"},
      {"previous on the first row stays", [](TextBrowser& b) { b.Step(-1); }, 0, 0, "un"},
      {"next", [](TextBrowser& b) { b.Step(1); }, 0, 1, "deux"},
      {"next past the last row stays on it", [](TextBrowser& b) { b.Step(5); }, 0, 2, "trois"},
      {"far before the first row", [](TextBrowser& b) { b.ShowRow(-40); }, 0, 0, "un"},
      {"another table starts at its first row", [](TextBrowser& b) { b.ShowTable(1); }, 1, 0, "seul"},
      {"a one-row table does not step", [](TextBrowser& b) { b.Step(1); }, 1, 0, "seul"},
      {"an empty table shows nothing", [](TextBrowser& b) { b.ShowTable(2); }, 2, 0, ""},
      {"and does not step", [](TextBrowser& b) { b.Step(1); b.Step(-1); }, 2, 0, ""},
      {"a table past the list is the last", [](TextBrowser& b) { b.ShowTable(9); }, 2, 0, ""},
      {"a table before the list is the first", [](TextBrowser& b) { b.ShowTable(-1); }, 0, 0, "un"},
      {"a typed row", [](TextBrowser& b) { b.ShowTypedRow("2"); }, 0, 2, "trois"},
      {"a typed row past the end", [](TextBrowser& b) { b.ShowTypedRow("9999999999999"); }, 0, 2, "trois"},
      {"a typed negative row", [](TextBrowser& b) { b.ShowTypedRow("-3"); }, 0, 0, "un"},
      {"typed words are ignored", [](TextBrowser& b) { b.ShowTypedRow("1x"); }, 0, 0, "un"},
      {"nothing typed is ignored", [](TextBrowser& b) { b.ShowTypedRow(""); }, 0, 0, "un"},
  };
  for (const Case& c : cases) {
    c.act(*browser);
    EXPECT_EQ(browser->tableIndex(), c.table) << c.what;
    EXPECT_EQ(browser->row(), c.row) << c.what;
    EXPECT_EQ(Cell(game::TextTable::kFrench), c.french) << c.what;
    // The field is rewritten with the row really shown: after 9999999999999 is typed it reads 2,
    // and it reads 0 even for the empty table.
    EXPECT_EQ(view.rowField->text(), std::to_string(c.row)) << c.what;
    EXPECT_EQ(view.tables->value(), c.table) << c.what;
  }
  // Clamping must happen before the lookup, so a bad row read along the way would fail here even
  // if the final text were right.
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error)) << "no row outside a table was read";
}

TEST_F(TextBrowserTest, ShowsTheFourLanguagesAndWhereItIs) {
  browser->ShowRow(1);
  EXPECT_EQ(Cell(game::TextTable::kFrench), "deux");
  EXPECT_EQ(Cell(game::TextTable::kEnglish), "two");
  EXPECT_EQ(Cell(game::TextTable::kThai), "สอง");
  EXPECT_EQ(Cell(game::TextTable::kSpanish), "dos");
  // The caption gives the table's name, the current row and the first and last rows, counted from
  // 0.
  EXPECT_EQ(view.caption->text(), "trois : ligne 1 (0 à 2)");
  ASSERT_EQ(view.tables->options().size(), 3u);
  EXPECT_EQ(view.tables->options()[1].text, "une");
}

TEST_F(TextBrowserTest, TheDropdownAndTheArrowKeysMoveIt) {
  browser->ShowRow(2);
  // Row 2 does not exist in the one-row table, so keeping the old row would point past its end.
  view.tables->SetValue(1);
  EXPECT_EQ(browser->tableIndex(), 1);
  EXPECT_EQ(browser->row(), 0) << "a new table opens on a row it has";
  EXPECT_EQ(Cell(game::TextTable::kEnglish), "alone");

  // Back to row 0 of the three-row table, so that the presses below count from a known place.
  browser->ShowTable(0);
  Keys({SDLK_RIGHT});
  EXPECT_EQ(browser->row(), 1);
  Keys({SDLK_RIGHT});  // still held: one step per press
  EXPECT_EQ(browser->row(), 1);
  Keys({});
  Keys({SDLK_RIGHT});
  EXPECT_EQ(browser->row(), 2);
  Keys({});
  // A third press, on the last row, neither wraps round nor runs past it.
  Keys({SDLK_RIGHT});
  EXPECT_EQ(browser->row(), 2);
  Keys({});
  Keys({SDLK_LEFT});
  EXPECT_EQ(browser->row(), 1);
}

TEST(TextBrowserTablesTest, TheSevenTablesAreThereMenuFirst) {
  const std::vector<TextBrowser::Table> tables = TextBrowser::EmbeddedTables();
  ASSERT_EQ(tables.size(), 7u);
  EXPECT_EQ(tables[0].name, "menu");
  for (const TextBrowser::Table& table : tables) EXPECT_GT(table.texts.size(), 0) << table.name;
  // rfind from position 0 is a "starts with" test; the rest of the page is free to change.
  EXPECT_EQ(tables[0].texts.Text(kTextBrowserStartRow, game::TextTable::kFrench).rfind("Ce jeu se pratique", 0), 0u)
      << "the scene opens on the first rules page";
}

TEST(TextBrowserSceneTest, DrawsTheRulesPageInFourSeparateWrappedColumns) {
  SceneShot scene(960, 540);
  ASSERT_TRUE(scene.ok());
  testing_support::TestEngine& test = scene.test();
  auto& ui = test->AddSystem<engine::UiSystem>();
  RegisterTextBrowserScene(test.engine());
  const engine::Image shot = scene.Take(kTextBrowserScene);
  ASSERT_EQ(shot.width, 960);

  std::vector<Text*> cells;
  // Kept in the order of the language constants, because the Thai cell is picked by its constant
  // below.
  for (const char* column : {"ColonneFrançais", "ColonneEnglish", "Colonneไทย", "ColonneEspañol"}) {
    engine::SceneObject* o = test->Find(column);
    ASSERT_NE(o, nullptr) << column;
    cells.push_back(o->transform().GetChild(1)->object().GetComponent<Text>());  // under the language's name
    ASSERT_NE(cells.back(), nullptr) << column;
  }
  const engine::Rect screen{0, 0, 960, 540};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const engine::Rect r = cells[i]->rectTransform().worldRect();
    // A rectangle equals its intersection with the screen only when it lies wholly inside.
    EXPECT_EQ(screen.Intersect(r), r) << "column " << i << " is on the screen";
    EXPECT_GT(SceneShot::InkPixels(shot, r), 2000) << "column " << i << " is drawn";
    if (i > 0) {
      const engine::Rect left = cells[i - 1]->rectTransform().worldRect();
      // Columns may touch, but the right edge of one may not pass the left edge of the next.
      EXPECT_LE(left.x + left.width, r.x) << "columns " << i - 1 << " and " << i << " do not overlap";
    }
    const engine::Rect block = cells[i]->blockRect();
    EXPECT_LE(block.width, r.width + 1) << "column " << i << " is wrapped to its width";
    EXPECT_LE(block.height, r.height + 1) << "column " << i << " fits its height";
  }
  Text& thai = *cells[game::TextTable::kThai];
  EXPECT_EQ(thai.text().rfind("เกมนี้", 0), 0u);
  // Three paragraphs without wrapping make three lines, so a fourth proves that one was broken.
  EXPECT_GT(thai.block().lines.size(), 3u) << "the three paragraphs wrap";
  // Tiny text would also pass the box checks above, so the size has a floor.
  EXPECT_GE(thai.fontSizeUsed(), 10) << "the page is readable";

  // The buttons step the rows.
  const engine::Rect next = test->Find("Suivante")->GetComponent<engine::RectTransform>()->worldRect();
  ui.events().PointerDown(engine::EventSystem::kMouse, next.center());
  ui.events().PointerUp(engine::EventSystem::kMouse, next.center());
  // The caption is read without stepping a frame, so the click must update it at once. Row 6 is
  // one past the starting row, and the space after it keeps row 60 from matching.
  EXPECT_EQ(test->Find("Legende")->GetComponent<Text>()->text().rfind("menu : ligne 6 ", 0), 0u);
}

}  // namespace
}  // namespace app
