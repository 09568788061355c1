#include "match/message.h"

#include "engine/core/log.h"
#include "match/principal.h"
#include "profile/progression.h"

namespace game {

using engine::Log;

namespace {
bool Etoile(const std::string& code, std::size_t i) { return code.size() > i && code[i] == '1'; }
}  // namespace

void Message::Affiche(const std::string& type) {
  if (type == "Victoire" && OneVictoire) return;
  Log::Info("Affiche ", type);
  if (type.empty()) {
    Affichage = 0;
  } else if (type == "TOS") {
    Affichage = 3;
  } else if (type == "TOSres") {
    Affichage = 4;
  } else if (type == "TentativesBouchon") {
    Affichage = 5;
    Principal::TOS = true;
    if (!Principal::Commence) StartRoutine(waitOK());
  } else if (type == "Victoire") {
    Affichage = 7;
    OneVictoire = true;
    if (Progression::Level <= Principal::kDernierNiveau) AfficheEtoiles();
  } else if (type == "Defaite") {
    Affichage = 8;
  }
}

void Message::RetourOk() {
  if (Affichage == 4 || Affichage == 5 || Affichage == 6) {
    Affiche("");
    Principal::TOS = false;
  }
}

// The computer's side acknowledges by itself after 1 s.
engine::Routine Message::waitOK() {
  co_await engine::Seconds(1);
  if (Principal::Commence) co_return;
  if (Affichage == 4 || Affichage == 5 || Affichage == 6) {
    Affiche("");
    Principal::TOS = false;
  }
}

void Message::AfficheEtoiles() {
  const int level = Progression::Level;
  if (level > Principal::kDernierNiveau) {
    Log::Info("**** pb codeEtoile 0 => Progression.Level >= 26");
    return;
  }
  const std::string actuel = level >= 0 ? Progression::Etoiles[level] : std::string();
  if (actuel.empty()) {
    Log::Info("**** pb codeEtoile 2 => etoileSave.Length <= 0 return ****");
    return;
  }
  const int ecart = Principal::ScoreBlanc - Principal::ScoreNoir;
  const int nouvelles = !Etoile(actuel, 0) + (!Etoile(actuel, 1) && Progression::Grav > 0) +
                        (!Etoile(actuel, 2) && ecart > 5);
  if (nouvelles == 0) return;
  const std::string code = NouveauCode(Principal::EtoilesCode, Progression::Grav, ecart);
  if (code.empty()) return;
  Log::Info("-----------------------new code lvl ", level, " code ", code);
  Progression::SaveEtoiles(level, code);
}

std::string Message::NouveauCode(const std::string& avant, int grav, int ecart) {
  const bool gagne = !Etoile(avant, 0) || (grav > 0 && !Etoile(avant, 1)) || (ecart > 5 && !Etoile(avant, 2));
  if (!gagne) return "";
  std::string code = "1";
  code += Etoile(avant, 1) || grav > 0 ? '1' : '0';
  code += Etoile(avant, 2) || ecart > 5 ? '1' : '0';
  return code;
}

}  // namespace game
