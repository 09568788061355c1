/*
 * Checks which values received for a room's seats are adopted as six codes and which are refused.
 * One table feeds both readers: owners are checked against the actors present, teams on their own.
 * A refusal must return nothing and log an error, and an adopted value must log none.
 */
#include "lobby/codes_salle.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace game {
namespace {

using engine::realtime::Value;

TEST(CodesSalle, OwnAndEqAreAdoptedOnlyWhenEachHoldsSixValidCodes) {
  // Actor 2 is missing, which is why "1|2|0|0|0|0" is refused, while -1, -2, 0 and -5 pass without
  // naming an actor.
  const std::set<std::int32_t> acteurs = {1, 3};
  struct Case {
    const char* nom;
    bool owners;  // else teams
    Value valeur;
    std::optional<CodesSieges> attendu;
  };
  const Case cases[] = {
      {"every kind of owner", true, std::string("1|-1|-2|0|-5|3"), CodesSieges{1, -1, -2, 0, -5, 3}},
      {"an actor not in the room", true, std::string("1|2|0|0|0|0"), std::nullopt},
      {"an owner code the lobby never writes", true, std::string("1|-3|0|0|0|0"), std::nullopt},
      {"five owners", true, std::string("1|0|0|0|0"), std::nullopt},
      {"seven owners", true, std::string("1|0|0|0|0|0|0"), std::nullopt},
      {"an owner that is no integer", true, std::string("1|a|0|0|0|0"), std::nullopt},
      {"owners not as text", true, std::int32_t{1}, std::nullopt},
      {"empty owners", true, std::string(), std::nullopt},
      {"every team", false, std::string("0|1|2|2|1|0"), CodesSieges{0, 1, 2, 2, 1, 0}},
      {"team 3", false, std::string("0|1|3|0|0|0"), std::nullopt},
      {"team -1", false, std::string("0|1|-1|0|0|0"), std::nullopt},
      {"teams with a space", false, std::string("0|1| 2|0|0|0"), std::nullopt},
      {"teams as bytes", false, engine::realtime::Bytes{1, 2}, std::nullopt},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so an error logged by an earlier row can't count for this one.
    testing_support::LogCapture log;
    const auto lu = c.owners ? OwnersAdoptables(c.valeur, acteurs) : EquipesAdoptables(c.valeur);
    EXPECT_EQ(lu, c.attendu) << c.nom;
    EXPECT_EQ(log.HasLevel(engine::LogLevel::Error), !c.attendu.has_value()) << c.nom;
  }
}

}  // namespace
}  // namespace game
