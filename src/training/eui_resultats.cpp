// The training screen's score board, the results of a full series and the
// records of each kind.
#include <charconv>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "training/e_logic.h"
#include "training/eui.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

// A null object or one without a Text is skipped, so callers need no check of their own.
void Ecris(SceneObject* o, const std::string& texte) {
  if (engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(texte);
}

}  // namespace

// Fixed notation without a precision gives the shortest digits that read back as the same float,
// with a dot in any locale: 87.5f gives "87.5", 12.0f gives "12".
std::string EUI::Decimal(float valeur) {
  char texte[64];
  const auto fin = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed);
  return fin.ec == std::errc() ? std::string(texte, fin.ptr) : std::string("?");
}

// The four cells are children 2 to 5 of the board; in a cell, child 1 holds the points and child 2
// the percentage.
void EUI::InitScore() {
  SceneObject* compteur = Partie(kCompteur);
  for (int c = 0; c < 4; ++c) {
    SceneObject* cellule = game::Enfant(compteur, 2 + c);
    Ecris(game::Enfant(cellule, 1), "-");
    Ecris(game::Enfant(cellule, 2), "-");
  }
}

void EUI::RegleScore(int index, int score, float pourcent) {
  Log::Info("Regle score index ", index, " score => ", score, " % => ", pourcent);
  if (index < 0 || index > 3) return;
  SceneObject* cellule = game::Enfant(Partie(kCompteur), 2 + index);
  Ecris(game::Enfant(cellule, 1), std::to_string(score));
  // A throw without points shows "0 %" whatever its precision, which can be negative; 3 points at
  // 87.5 show "3" and "87.5 %".
  Ecris(game::Enfant(cellule, 2), score < 1 ? std::string("0 %") : Decimal(pourcent) + " %");
}

void EUI::AfficheResultats(float score, float Precision) {
  // Kept for RetourOKResultat and AfficheNouveauRecord, which read both values after this call has
  // returned.
  PrecisionFin = Precision;
  ScoreFin = score;
  Montre(Partie(kBoutonPause), false);
  SceneObject* resultats = Partie(kResultats);
  Montre(resultats, true);
  Ecris(game::Enfant(resultats, 5), Decimal(score));
  Ecris(game::Enfant(resultats, 6), Decimal(Precision) + " %");
}

// Shows at most one record per press. With records of 12 and 80, a series of 14 and 85.5 stores 14
// on the first OK, 85.5 on the second and restarts on the third. Equalling a record doesn't count.
void EUI::RetourOKResultat() {
  if (SonsManageur* sons = Sons()) sons->PlayClick();
  Montre(Partie(kResultats), false);
  Montre(Partie(kRecord), false);
  const float recordScore = ELogic::Tir ? Progression::RecordScore : Progression::RecordScorePointe;
  const float recordPrecision = ELogic::Tir ? Progression::RecordPrecision : Progression::RecordPrecisionPointe;
  // The total first: once stored it equals its record, so the next OK looks at the precision.
  if (ScoreFin > recordScore) {
    AfficheNouveauRecord(true);
  } else if (PrecisionFin > recordPrecision) {
    AfficheNouveauRecord(false);
  } else {
    Demarre();
  }
}

void EUI::AfficheNouveauRecord(bool score) {
  if (SonsManageur* sons = Sons()) sons->PlayPouet();
  SceneObject* record = Partie(kRecord);
  if (score) {
    ELogic::Tir ? Progression::SetRecordScore(ScoreFin) : Progression::SetRecordScorePointe(ScoreFin);
    Ecris(game::Enfant(record, 3), Traductions::Texte(kTxtPoints));
    Ecris(game::Enfant(record, 4), Decimal(ScoreFin));
  } else {
    ELogic::Tir ? Progression::SetRecordPrecision(PrecisionFin) : Progression::SetRecordPrecisionPointe(PrecisionFin);
    Ecris(game::Enfant(record, 3), Traductions::Texte(kTxtPrecision));
    Ecris(game::Enfant(record, 4), Decimal(PrecisionFin) + " %");
  }
  // Shown last, once the label and the value are written.
  Montre(record, true);
}

}  // namespace game
