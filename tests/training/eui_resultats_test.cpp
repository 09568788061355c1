// The score board, the results of a full series and the records, through
// the real screen: a series played from the menu with scripted throws, the
// record rule of each kind through the panels' OK buttons, and the texts
// the board and the panels show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "ecran_fixture.h"
#include "engine/ui/ui_image.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::SceneObject;
using game::Progression;

class EUIResultatsTest : public EcranFixture {
 protected:
  // The board's cells start at its child 2, so Cellule(3, 2) goes to board child 5 and takes that
  // cell's child 2, the precision text. Child 1 of a cell holds the points.
  SceneObject* Cellule(int c, int texte) { return Sous(Sous(Partie(EUI::kCompteur), 2 + c), texte); }
  // A rest point 0.07 off the circle's centre on x and z, about 0.1 away and so well inside the
  // 0.5 radius. Subtracting Cercle().y leaves exactly kBoule as the height, where a ball lies on
  // the ground.
  Vec3 Libre() { return Cercle() + Vec3{-0.07f, kBoule - Cercle().y, -0.07f}; }

  // What the panels show from the results on, OK after OK, until the menu opens.
  struct Panneau {
    std::string nom, valeur;
  };
  // Must be called with the results panel open, since its first step clicks that panel's OK
  // button, child 7. An empty list means that no record panel followed.
  std::vector<Panneau> Records() {
    std::vector<Panneau> vus;
    EXPECT_TRUE(Clique(Sous(Partie(EUI::kResultats), 7)));
    // The size limit ends the loop if a panel never closes. Two records are the most a series can
    // give, so a third entry makes the callers' comparisons fail instead of hanging the test.
    while (Visible(Partie(EUI::kRecord)) && vus.size() < 3) {
      // The texts are read before OK is clicked, because the same panel object is filled again for
      // the next record.
      vus.push_back({TexteDe(Sous(Partie(EUI::kRecord), 3)), TexteDe(Sous(Partie(EUI::kRecord), 4))});
      EXPECT_TRUE(Clique(Sous(Partie(EUI::kRecord), 5)));
    }
    return vus;
  }
};

TEST_F(EUIResultatsTest, AFullSeriesFromTheMenuFillsTheBoardAndEndsInItsResultsAndRecords) {
  Ouvre();
  ASSERT_TRUE(Clique(DuMenu(EUI::kTout)));
  // Five trials of four throws: n / 4 is the trial and n % 4 its cell, so throw 18 is the third
  // throw of the last trial.
  for (int n = 0; n < 20; ++n) {
    SCOPED_TRACE("throw " + std::to_string(n));
    const int c = n % 4;
    // Cells before c already hold this trial's earlier throws; from c on they must still be blank.
    for (int k = c; k < 4; ++k) EXPECT_EQ(TexteDe(Cellule(k, 1)), "-") << "cell " << k;
    // A hit that stays in the circle, or a throw that lands outside it.
    if (n % 2 == 0) {
      Joue(Libre(), {"sol", "Bat"});
    } else {
      // 0.8 from the centre is beyond the 0.5 radius, and the ground is the only contact, so the
      // throw earns nothing.
      Joue(Cercle() + Vec3{0, kBoule - Cercle().y, -0.8f}, {"sol"});
    }
    // By the time Joue returns from a trial's fourth throw the next trial is laid out and the
    // board blank again, so only the first three cells can be read here.
    if (c < 3) {
      // Even throws are the hits. Throws 16 and 18 have n / 4 == 4, the jack trial, where the jack
      // is not moved far enough for 5 and the hit gives 3.
      const int points = n % 2 == 0 ? (n / 4 == 4 ? 3 : 5) : 0;
      EXPECT_EQ(TexteDe(Cellule(c, 1)), std::to_string(points));
      const float pourcent = logic().resultPrecision.back();
      // A throw without points shows a plain "0 %", whatever precision the controller kept for it.
      EXPECT_EQ(TexteDe(Cellule(c, 2)), points ? EUI::Decimal(pourcent) + " %" : "0 %");
    } else if (n < 19) {
      for (int k = 0; k < 4; ++k) EXPECT_EQ(TexteDe(Cellule(k, 1)), "-") << "cleared for the next trial";
    }
  }
  ASSERT_EQ(logic().etat, Etat::Resultats);
  ASSERT_TRUE(Visible(Partie(EUI::kResultats)));
  EXPECT_FALSE(Visible(Partie(EUI::kBoutonPause)));
  EXPECT_TRUE(Visible(Partie(EUI::kCompteur))) << "the last trial's throws stay";
  const float total = ui().ScoreFin, precision = ui().PrecisionFin;
  // Trials 0 to 3 give 10 each and the last gives 6, hence the 46 expected as text in the record
  // panel below.
  EXPECT_EQ(total, 4 * (5 + 5) + 3 + 3) << "two hits a trial, the jack trial's scoring 3";
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kResultats), 5)), EUI::Decimal(total));
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kResultats), 6)), EUI::Decimal(precision) + " %");
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kResultats), 2)), "Resultats");

  // A new profile: both records, the total first; then the menu.
  ASSERT_GT(precision, 0);
  const std::vector<Panneau> vus = Records();
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].nom, "Points");
  EXPECT_EQ(vus[0].valeur, "46");
  EXPECT_EQ(vus[1].nom, "Precision");
  EXPECT_EQ(vus[1].valeur, EUI::Decimal(precision) + " %");
  EXPECT_TRUE(Visible(Partie(EUI::kMenu)));
  EXPECT_FALSE(Visible(Partie(EUI::kCompteur)));
  EXPECT_EQ(store().GetFloat("recScore"), total);
  EXPECT_EQ(store().GetFloat("recPrecision"), precision);
  // The series was a shooting one, so the pointing records must still read as unset.
  EXPECT_EQ(store().GetFloat("recScoreP"), 0);
  EXPECT_EQ(store().GetFloat("recPrecisionP"), 0);

  // They survive a restart: another engine on the same data folder reads them.
  Progression::RecordScore = Progression::RecordPrecision = 0;
  {
    // The static records were zeroed just before, so the values checked in this block can come
    // only from the files that the first engine wrote.
    testing_support::TestEngine autre;
    autre->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
    Progression::Load();
    EXPECT_EQ(Progression::RecordScore, total);
    EXPECT_EQ(Progression::RecordPrecision, precision);
  }
  // The second engine and its services end with the block above, so Progression is set back on the
  // fixture's own store.
  Progression::UseStore(&store());
}

