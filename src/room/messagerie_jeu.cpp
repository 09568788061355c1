// The match side of the messenger: what the master and the throwing devices
// send, and the receivers, each checking sender, state and values first.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "room/echelle_seri.h"
#include "room/messagerie.h"
#include "room/montee_seri.h"
#include "room/score_seri.h"
#include "room/shoot_seri.h"
#include "room/swoosh_seri.h"
#include "room/tour_seri.h"

namespace game {

namespace {

using engine::Log;
using engine::realtime::Bytes;
using engine::realtime::CallContext;
using engine::realtime::CallTarget;
using engine::realtime::Value;

// The pool: the jack, then six white and six black balls.
constexpr int kPool = 13;
// Bounds both the ball count of a TOUR and the second digit of a MONTE type 2 code.
constexpr int kBoulesMax = 6;
// More than any match can reach: 12 and a whole mène's six.
constexpr int kScoreMax = 18;
constexpr float kAngleMax = 360;
// A swipe is a screen distance; nothing on a screen is longer.
constexpr float kEffetMax = 10000;

// Index 0, the jack, passes here; callers that want a ball test for 1 or more themselves.
bool DansPool(int i) { return i >= 0 && i < kPool; }

// The one record of a match event, or none with an error log.
template <class R>
std::optional<R> Un(const std::vector<Bytes>& data, const char* quoi) {
  // Envoie puts exactly one record in each event, so any other count is refused before decoding.
  if (data.size() != 1) {
    Log::Error(quoi, ": ", data.size(), " enregistrements au lieu d'un, ignore");
    return std::nullopt;
  }
  auto r = R::Deserialie(data[0]);
  if (!r) Log::Error(quoi, ": enregistrement illisible (", data[0].size(), " octets), ignore");
  return r;
}

std::string Texte(engine::Vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

// Tokens are separated by exactly one space: "3 12" gives 3 and 12, while an empty code, a double
// space or a trailing space yields an empty token and refuses the whole code.
std::optional<std::vector<int>> LireCodeMonte(const std::string& code) {
  std::vector<int> index;
  std::size_t debut = 0;
  while (debut <= code.size()) {
    const std::size_t fin = std::min(code.find(' ', debut), code.size());
    const std::string jeton = code.substr(debut, fin - debut);
    char* reste = nullptr;
    const long i = jeton.empty() ? 0 : std::strtol(jeton.c_str(), &reste, 10);
    // reste is still null for an empty token, so that test must come before the dereference. A
    // number too long for strtol comes back as the largest or smallest long and fails the range
    // test.
    if (jeton.empty() || *reste != '\0' || i < 1 || i >= kPool) return std::nullopt;
    index.push_back(static_cast<int>(i));
    // After the last token this is size + 1, which ends the loop; a trailing space leaves it equal
    // to size, so one more pass meets the empty token.
    debut = fin + 1;
  }
  return index;
}

// A positive owner code is itself the actor number. Any negative code resolves to the room's
// master: code 3 gives actor 3, code -2 with master 1 gives 1. Callers must treat 0 as "nobody may
// throw" and refuse.
std::int32_t Messagerie::ActeurLanceur(const EtatJeu& etat) const {
  if (etat.ownerLanceur > 0) return etat.ownerLanceur;
  if (etat.ownerLanceur == 0) return 0;
  const auto* salle = Client() ? Client()->CurrentRoom() : nullptr;
  return salle ? salle->masterActor : 0;
}

// The variant for events, which carry a bare actor number. It needs a live client, which OnEvent
// has already checked.
bool Messagerie::DuMaitre(std::int32_t sender, const char* quoi) const {
  const auto* salle = Client()->CurrentRoom();
  if (salle && sender == salle->masterActor) return true;
  Log::Error(quoi, " de ", sender, " qui n'est pas le maitre (", salle ? salle->masterActor : 0, "), ignore");
  return false;
}

// Wraps the record in a list of one, the shape Un expects at the other end.
bool Messagerie::Envoie(std::uint8_t code, Bytes record, const char* quoi) {
  auto* client = Client();
  if (!client || !client->InRoom()) return false;
  Log::Info(quoi);
  return client->RaiseEvent(code, {std::move(record)});
}

// The arguments must keep the order and types that the handler registered in OnEnable reads.
bool Messagerie::Appelle(const char* methode, CallTarget cible, std::vector<Value> args) {
  auto* client = Client();
  if (!client || !client->InRoom()) return false;
  return client->Call(kIdentite, methode, cible, std::move(args));
}

void Messagerie::SendTour(int index, int nbBoules, int Bec) {
  // Read before Clean runs, so the record carries the ranking and score as they stood at the call.
  const EtatJeu etat = Etat();
  TourSeri t;
  t.IndexListe = index;
  t.NbBoules = nbBoules;
  t.IndexBec = Bec;
  t.IndexFirst = etat.indexFirst;
  t.ScoreMene = etat.scoreMene;
  if (jeu.Clean) jeu.Clean();
  // Opens the new turn: while the flag stays set, RecoitShoot refuses any throw. This and Clean
  // run whether or not the event can be sent.
  lancerRecu_ = false;
  Envoie(TOUR, TourSeri::Serialize(t), "SendTour");
}

void Messagerie::SendScore(int blancs, int noirs) {
  ScoreSeri s;
  s.ScoreBlanc = blancs;
  s.ScoreNoir = noirs;
  Envoie(SCORE, ScoreSeri::Serialize(s), "SendScore");
}

void Messagerie::SendShoot(engine::Vec3 impulsion, engine::Vec3 euler, int tire) {
  if (jeu.StopTime) jeu.StopTime();
  // Impulse and angles use different scales, and RecoitShoot must undo each with the same one: an
  // impulse of 2.5 travels as 2500, an angle of 90.5 as 905000.
  const auto f = [](float v) { return VersEntier(v, kEchelleImpulsion); };
  const auto a = [](float v) { return VersEntier(v, kEchelleAngle); };
  ShootSeri s;
  s.X = f(impulsion.x);
  s.Y = f(impulsion.y);
  s.Z = f(impulsion.z);
  s.RotX = a(euler.x);
  s.RotY = a(euler.y);
  s.RotZ = a(euler.z);
  s.Tire = tire;
  Envoie(SHOOT, ShootSeri::Serialize(s), "SendShoot");
}

void Messagerie::SendSwoosh(engine::Vec2 spin, int indexCollection) {
  SwooshSeri s;
  s.IndexCollec = indexCollection;
  // Spin travels in hundredths: 12.5 becomes 1250.
  s.X = VersEntier(spin.x, kEchelleEffet);
  s.Y = VersEntier(spin.y, kEchelleEffet);
  Envoie(SWOOSH, SwooshSeri::Serialize(s), "SendSwoosh");
}

// The meaning of the code depends on the type: type 0 ignores it, type 1 takes pool indices
// separated by spaces, type 2 two digits. Nothing is checked here; RecoitMonte refuses a malformed
// code.
void Messagerie::SendMonteBoules(const std::string& code, int monte) {
  MonteeSeri m;
  m.CodeMonte = code;
  m.typeMonte = monte;
  Envoie(MONTE, MonteeSeri::Serialize(m), "SendMonteBoules");
}

// Receivers act on it only when it comes from the actor whose turn it is to throw; see Shot.
void Messagerie::FlecheShot() { Appelle("Shot", CallTarget::All, {}); }

// This call and the panel calls below are accepted only from the master, since DuPanneau checks
// the sender.
void Messagerie::EnvoiRemplacement(const std::string& de, const std::string& par) {
  Appelle("Clientremplacement", CallTarget::Others, {de, par});
}

void Messagerie::BouchonHorsLimite(const std::string& message) {
  Appelle("BouchonHorsLimiteClient", CallTarget::Others, {message});
}

void Messagerie::BouchonHorsLimiteSwitch(const std::string& message) {
  Appelle("BouchonHorsLimiteSwitchClient", CallTarget::Others, {message});
}

void Messagerie::ClientChoixTos(const std::string& nom, bool pile) {
  Appelle("TosClient", CallTarget::Others, {nom, pile});
}

void Messagerie::ClientResultatTos(const std::string& nom, bool pile) {
  Appelle("TosResultatClient", CallTarget::Others, {nom, pile});
}

void Messagerie::RecoitTour(const std::vector<Bytes>& data, std::int32_t sender) {
  Log::Info("Recu => TOUR");
  if (jeu.Clean) jeu.Clean();
  // The master sends the turns and already holds this state, so only the other devices apply it.
  if (Client()->IsMasterClient()) return;
  if (!DuMaitre(sender, "TOUR")) return;
  auto t = Un<TourSeri>(data, "TOUR");
  if (!t) return;
  const EtatJeu etat = Etat();
  // Index 0 is valid for both pool fields: the jack in hand, and no first ball yet.
  if (t->IndexListe < 0 || t->IndexListe >= etat.joueurs || !DansPool(t->IndexBec) || !DansPool(t->IndexFirst)) {
    Log::Error("TOUR hors limites: joueur ", t->IndexListe, " sur ", etat.joueurs, " bec ", t->IndexBec, " first ",
               t->IndexFirst, ", ignore");
    return;
  }
  // An odd ball count is corrected rather than refused: 9 becomes 6 and -1 becomes 0.
  t->NbBoules = std::clamp(t->NbBoules, 0, kBoulesMax);
  if (jeu.ChangeTour) jeu.ChangeTour(t->IndexListe, t->NbBoules, t->IndexBec);
  if (jeu.PlaceFleche) jeu.PlaceFleche(t->IndexFirst);
  // ScoreMene is counted from the white side, so a device playing black flips the sign: 3 shows as
  // 3 for white and -3 for black. While the jack is in hand the badge is 0.
  const int badge = t->IndexBec == 0 ? 0 : (etat.equipeLocale == 2 ? -t->ScoreMene : t->ScoreMene);
  if (jeu.SetScoreMene) jeu.SetScoreMene(badge);
  Log::Info("Recu tour client => index: ", t->IndexListe, " nbBoules: ", t->NbBoules, " bec: ", t->IndexBec,
            " first: ", t->IndexFirst, " score mene: ", t->ScoreMene);
}

void Messagerie::RecoitScore(const std::vector<Bytes>& data, std::int32_t sender) {
  Log::Info("Recu => SCORE");
  if (!DuMaitre(sender, "SCORE")) return;
  const auto s = Un<ScoreSeri>(data, "SCORE");
  if (!s) return;
  // One score out of range drops both, so the display never mixes an old and a new value.
  if (s->ScoreBlanc < 0 || s->ScoreBlanc > kScoreMax || s->ScoreNoir < 0 || s->ScoreNoir > kScoreMax) {
    Log::Error("SCORE hors limites: ", s->ScoreBlanc, " / ", s->ScoreNoir, ", ignore");
    return;
  }
  Log::Info("Recu scores: blanc ", s->ScoreBlanc, " noir ", s->ScoreNoir);
  if (jeu.ChangeScores) jeu.ChangeScores(s->ScoreBlanc, s->ScoreNoir);
}

void Messagerie::RecoitShoot(const std::vector<Bytes>& data, std::int32_t sender) {
  Log::Info("Recu => SHOOT");
  if (jeu.CacheFleche) jeu.CacheFleche();
  // The master alone judges and starts the throw.
  if (!Client()->IsMasterClient()) return;
  const EtatJeu etat = Etat();
  // For a computer or same-screen seat this is the master itself, so its own SHOOT passes the same
  // check.
  const std::int32_t lanceur = ActeurLanceur(etat);
  if (lanceur == 0 || sender != lanceur) {
    Log::Error("SHOOT de ", sender, " qui ne lance pas (", lanceur, "), ignore");
    return;
  }
  const auto s = Un<ShootSeri>(data, "SHOOT");
  if (!s) return;
  if (etat.indexBec < 0) {
    Log::Warning("---- Bec null ??? ---");
    return;
  }
  // Two separate conditions: no throw has been taken since the last SendTour, and the object in
  // hand is ready at the drop point.
  if (lancerRecu_ || !etat.becPret) {
    Log::Error("SHOOT hors tour (deja lance ou rien en main au depart), ignore");
    return;
  }
  const auto f = [](std::int32_t v) { return DepuisEntier(v, kEchelleImpulsion); };
  const auto a = [](std::int32_t v) { return DepuisEntier(v, kEchelleAngle); };
  const engine::Vec3 force{f(s->X), f(s->Y), f(s->Z)};
  const engine::Vec3 angles{a(s->RotX), a(s->RotY), a(s->RotZ)};
  const bool anglesOk = std::abs(angles.x) <= kAngleMax && std::abs(angles.y) <= kAngleMax &&
                        std::abs(angles.z) <= kAngleMax;
  // Written as a negated <= so that a NaN on either side is refused too; a plain > would let it
  // through.
  if (!(force.Length() <= etat.impulsionMax) || !anglesOk || (s->Tire != 0 && s->Tire != 1)) {
    Log::Error("SHOOT hors limites: force ", Texte(force), " angles ", Texte(angles), " tire ", s->Tire, ", ignore");
    return;
  }
  Log::Info("Recu shoot, Force ", Texte(force));
  // Set only once every check has passed, so a refused SHOOT leaves the turn open for another.
  // From here on RecoitSwoosh accepts a spin.
  lancerRecu_ = true;
  if (jeu.ShootClient) jeu.ShootClient(force, angles, s->Tire == 1);
}

void Messagerie::RecoitSwoosh(const std::vector<Bytes>& data, std::int32_t sender) {
  Log::Info("Recu => SWOOSH");
  if (!Client()->IsMasterClient()) return;
  const EtatJeu etat = Etat();
  const std::int32_t lanceur = ActeurLanceur(etat);
  // A spin is valid only after a throw the master has accepted, and only from the same actor, so
  // SHOOT must arrive first.
  if (lanceur == 0 || sender != lanceur || !lancerRecu_) {
    Log::Error("SWOOSH de ", sender, " qui n'a pas lance (", lanceur, "), ignore");
    return;
  }
  const auto s = Un<SwooshSeri>(data, "SWOOSH");
  if (!s) return;
  const engine::Vec2 spin{DepuisEntier(s->X, kEchelleEffet), DepuisEntier(s->Y, kEchelleEffet)};
  // The spin must name the ball the master itself has in hand; index 0 is refused because the jack
  // takes no spin.
  if (s->IndexCollec != etat.indexBec || s->IndexCollec < 1 || !DansPool(s->IndexCollec) ||
      std::abs(spin.x) > kEffetMax || std::abs(spin.y) > kEffetMax) {
    Log::Error("SWOOSH hors limites: boule ", s->IndexCollec, " en main ", etat.indexBec, " effet ", spin.x, ", ",
               spin.y, ", ignore");
    return;
  }
  Log::Info("Recu swoosh ", spin.x, ", ", spin.y, " index ", s->IndexCollec);
  if (jeu.DonneEffet) jeu.DonneEffet(s->IndexCollec, spin);
}

void Messagerie::RecoitMonte(const std::vector<Bytes>& data, std::int32_t sender) {
  Log::Info("Recu => MONTE");
  // The master sends the flight, so only the other devices play it.
  if (Client()->IsMasterClient()) return;
  if (!DuMaitre(sender, "MONTE")) return;
  const auto m = Un<MonteeSeri>(data, "MONTE");
  if (!m) return;
  Log::Info("Recu Anim fin: type ", m->typeMonte, " code ", m->CodeMonte);
  const std::string& code = m->CodeMonte;
  if (m->typeMonte == 0) {
    if (jeu.ResetScores) jeu.ResetScores();
  } else if (m->typeMonte == 1) {
    const auto index = LireCodeMonte(code);
    if (!index) {
      Log::Error("MONTE 1: code \"", code, "\" illisible, ignore");
      return;
    }
    if (jeu.MonteClient) jeu.MonteClient(*index);
  } else if (m->typeMonte == 2) {
    // Two characters: the side, 0 for white and 1 for black, then a count from 1 to 6. "03" is
    // three white balls, "13" three black; "07" and "2" are refused.
    if (code.size() != 2 || (code[0] != '0' && code[0] != '1') || code[1] < '1' || code[1] > '0' + kBoulesMax) {
      Log::Error("MONTE 2: code \"", code, "\" illisible, ignore");
      return;
    }
    if (jeu.Redescente) jeu.Redescente(code[0] == '0', code[1] - '0');
  } else {
    Log::Error("MONTE: type ", m->typeMonte, " inconnu, ignore");
  }
}

void Messagerie::Shot(const CallContext& appel) {
  const std::int32_t lanceur = ActeurLanceur(Etat());
  // The sender is optional and must be tested before its actor is read.
  if (!appel.sender || lanceur == 0 || appel.sender->actor != lanceur) {
    Log::Error("Shot de ", appel.sender ? appel.sender->actor : 0, " qui ne lance pas (", lanceur, "), ignore");
    return;
  }
  if (jeu.CacheFleche) jeu.CacheFleche();
  // The master's countdown stops once it takes the throw itself: a SHOOT
  // that fails its checks leaves the turn to time out, not to wait for ever.
  if (jeu.StopTime && !Client()->IsMasterClient()) jeu.StopTime();
}

void Messagerie::DuPanneau(const char* methode, const CallContext& appel, std::size_t n, bool drapeau,
                           const AppelPanneau& fait) {
  std::vector<std::string> textes;
  // An argument that is not a text is skipped, which leaves textes shorter than n and fails the
  // test below.
  for (std::size_t k = 0; k < n && k < appel.args.size(); ++k)
    if (const auto* t = std::get_if<std::string>(&appel.args[k])) textes.push_back(*t);
  // Stays null when no flag is expected, and also when the flag is missing or not a bool; the test
  // below separates these cases through drapeau.
  const bool* pile = drapeau && appel.args.size() == n + 1 ? std::get_if<bool>(&appel.args[n]) : nullptr;
  // The exact count matters as well as the types: TosClient, with n = 1 and a flag, needs two
  // arguments, a text then a bool, and a third would refuse the call.
  if (!DuMaitre(appel.sender) || textes.size() != n || appel.args.size() != n + (drapeau ? 1 : 0) ||
      (drapeau && !pile)) {
    Log::Error(methode, " ignore: pas du maitre ou mal forme");
    return;
  }
  // Calls without a flag pass false, which their actions ignore.
  fait(textes, pile && *pile);
}

}  // namespace game
