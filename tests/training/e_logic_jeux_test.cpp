/*
 * Checks how a set number and two gauge values become the resistance, arrow length and rebound
 * that a throw uses. Each test adds a bare ELogic component to an object in a test engine, calls
 * ParametresJeu and reads the public fields or the captured log, so no scene is loaded.
 */
#include <gtest/gtest.h>

#include "profile/progression.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "training/e_logic.h"

namespace game {
namespace {

TEST(ELogicJeux, EverySetGivesItsParameters) {
  struct Case {
    int boule;
    float jaugePointe, jaugeTir;
    float resistance, fleche, rebond;
  };
  // Sets 1 to 4 are tried with both gauges at one half; set 5 is the one tried across the gauge
  // range. Its arrow length fits 4.2 - 2.5 * jaugePointe and its rebound 0.9 + 0.1 * jaugeTir:
  // gauges 0.2 and 0.8 give 3.7 and 0.98.
  const Case cases[] = {
      {1, 0.5f, 0.5f, 0.75f, 3.7f, 0.92f},  {2, 0.5f, 0.5f, 1.9f, 2.7f, 0.92f},
      {3, 0.5f, 0.5f, 1.25f, 3.2f, 0.96f},  {4, 0.5f, 0.5f, 2.7f, 2.2f, 0.98f},
      {5, 0.5f, 0.5f, 1.5f, 2.95f, 0.95f},  {5, 0, 0, 0.25f, 4.2f, 0.9f},
      {5, 1, 1, 3.5f, 1.7f, 1},             {5, 0.2f, 0.8f, 0.75f, 3.7f, 0.98f},
      {5, 0.8f, 0.3f, 2.7f, 2.2f, 0.93f},   {5, 0.6f, 0, 1.9f, 2.7f, 0.9f},
  };
  testing_support::TestEngine te;
  ELogic& logic = te->CreateObject("Main").AddComponent<ELogic>();
  for (const Case& c : cases) {
    ASSERT_TRUE(logic.ParametresJeu(c.boule, c.jaugePointe, c.jaugeTir)) << c.boule;
    EXPECT_NEAR(logic.Resistance, c.resistance, 1e-5f) << c.boule << " " << c.jaugePointe;
    EXPECT_NEAR(logic.longFleche, c.fleche, 1e-5f) << c.boule << " " << c.jaugePointe;
    EXPECT_NEAR(logic.Rebond, c.rebond, 1e-6f) << c.boule << " " << c.jaugeTir;
    EXPECT_EQ(logic.jauge1, 0) << "the first gauge is only used while computing";
  }
}

TEST(ELogicJeux, AnUnknownSetKeepsTheParametersAndLogsIt) {
  testing_support::TestEngine te;
  ELogic& logic = te->CreateObject("Main").AddComponent<ELogic>();
  // A valid set first, so that there is a known resistance, 1.9, for the refused calls to leave
  // alone.
  ASSERT_TRUE(logic.ParametresJeu(2, 0.5f, 0.5f));
  for (int boule : {0, 6, -1}) {
    // A new capture for each number, so a message from an earlier pass cannot satisfy the check.
    testing_support::LogCapture log;
    EXPECT_FALSE(logic.ParametresJeu(boule, 0.5f, 0.5f));
    EXPECT_TRUE(log.Contains("pb"));
    EXPECT_FALSE(log.Contains("===choix"));
    EXPECT_FLOAT_EQ(logic.Resistance, 1.9f);
    EXPECT_EQ(logic.jauge1, 0);
    EXPECT_EQ(logic.jauge2, 0);
  }
}

TEST(ELogicJeux, TheChoiceAndItsValuesAreLogged) {
  testing_support::TestEngine te;
  ELogic& logic = te->CreateObject("Main").AddComponent<ELogic>();
  // The logged choice is one below the set number: set 5 logs 4.
  testing_support::LogCapture log;
  logic.ParametresJeu(5, 0.5f, 0.5f);
  EXPECT_TRUE(log.Contains("===choix 4"));
  EXPECT_TRUE(log.Contains("===> J1  jauge 1 0.5 jauge 2 0.95"));
  EXPECT_TRUE(log.Contains("============> Resistance 1.5 Rebond 0.95 Fleche 2.9"));
}

}  // namespace
}  // namespace game
