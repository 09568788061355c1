/*
 * Checks the life of scene objects: creation, destruction at once, at the frame's end or after a
 * delay, spawning from templates, lookup by name and tag, scene changes and parenting. Ref handles
 * are taken before an object goes and tested afterwards, since they turn false where a plain
 * reference would dangle. Step marks the point at which deferred work is carried out, so many
 * checks come in pairs, before and after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

class Marker : public Component {
 public:
  // Without a log the hooks stay silent, as in the template test, which needs just the child
  // count.
  explicit Marker(std::vector<std::string>* log = nullptr) : log_(log) {}
  // -1 means Awake has not run, which a count of zero children could not tell apart.
  int siblingsSeenInAwake = -1;

 protected:
  void Awake() override {
    // Awake of a template's component sees the whole tree.
    siblingsSeenInAwake = transform().childCount();
  }
  void OnDisable() override {
    if (log_) log_->push_back("OnDisable " + object().name());
  }
  void OnDestroy() override {
    if (log_) log_->push_back("OnDestroy " + object().name());
  }

 private:
  std::vector<std::string>* log_;
};

TEST(Objects, DeferredDestroyWaitsForTheFrameImmediateDoesNot) {
  TestEngine t;
  std::vector<std::string> log;
  SceneObject& a = t->CreateObject("a");
  Marker& ma = a.AddComponent<Marker>(&log);
  SceneObject& child = t->CreateObject("child", &a);
  child.AddComponent<Marker>(&log);
  Ref<SceneObject> ra(a), rc(child);
  Ref<Marker> rm(ma);

  t->Destroy(a);
  // Until the Step, a destroyed object is still alive and still found by name.
  EXPECT_TRUE(ra);
  EXPECT_EQ(t->Find("a"), &a);
  t.Step();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rc);  // children go with their parent
  EXPECT_FALSE(rm);
  EXPECT_EQ(t->Find("a"), nullptr);
  // The whole tree is disabled before any part of it is destroyed, parent before child in both
  // passes. An OnDisable can therefore still rely on the rest of the tree.
  EXPECT_EQ(log, (std::vector<std::string>{"OnDisable a", "OnDisable child", "OnDestroy a", "OnDestroy child"}));

  SceneObject& b = t->CreateObject("b");
  Ref<SceneObject> rb(b);
  t->DestroyImmediate(b);
  EXPECT_FALSE(rb);
  EXPECT_EQ(t->Find("b"), nullptr);
}

TEST(Objects, DelayedDestroyCountsGameTime) {
  TestEngine t;
  Ref<SceneObject> r(t->CreateObject("x"));
  // Due at 0.5 s: still there after 0.4 s, gone after 0.6 s.
  t->Destroy(*r, 0.5f);
  t.RunSeconds(0.4);
  EXPECT_TRUE(r);
  t.RunSeconds(0.2);
  EXPECT_FALSE(r);
}

TEST(Objects, TemplatesSpawnClonesNamedAfterThePathAndAwakeAfterTheTree) {
  TestEngine t;
  // The Marker is added before the shadow exists. Were Awake run at once, as it is for a component
  // added outside a template, it would count no children instead of one.
  t->templates().Register("balls/bouleBlanche", [](Engine& e) -> SceneObject& {
    SceneObject& root = e.CreateObject("root");
    root.SetTag("blanche");
    root.AddComponent<Marker>();
    e.CreateObject("shadow", &root);
    return root;
  });
  // The clone takes its name from the last part of the path, so the builder's own "root" is not
  // kept.
  SceneObject* b = t->Spawn("balls/bouleBlanche", Vec3{1, 2, 3}, Quat::Identity());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name(), "bouleBlanche(Clone)");
  EXPECT_EQ(b->transform().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(b->GetComponent<Marker>()->siblingsSeenInAwake, 1);
  EXPECT_EQ(t->Find("bouleBlanche(Clone)"), b);
  EXPECT_EQ(t->Find("bouleBlanche"), nullptr);  // exact names only
  EXPECT_EQ(t->Spawn("missing"), nullptr);
}

TEST(Objects, FindSkipsInactiveAndTagsKeepCreationOrder) {
  TestEngine t;
  SceneObject& a = t->CreateObject("ball");
  SceneObject& b = t->CreateObject("ball");
  SceneObject& c = t->CreateObject("ball");
  for (SceneObject* o : {&a, &b, &c}) o->SetTag("noire");
  a.SetActive(false);
  // The first "ball" is inactive, so the search goes on to the second one in creation order.
  EXPECT_EQ(t->Find("ball"), &b);
  EXPECT_EQ(t->FindAllWithTag("noire"), (std::vector<SceneObject*>{&b, &c}));
  SceneObject& parent = t->CreateObject("parent");
  // c stays active itself but now hangs under a parent that is about to be switched off, which is
  // enough to drop it from the tag list.
  c.transform().SetParent(&parent.transform());
  parent.SetActive(false);  // inactive through its parent
  EXPECT_EQ(t->FindAllWithTag("noire"), (std::vector<SceneObject*>{&b}));
}

TEST(Objects, ScenesReplaceAllButPersistentObjects) {
  TestEngine t;
  int built = 0;
  // built counts the runs of the builder, so a reload that reused the old objects would show as 1
  // rather than 2.
  t->scenes().Register(3, "jeuSolo", [&](Engine& e) {
    ++built;
    e.CreateObject("Main");
  });
  t->LoadSceneNow(3);
  SceneObject& sons = t->CreateObject("Sons");
  t->DontDestroyOnLoad(sons);
  // Both handles point at objects of the first load; after the reload the one for "Main" must be
  // empty even though a new "Main" exists.
  Ref<SceneObject> main(t->Find("Main")), keep(sons);
  // The scene's name and number are the same after a reload, so loadId is what tells the two loads
  // apart.
  const auto firstLoad = t->activeScene().loadId;
  EXPECT_EQ(t->activeScene().name, "jeuSolo");

  t->LoadScene(3);  // a reload of the same scene
  EXPECT_TRUE(main);  // not before the frame ends
  t.Step();
  EXPECT_FALSE(main);
  EXPECT_TRUE(keep);
  EXPECT_NE(t->Find("Main"), nullptr);
  EXPECT_EQ(built, 2);
  EXPECT_NE(t->activeScene().loadId, firstLoad);
  EXPECT_EQ(t->activeScene().number, 3);
}

TEST(Objects, TransformHierarchyComposesParentFirst) {
  TestEngine t;
  SceneObject& p = t->CreateObject("p");
  p.transform().SetPosition({0, 1, 0});
  p.transform().SetRotation(Quat::Euler(0, 90, 0));
  p.transform().SetLocalScale({2, 2, 2});
  SceneObject& c = t->CreateObject("c", &p);
  c.transform().SetLocalPosition({0, 0, 1});
  // The local (0,0,1) is scaled to (0,0,2), turned by the yaw of 90 to (2,0,0), then raised by the
  // parent's position to (2,1,0).
  Vec3 w = c.transform().position();
  EXPECT_NEAR(w.x, 2, 1e-5);
  EXPECT_NEAR(w.y, 1, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  // Re-parenting keeps the world pose.
  c.transform().SetParent(nullptr);
  // The child keeps its world x of 2 by taking a new local position, and its former parent no
  // longer finds it.
  EXPECT_NEAR(c.transform().position().x, 2, 1e-5);
  EXPECT_EQ(p.transform().Find("c"), nullptr);
}

}  // namespace
}  // namespace engine
