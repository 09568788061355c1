/*
 * Builds, fills and tears down a full-screen grid of picture thumbnails. Ouvre creates the canvas
 * with one button per picture, each preview still hidden; Update then decodes the pictures in list
 * order, with `suivante_` marking the next one, and Decode reveals or removes each. Ferme destroys
 * the canvas and resets that progress, and it runs before every opening, on cancel and when the
 * component is destroyed. A click on a thumbnail only calls surChoix, so closing after a pick is
 * left to whoever set it.
 */
#include "field/choix_image.h"

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/picture_file.h"
#include "engine/render/texture.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"

namespace game {

namespace {

// Layout in fractions of the screen's smaller side m, height H and width W.
constexpr float kCellule = 0.24f;   // × m
constexpr float kEcart = 0.02f;     // × m
constexpr float kHautVue = 0.78f;   // × H
constexpr float kLargeVue = 0.94f;  // × W
constexpr float kBouton = 0.08f;    // × H

// The lookup is dereferenced unchecked, so the component's object must have a RectTransform.
engine::RectTransform& Rt(const engine::Component& c) { return *c.object().GetComponent<engine::RectTransform>(); }

// Scales the longer side to `cote` and keeps the proportions: 192 x 108 with cote 100 gives 100 x
// 56.25. At least one of w and h must be above zero.
engine::Vec2 Ajuste(int w, int h, float cote) {
  const float echelle = cote / static_cast<float>(std::max(w, h));
  return {w * echelle, h * echelle};
}

// Two crossed bars of side `cote`.
void Croix(engine::UiBuilder& build, engine::SceneObject& parent, float cote) {
  for (float angle : {45.0f, -45.0f}) {
    engine::UiImage& barre = build.Panel(parent, "Croix", {cote, 0.14f * cote}, {0.2f, 0.2f, 0.2f, 1});
    // The bars lie over the button, so they must let presses through to it.
    barre.SetRaycastTarget(false);
    barre.object().transform().SetLocalEulerAngles({0, 0, angle});
  }
}

}  // namespace

void ChoixImage::Ouvre(engine::PicturesSource& source, const std::string& annuler) {
  // Reopening replaces the former canvas instead of stacking a second one. Ferme leaves surChoix
  // and surAnnule alone, which matters because Capture::Photo sets surChoix just before calling
  // Ouvre.
  Ferme();
  engine::Engine& e = engine();
  const engine::Vec2 ecran = e.screen().size();
  const float W = ecran.x, H = ecran.y, m = std::min(W, H);
  engine::UiBuilder build(engine::UiSprites::Style());
  engine::SceneObject& toile = engine::UiBuilder::Canvas(e, "ChoixImage");
  toile.GetComponent<engine::Canvas>()->SetSortingOrder(kOrdre);
  toile_ = &toile;
  // The veil takes every press, so nothing behind the picker reacts.
  engine::UiImage& voile = build.Panel(toile, "Voile", {0, 0}, {0.05f, 0.05f, 0.05f, 0.92f});
  engine::UiBuilder::Stretch(voile.rectTransform());

  const float cellule = kCellule * m, ecart = kEcart * m;
  const engine::Vec2 vue{kLargeVue * W, kHautVue * H};
  // On a 1920 x 1080 screen a cell is 259.2, a gap 21.6 and the view 1804.8 wide, so 1783.2 /
  // 280.8 = 6.35 gives 6 columns. The minimum of 1 keeps the row count below from dividing by
  // zero.
  const int colonnes = std::max(1, static_cast<int>((vue.x - ecart) / (cellule + ecart)));
  const std::vector<std::filesystem::path> images = source.List();
  // Rounds up: 13 pictures in 6 columns give (13 + 5) / 6 = 3 rows.
  const int lignes = static_cast<int>((images.size() + colonnes - 1) / colonnes);
  const float hauteur = lignes * (cellule + ecart) + ecart;
  engine::ScrollRect& scroll = build.MakeScrollView(toile, "Images", vue, {vue.x, hauteur});
  Rt(scroll).SetAnchoredPosition({0, (H - vue.y) / 2 - 0.03f * H});
  scroll.object().GetComponent<engine::UiImage>()->SetColor({0.16f, 0.16f, 0.16f, 1});
  scroll.SetAxes(false, true);
  scroll.horizontalScrollbar()->object().SetActive(false);
  defilement_ = &scroll;
  engine::RectTransform& contenu = *scroll.content();
  auto& grille = contenu.object().AddComponent<engine::GridLayoutGroup>();
  grille.SetCellSize({cellule, cellule});
  grille.SetSpacing({ecart, ecart});
  grille.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, colonnes);
  // Centres the columns. Six cells have only five gaps between them, so one gap is added back:
  // (1804.8 - 1684.8 + 21.6) / 2 = 70.8 on each side.
  const float marge = (vue.x - colonnes * (cellule + ecart) + ecart) / 2;
  grille.SetPadding({marge, marge, ecart, ecart});

