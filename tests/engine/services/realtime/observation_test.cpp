// Observed objects over the real room server: the master writes, the others
// read, and only the current master's samples are read.
#include "engine/services/realtime/observation.h"

#include <gtest/gtest.h>

#include "engine/services/realtime/client_fixture.h"

namespace engine::realtime {
namespace {

// Writes its own count on the master; keeps the last value it read.
class Compteur : public ObservedObject {
 public:
  float ecrit = 0;
  std::vector<float> lus;
  bool muet = false;
  void OnObservation(ObservationStream& s) override {
    if (s.IsWriting()) {
      if (!muet) s.SendNext(Vec3{++ecrit, 0, 0});
      return;
    }
    if (auto v = s.ReceiveVec3()) lus.push_back(v->x);
  }
};

TEST(ObservationStream, ValuesComeBackInOrderAndAShortSampleReadsNothing) {
  ObservationStream w(-7);
  EXPECT_TRUE(w.Empty());
  w.SendNext(Vec3{1.5f, -2, 1e-30f});
  w.SendNext(Quat{0, 0.5f, 0, -0.5f});
  auto r = ObservationStream::Lire(w.bytes());
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->IsWriting());
  EXPECT_EQ(r->view(), -7);
  EXPECT_EQ(r->ReceiveVec3(), (Vec3{1.5f, -2, 1e-30f}));
  EXPECT_EQ(r->ReceiveQuat(), (Quat{0, 0.5f, 0, -0.5f}));
  EXPECT_FALSE(r->ReceiveVec3());
  Bytes court = w.bytes();
  court.resize(4 + 8);
  EXPECT_FALSE(ObservationStream::Lire(court)->ReceiveVec3());
  EXPECT_FALSE(ObservationStream::Lire(Bytes{1, 2, 3}));
}

class ObservationTest : public ClientFixture {};

TEST_F(ObservationTest, TheMastersSamplesReachTheOthersAndNoOneElseWrites) {
  auto g = Room(3);
  Compteur c[3];
  for (int i = 0; i < 3; ++i) g[i]->client.AddObserved(100, &c[i]);
  ASSERT_TRUE(RunUntil([&] { return c[1].lus.size() > 10 && c[2].lus.size() > 10; }));
  // Only the master wrote, and nobody read on it.
  EXPECT_EQ(c[1].ecrit, 0);
  EXPECT_EQ(c[2].ecrit, 0);
  EXPECT_TRUE(c[0].lus.empty());
  // Samples come in order, the newest winning: never one older than the last.
  for (int i = 1; i < 3; ++i)
    for (std::size_t k = 1; k < c[i].lus.size(); ++k) EXPECT_GT(c[i].lus[k], c[i].lus[k - 1]);
  // An object that writes nothing sends nothing.
  c[0].muet = true;
  Run(100);
  const std::size_t avant = c[1].lus.size();
  Run(200);
  EXPECT_EQ(c[1].lus.size(), avant);

  // The master leaves: the next one writes and the last one reads it.
  for (Compteur& k : c) k.lus.clear();
  g[0]->client.LeaveRoom();
  ASSERT_TRUE(RunUntil([&] { return g[1]->client.IsMasterClient(); }));
  ASSERT_TRUE(RunUntil([&] { return c[2].lus.size() > 5; }));
  EXPECT_GT(c[1].ecrit, 0);
  EXPECT_TRUE(c[1].lus.empty());
  g[2]->client.RemoveObserved(100, &c[2]);
  const std::size_t lus = c[2].lus.size();
  Run(200);
  EXPECT_EQ(c[2].lus.size(), lus);
}

}  // namespace
}  // namespace engine::realtime
