// Lookups by type keep a list per type from the first lookup on; these
// cases change the scene after that first lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

// Not a Component, so a lookup by this type has to find components through an interface they also
// implement.
class Listener {
 public:
  virtual ~Listener() = default;
};

class Base : public Component {};
// Answers to lookups for Derived, Base, Listener and Component alike.
class Derived : public Base, public Listener {};
class Other : public Component {};

// Adds a Derived to its own object when it wakes.
class Spawner : public Component {
 protected:
  void Awake() override { object().AddComponent<Derived>(); }
};

// Gives the owners' names in lookup order, so the comparisons below check order as well as
// content. The dynamic_cast lets T be a plain interface: from a Listener it crosses over to the
// Component side of the same object, which works because Listener has a virtual function.
template <typename T>
std::vector<std::string> Names(const Engine& e) {
  std::vector<std::string> out;
  for (T* c : e.FindComponents<T>()) out.push_back(dynamic_cast<Component*>(c)->object().name());
  return out;
}

TEST(ComponentLookup, FollowsAddsDestroysAndActivityAfterTheFirstLookup) {
  TestEngine t;
  t->CreateObject("a").AddComponent<Base>();
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"a"}));
  // Looked up while there is nothing to find, so the empty result must not hide the Listeners
  // added later.
  EXPECT_TRUE(Names<Listener>(t.engine()).empty());

  SceneObject& b = t->CreateObject("b");
  b.AddComponent<Derived>();
  t->CreateObject("c").AddComponent<Other>();
  SceneObject& d = t->CreateObject("d");
  d.AddComponent<Spawner>();  // its Derived comes from inside Awake
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(Names<Listener>(t.engine()), (std::vector<std::string>{"b", "d"}));
  // Five components on four objects: one each on a, b and c, and on d the Spawner with the Derived
  // it added.
  EXPECT_EQ(Names<Component>(t.engine()).size(), 5u);

  b.SetActive(false);
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(t->FindComponent<Listener>(), d.GetComponent<Derived>());
  // Active again, b comes back in its old place before d, not at the end.
  b.SetActive(true);
  EXPECT_EQ(Names<Listener>(t.engine()), (std::vector<std::string>{"b", "d"}));

  // The two destroys differ: d is gone from the very next lookup, while b's component stays listed
  // until the Step.
  t->Destroy(*b.GetComponent<Derived>());
  t->DestroyImmediate(d);
  EXPECT_EQ(Names<Listener>(t.engine()), (std::vector<std::string>{"b"}));  // until the frame's destroys
  t.Step();
  EXPECT_TRUE(Names<Listener>(t.engine()).empty());
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"a"}));
  t->CreateObject("e").AddComponent<Derived>();
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"a", "e"}));
}

TEST(ComponentLookup, ASceneLoadLeavesOnlyTheNewSceneAndThePersistentObjects) {
  TestEngine t;
  t->scenes().Register(1, "one", [](Engine& e) { e.CreateObject("one").AddComponent<Base>(); });
  t->scenes().Register(2, "two", [](Engine& e) { e.CreateObject("two").AddComponent<Derived>(); });
  t->LoadSceneNow(1);
  SceneObject& kept = t->CreateObject("kept");
  kept.AddComponent<Base>();
  t->DontDestroyOnLoad(kept);
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"one", "kept"}));
  // "one" belonged to the replaced scene and goes with it. "kept" was created before "two", so it
  // is listed first.
  t->LoadSceneNow(2);
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"kept", "two"}));
  t.Step();
  EXPECT_EQ(Names<Base>(t.engine()), (std::vector<std::string>{"kept", "two"}));
}

}  // namespace
}  // namespace engine