  vignettes_.clear();
  suivante_ = 0;
  for (const std::filesystem::path& image : images) {
    engine::Button& bouton = build.MakeButton(contenu.object(), "Vignette", "", {cellule, cellule});
    bouton.targetGraphic()->SetColor({0.3f, 0.3f, 0.3f, 1});
    engine::RectTransform& cadre = engine::UiBuilder::Rect(bouton.object(), "Apercu", {0, 0});
    auto& apercu = cadre.object().AddComponent<engine::RawImage>();
    apercu.SetRaycastTarget(false);
    cadre.object().SetActive(false);  // until decoded
    // The path is captured by value, because the handler outlives both the loop and the local
    // list.
    bouton.onClick().AddListener([moi = engine::Ref<ChoixImage>(this), image] {
      if (moi && moi->surChoix) moi->surChoix(image);
    });
    vignettes_.push_back({image, &bouton, &apercu, false});
  }

  engine::Button& retour = build.MakeButton(toile, "Annuler", annuler, {0.3f * W, kBouton * H});
  Rt(retour).SetAnchoredPosition({0, -(H - kBouton * H) / 2 + 0.02f * H});
  if (auto* texte = retour.object().transform().GetChild(0)->object().GetComponent<engine::Text>())
    texte->SetFontSize(static_cast<int>((W + H) / 2 * 0.035f));
  if (annuler.empty()) Croix(build, retour.object(), 0.5f * kBouton * H);  // no texts loaded: a cross says it
  // Closes first, so ouvert() is already false when surAnnule runs.
  retour.onClick().AddListener([moi = engine::Ref<ChoixImage>(this)] {
    if (!moi) return;
    moi->Ferme();
    if (moi->surAnnule) moi->surAnnule();
  });
  annuler_ = &retour;
  engine::Log::Info("picture picker: ", images.size(), " pictures of ", source.folder().string());
}

// Can be called with nothing open. Afterwards complet() is true, since 0 >= 0 on the empty list.
void ChoixImage::Ferme() {
  if (toile_) engine().Destroy(*toile_);
  toile_.reset();
  defilement_.reset();
  annuler_.reset();
  vignettes_.clear();
  suivante_ = 0;
}

void ChoixImage::Decode(Vignette& v) {
  // Means tried, not succeeded: a picture that cannot be read is marked as well.
  v.decodee = true;
  std::optional<engine::Image> petite = engine::PictureFile::Read(v.image, kVignette);  // logs why it cannot
  if (!petite) {
    if (v.bouton) v.bouton->object().SetActive(false);
    return;
  }
  if (!v.apercu || !v.bouton) return;
  const engine::Vec2 cellule = Rt(*v.bouton).sizeDelta();
  // The sizes are read here, before `petite` is moved into the texture. The factor 0.92 leaves a
  // rim of the button visible around the picture.
  v.apercu->rectTransform().SetSizeDelta(Ajuste(petite->width, petite->height, 0.92f * cellule.x));
  auto texture = std::make_shared<engine::Texture>(std::move(*petite));
  // Keeps filtering at the border from blending in the opposite edge of the picture.
  texture->wrap = engine::TextureWrap::Clamp;
  v.apercu->SetTexture(std::move(texture));
  v.apercu->object().SetActive(true);
}

void ChoixImage::Update() {
  if (!toile_) return;
  const auto debut = std::chrono::steady_clock::now();
  for (int n = 0; n < kParImage && suivante_ < vignettes_.size(); ++n) {
    // The time is checked only from the second thumbnail on, so each frame decodes at least one
    // and the list advances even when a single picture takes longer than the budget.
    if (n > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() > kBudget) break;
    Decode(vignettes_[suivante_++]);
  }
}

}  // namespace game
