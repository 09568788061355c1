// The picture picker: a grid of the folder's pictures in a scroll view over
// the whole screen, with a cancel button. Thumbnails are decoded a few per
// frame so the screen stays smooth; one that cannot be decoded is left out.
// A click on a thumbnail hands its file to surChoix; the picker stays open
// until its owner closes it (a pick that fails can be followed by another).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {
class Button;
class PicturesSource;
class RawImage;
class ScrollRect;
}  // namespace engine

namespace game {

class ChoixImage : public engine::Component {
 public:
  static constexpr int kVignette = 192;       // pixels on a thumbnail's long side
  static constexpr int kParImage = 3;          // thumbnails decoded per frame at most
  static constexpr double kBudget = 0.012;     // seconds of decoding per frame at most, past the first
  static constexpr int kOrdre = 50;            // the canvas's order, over the editor screen

  std::function<void(const std::filesystem::path&)> surChoix;
  std::function<void()> surAnnule;

  // Lists the source's pictures and shows them; `annuler` labels the cancel button.
  void Ouvre(engine::PicturesSource& source, const std::string& annuler);
  void Ferme();
  bool ouvert() const { return static_cast<bool>(toile_); }

  // What the picker shows, for the scene's tests and checks.
  struct Vignette {
    std::filesystem::path image;
    engine::Ref<engine::Button> bouton;
    engine::Ref<engine::RawImage> apercu;
    bool decodee = false;
  };
  const std::vector<Vignette>& vignettes() const { return vignettes_; }
  engine::ScrollRect* defilement() const { return defilement_.get(); }
  engine::Button* annulation() const { return annuler_.get(); }
  // Whether every thumbnail has been tried.
  bool complet() const { return suivante_ >= vignettes_.size(); }

 protected:
  void Update() override;
  void OnDestroy() override { Ferme(); }

 private:
  void Decode(Vignette& v);

  engine::Ref<engine::SceneObject> toile_;
  engine::Ref<engine::ScrollRect> defilement_;
  engine::Ref<engine::Button> annuler_;
  std::vector<Vignette> vignettes_;
  std::size_t suivante_ = 0;
};

}  // namespace game
