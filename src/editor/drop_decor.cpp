/*
 * Runs a dropdown that shares its space with the menu around it. A press goes through Clic, which
 * hides the menu and starts WaitList; once the opened list exists, Place lays it out. From there
 * either ValueChanged passes the new value to the subclass's Choisit, or Ferme brings the menu
 * back. The flag cache_ links these paths, so that the menu is not shown again by Ferme after a
 * choice has already shown it.
 */
#include "editor/drop_decor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::Vec2;

namespace {

// Font size as 3.5% of the mean of width and height: 1920 by 1080 gives 1500 * 0.035 = 52.5, cut
// to 52.
int Police(Vec2 e) { return static_cast<int>((e.x + e.y) / 2 * 0.035f); }

void Centre(engine::SceneObject* o) {
  if (o) engine::RectTransform::Of(*o).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

}  // namespace

engine::Dropdown* DropDecor::Liste() const { return GetComponent<engine::Dropdown>(); }

UIPhoto* DropDecor::Ecran() const { return Can ? Can->GetComponent<UIPhoto>() : nullptr; }

void DropDecor::Start() {
  const Vec2 e = engine().screen().size();
  const float h = e.y;
  if (engine::Dropdown* d = Liste()) {
    std::vector<engine::Dropdown::Option> options;
    for (int t : Textes()) options.push_back({Traductions::Texte(t), nullptr});
    // The selected index is kept across the change of options and put back silently. The handlers
    // are added after that, so this setup cannot pass for a choice by the player.
    const int valeur = d->value();
    d->SetOptions(std::move(options));
    d->SetValueWithoutNotify(valeur);
    d->RefreshShownValue();
    d->onClick().AddListener([this] { Clic(); });
    d->onValueChanged().AddListener([this](int) { ValueChanged(); });
    d->onHide().AddListener([this] { Ferme(); });
  }
  engine::SceneObject* legende = Enfant(&object(), 0);
  Centre(legende);
  game::Place(legende, {0.25f * h, 0.035f * h}, {0, 0});
  game::Police(legende, Police(e), true);
  engine::SceneObject* fleche = Enfant(&object(), 1);
  Centre(fleche);
  game::Place(fleche, {0.05f * h, 0.035f * h}, {0.125f * h, 0});
}

void DropDecor::Clic() {
  Log::Info("clic");
  if (UIPhoto* ui = Ecran()) CacheMenu(*ui);
  cache_ = true;
  StartRoutine(WaitList());
}

engine::Routine DropDecor::WaitList() {
  // The list is looked up by name because it need not exist yet when the press is handled.
  co_await engine::Until([this] { return engine().Find(engine::Dropdown::kListName) != nullptr; });
  Log::Info("trouve dropdown list");
  DropList = engine().Find(engine::Dropdown::kListName);
  Place();
}

void DropDecor::Place() {
  if (!DropList) return;
  const Vec2 e = engine().screen().size();
  const float h = e.y;
  // The game:: prefix is needed here: the member Place hides the free function of the same name.
  game::Place(DropList, {0.3f * h, 0.28f * h}, {0, -0.17f * h});
  Content = Enfant(Enfant(DropList, 0), 0);
  if (!Content) return;
  const std::vector<engine::Transform*> items = Content->transform().children();
  const float cellule = 0.06f * h, pas = -0.005f * h;
  // Tall enough for every option, so that the list scrolls down to the last
  // one. No top inset: the template item takes no row, so an inset would
  // show as a blank one above the first option.
  const float options = static_cast<float>(items.size() > 1 ? items.size() - 1 : 0);
  // Five options make six children with the template: 5 * 0.06h - 4 * 0.005h = 0.28h, which
  // exceeds the minimum of 0.23h. The negative step makes neighbouring rows overlap slightly.
  const float besoin = options * cellule + std::max(0.0f, options - 1) * pas;
  game::Place(Content, {0.3f * h - 0.02f * h, std::max(0.23f * h, besoin)}, {0, 0});
  if (auto* grille = Content->GetComponent<engine::GridLayoutGroup>()) {
    grille->SetCellSize({0.3f * h, cellule});
    grille->SetSpacing({0, pas});
    grille->SetPadding({0, 0, 0, 0});
  }
  // Item 0 is the template the others were copied from: it stays as it is.
  for (std::size_t i = 1; i < items.size(); ++i) {
    engine::SceneObject* item = &items[i]->object();
    engine::SceneObject* coche = Enfant(item, 1);
    engine::SceneObject* libelle = Enfant(item, 2);
    Centre(coche);
    Centre(libelle);
    game::Place(coche, {0.05f * h, 0.05f * h}, {0.12f * h, 0});
    game::Place(libelle, {0.25f * h, 0.035f * h}, {0, 0});
    game::Police(libelle, Police(e), true);
  }
}

void DropDecor::ValueChanged() {
  engine::Dropdown* d = Liste();
  UIPhoto* ui = Ecran();
  if (!d || !ui) return;
  // Cleared before the choice is applied, since Choisit shows the menu itself and a later Ferme
  // must not do it again.
  cache_ = false;
  Choisit(d->value(), *ui);
}

void DropDecor::Ferme() {
  DropList.reset();
  Content.reset();
  // Closed without a new choice while its menu is still up: the menu comes back.
  const bool rouvre = cache_ && object().activeInHierarchy();
  cache_ = false;
  if (UIPhoto* ui = Ecran(); ui && rouvre) AfficheMenu(*ui);
}

void DropBord::CacheMenu(UIPhoto& ui) const { ui.CacheMenuBordures(); }
void DropBord::AfficheMenu(UIPhoto& ui) const { ui.AfficheMenuBordures(); }

void DropBord::Choisit(int valeur, UIPhoto& ui) const {
  Log::Info("value");
  if (dm) dm->SetTypBordures(valeur);
  if (ui.ct) ui.ct->SetGOSol();
  ui.AfficheMenuBordures();
  ui.Clic();
  if (!DecorManager::Nouveau) return;
  // Read after SetTypBordures, so the screen receives the decor's colour and height as they stand
  // once the new type is stored.
  ui.SetColorVeget(DecorManager::Nouveau->CouleurVeget);
  ui.SetHauteur(DecorManager::Nouveau->hauteur);
}

void DropOmbres::CacheMenu(UIPhoto& ui) const { ui.CacheMenuLumiere(); }
void DropOmbres::AfficheMenu(UIPhoto& ui) const { ui.AfficheMenuLumiere(); }

void DropOmbres::Choisit(int valeur, UIPhoto& ui) const {
  Log::Info("value ", valeur);
  if (dm) dm->SetTypeOmbres(valeur);
  ui.AfficheMenuLumiere();
  ui.Clic();
}

}  // namespace game