// Strictly greater, the total first, only the records of the series' kind.
TEST_F(EUIResultatsTest, TheRecordsOfTheSeriesKindAreBeatenByAStrictlyGreaterValue) {
  struct Cas {
    const char* nom;
    bool tir;
    // Values written to the store before the screen opens.
    float recScore, recPrecision;  // of the series' kind
    float total, precision;
    // The record panels expected, in the order in which they open.
    std::vector<std::string> panneaux;
  };
  // With an equal total of 60 no "Points" panel may open, while 71.5 against 60 still opens
  // "Precision": the two records are judged separately.
  const Cas cas[] = {
      {"first series", true, 0, 0, 60, 71.5f, {"Points", "Precision"}},
      {"a better total only", true, 50, 80, 60, 71.5f, {"Points"}},
      {"an equal total and a better precision", true, 60, 60, 60, 71.5f, {"Precision"}},
      {"neither", true, 60, 71.5f, 60, 71.5f, {}},
      {"pointing, first series", false, 0, 0, 45, 12.25f, {"Points", "Precision"}},
      {"pointing, a better precision", false, 45, 12, 45, 12.25f, {"Precision"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const char* cleScore = c.tir ? "recScore" : "recScoreP";
    const char* clePrecision = c.tir ? "recPrecision" : "recPrecisionP";
    const char* autreScore = c.tir ? "recScoreP" : "recScore";
    const char* autrePrecision = c.tir ? "recPrecisionP" : "recPrecision";
    store().SetFloat(cleScore, c.recScore);
    store().SetFloat(clePrecision, c.recPrecision);
    // 7 and 8 lie below every total and precision in the table, so a comparison with the wrong
    // kind's records would overwrite them and be seen.
    store().SetFloat(autreScore, 7);
    store().SetFloat(autrePrecision, 8);
    // The store has to be filled first, because the screen reads the profile when it starts.
    Ouvre();
    if (!c.tir) {
      ASSERT_TRUE(Clique(DuMenu(EUI::kPointe)));
    }
    ASSERT_TRUE(Clique(DuMenu(EUI::kTout)));
    // The results are handed straight to the screen, which spares playing twenty throws for each
    // case.
    ui().AfficheResultats(c.total, c.precision);
    const std::vector<Panneau> vus = Records();
    std::vector<std::string> noms;
    for (const Panneau& p : vus) noms.push_back(p.nom);
    EXPECT_EQ(noms, c.panneaux);
    // First and last entry are enough because the total's panel precedes the precision's. With
    // {"Points"} alone, back() is "Points" and precision stays false.
    const bool score = !c.panneaux.empty() && c.panneaux[0] == "Points";
    const bool precision = !c.panneaux.empty() && c.panneaux.back() == "Precision";
    EXPECT_EQ(store().GetFloat(cleScore), score ? c.total : c.recScore);
    EXPECT_EQ(store().GetFloat(clePrecision), precision ? c.precision : c.recPrecision);
    EXPECT_EQ(store().GetFloat(autreScore), 7) << "the other kind's records stay";
    EXPECT_EQ(store().GetFloat(autrePrecision), 8);
    // The menu opens again, always on shooting.
    EXPECT_TRUE(Visible(Partie(EUI::kMenu)));
    EXPECT_TRUE(ELogic::Tir);
    EXPECT_EQ(Sous(DuMenu(EUI::kEpreuve1), 0)->GetComponent<engine::UiImage>()->sprite(), ui().EpreuvesTir[0]);
  }
}

TEST_F(EUIResultatsTest, AStoredRecordThatIsNotANumberReadsAsNeverSet) {
  // A quiet NaN compares false with everything, so if it were kept as the record no total could
  // ever beat it.
  store().SetFloat("recScore", std::numeric_limits<float>::quiet_NaN());
  store().SetFloat("recPrecisionP", std::numeric_limits<float>::infinity());
  // A valid value beside the two bad ones shows that each key is judged by itself.
  store().SetFloat("recPrecision", 64.5f);
  Ouvre();
  EXPECT_EQ(Progression::RecordScore, 0);
  EXPECT_EQ(Progression::RecordPrecisionPointe, 0);
  EXPECT_EQ(Progression::RecordPrecision, 64.5f);
  EXPECT_TRUE(log.Contains("stored value of \"recScore\" is not a valid float; read as absent"));
  EXPECT_TRUE(log.Contains("stored value of \"recPrecisionP\" is not a valid float; read as absent"));
  ASSERT_TRUE(Clique(DuMenu(EUI::kTout)));
  // 12 beats the 0 read in place of the NaN, while 50 stays under the stored 64.5, so one panel
  // opens.
  ui().AfficheResultats(12, 50);
  const std::vector<Panneau> vus = Records();
  ASSERT_EQ(vus.size(), 1u) << "the total beats the unreadable record, not the precision";
  EXPECT_EQ(store().GetFloat("recScore"), 12);
}

// The board's and the panels' texts, with "." even where the locale writes a comma.
TEST_F(EUIResultatsTest, TheBoardAndPanelsWriteTheirNumbersShortAndWithAPoint) {
  struct Virgule : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale takes ownership of the facet and deletes it, so there is no delete here. The
  // previous global locale is kept for the end of the test.
  const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Virgule));
  Ouvre();
  struct Cas {
    int index, score;
    float pourcent;
    const char *points, *precision;
  };
  // The last two rows differ by their points: a scoring throw keeps its negative precision, "-12.5
  // %", while one without points shows "0 %" even at -892.5.
  const Cas cas[] = {{0, 0, 40, "0", "0 %"},        {1, 1, 40, "1", "40 %"},
                     {2, 5, 87.25f, "5", "87.25 %"}, {3, 3, 80.12f, "3", "80.12 %"},
                     {0, 5, 100, "5", "100 %"},      {1, 3, -12.5f, "3", "-12.5 %"},
                     {2, 0, -892.5f, "0", "0 %"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.precision);
    ui().RegleScore(c.index, c.score, c.pourcent);
    EXPECT_EQ(TexteDe(Cellule(c.index, 1)), c.points);
    EXPECT_EQ(TexteDe(Cellule(c.index, 2)), c.precision);
  }
  // The nearest indices on either side of the valid range 0 to 3.
  for (const int hors : {-1, 4}) ui().RegleScore(hors, 5, 99);
  EXPECT_EQ(TexteDe(Cellule(0, 1)), "5") << "an index off the board changes nothing";
  ui().InitScore();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(TexteDe(Cellule(k, 2)), "-");

  // Three decimals survive here: the panels print the value they are given and do not round it to
  // hundredths.
  ui().AfficheResultats(87, 80.125f);
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kResultats), 5)), "87");
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kResultats), 6)), "80.125 %");
  ASSERT_TRUE(Clique(Sous(Partie(EUI::kResultats), 7)));
  // Nothing is stored yet, so both values beat 0 and the one panel shows first the total, then,
  // after OK, the precision.
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kRecord), 4)), "87");
  ASSERT_TRUE(Clique(Sous(Partie(EUI::kRecord), 5)));
  EXPECT_EQ(TexteDe(Sous(Partie(EUI::kRecord), 4)), "80.125 %");
  // The global locale belongs to the whole process and would otherwise carry the comma into later
  // tests.
  std::locale::global(avant);
}

}  // namespace
}  // namespace game_test
