// The solo match with the computer set aside while the test lays out the
// court, then called on for one black ball.
#pragma once

#include <string>
#include <vector>

#include "match/ia_list.h"
#include "match/ia_propose.h"
#include "match/ia_valide.h"
#include "solo_fixture.h"

namespace game_test {

class IAFixture : public SoloFixture {
 protected:
  SceneObject& ia() { return *ia_; }
  game::IAPrincipal& principalIA() { return *ia_->GetComponent<game::IAPrincipal>(); }
  game::IAPropose& propose() { return *ia_->GetComponent<game::IAPropose>(); }
  game::IAValide& valide() { return *ia_->GetComponent<game::IAValide>(); }

  // The match at `level`, its jack at `coch`, and the balls put down in
  // the order given, each side's count of balls left set afterwards. The
  // computer only looks on.
  void Court(int level, Vec3 coch, const std::vector<Vec3>& blanches, const std::vector<Vec3>& noires, int b = 3,
             int n = 3) {
    store().SetInt("level", level);
    store().SetInt("niveau", level);
    Demarre(true);
    ia_ = eng().Find("IA");
    ia_->SetActive(false);
    Joue("Coch", coch.x, coch.z);
    ASSERT_TRUE(Attends());
    for (const Vec3& p : blanches) Place("b", p);
    for (const Vec3& p : noires) Place("n", p);
    Principal::ResteBlanc = b;
    Principal::ResteNoir = n;
  }

  // The computer's turn: a black ball in hand, its choice started.
  void Tour() {
    ia_->SetActive(true);
    ++Principal::ResteNoir;  // the drop takes one
    principal().NextDrop.assign(1, 'n');  // GCC 12 warns falsely on = "n" here
    ASSERT_TRUE(AttendsEnMain("oir"));
  }

  // Runs until the computer has released its ball.
  bool Lache(int frames = 300) {
    return te.RunUntil([] { return Principal::Lancer; }, frames);
  }

  static std::vector<std::string> Liste() { return game::IAList::Solutions; }

 private:
  void Place(const char* code, Vec3 p) {
    principal().NextDrop = code;
    Joue("oule", p.x, p.z);
    ASSERT_TRUE(Attends());
  }

  engine::Ref<SceneObject> ia_;
};

}  // namespace game_test
