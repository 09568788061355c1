#include "multiplayer_play/m_viseur.h"

#include "engine/core/log.h"
#include "play/marques_viseur.h"
#include "play/viseur_base_impl.h"

namespace game {

template class ViseurBase<MultiManager>;

MViseur& MViseur::Cree(engine::Engine& e, engine::SceneObject& camera) {
  engine::SceneObject& viseur = e.CreateObject("Viseur");
  for (engine::SceneObject* forme : {&MarquesViseur::Coch(e, "ViseurBouchon"), &MarquesViseur::Tir(e, "ViseurTir"),
                                     &MarquesViseur::Pointe(e, "ViseurPointe")}) {
    forme->transform().SetParent(&viseur.transform(), false);
    forme->SetActive(false);
  }
  MViseur& mv = viseur.AddComponent<MViseur>();
  mv.cam = &camera;
  return mv;
}

void MViseur::Awake() {
  engine::Transform& t = transform();
  engine::Ref<engine::SceneObject>* formes[3] = {&FormeBouchon, &FormeTire, &FormePointe};
  for (int i = 0; i < 3; ++i)
    if (!*formes[i] && t.childCount() > i) *formes[i] = &t.GetChild(i)->object();
}

engine::SceneObject* MViseur::Forme(int type) const {
  switch (type) {
    case Bouchon: return FormeBouchon.get();
    case Tire: return FormeTire.get();
    case Pointe: return FormePointe.get();
    default: return nullptr;
  }
}

void MViseur::ChangeType(int newType) {
  AfficheViseur(false);
  Type = static_cast<typeViseur>(newType);
  if (engine::SceneObject* forme = Forme(newType)) forme->SetActive(true);
}

void MViseur::AfficheViseur(bool affiche) {
  if (affiche) {
    ChangeType(Type);
    return;
  }
  for (int type : {Bouchon, Tire, Pointe})
    if (engine::SceneObject* forme = Forme(type)) forme->SetActive(false);
}

void MViseur::Montre(bool tire) {
  tire_ = tire;
  ViseurBase::Montre();
}

void MViseur::StartGyro(typeViseur type) {
  engine::Log::Info("Start gyro");
  ChangeType(type);
  if (type == Pointe) {
    Montre(false);
  } else if (type == Tire) {
    Montre(true);
  } else if (type == Bouchon && FormeBouchon) {
    // The jack in hand turns toward the mark it is aimed by: the mark in use
    // must be this one, not the last ball's.
    Cible = CercleViseur = FormeBouchon;
    FormeBouchon->transform().SetLocalPosition({});
  }
}

void MViseur::Cache() {
  engine::Log::Info("ViseurCache");
  ViseurBase::Cache();
}

float MViseur::LongueurFleche() const {
  const float f = MultiManager::Jec ? MultiManager::Jec->fleche : 0;
  engine::Log::Warning("============= Jec fleche => ", f);
  return f;
}

engine::SceneObject* MViseur::PoseMarque(bool coch, bool pointe) {
  const int type = coch ? Bouchon : (pointe ? Pointe : Tire);
  ChangeType(type);
  engine::SceneObject* forme = Forme(type);
  if (!forme || coch || forme->transform().childCount() < 2) return forme;
  // Measured to where the arrow starts: a point lands there and rolls the
  // arrow's length on to the circle at its tip (measured to the tip, it
  // rested an arrow past the circle).
  vis = &forme->transform().GetChild(1)->object();
  return forme;
}

}  // namespace game
