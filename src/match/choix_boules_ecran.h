// The ball-choice panels' widgets, made by the scene on their own canvas and
// handed to ChoixBoules on "Main": both panels start hidden; each row
// answers with its set, the special row opens the gauges, OK applies them.
// The icons are drawn here: a steel ball whose grooves tell the sets apart.
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class ChoixBoules;

class ChoixBoulesEcran {
 public:
  ChoixBoulesEcran() = delete;

  static ChoixBoules& Build(engine::Engine& engine, engine::SceneObject& main, engine::SceneObject& ia);
};

}  // namespace game
