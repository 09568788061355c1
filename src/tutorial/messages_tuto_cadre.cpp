// MessagesTuto: the highlight of the part of the screen a step dialog
// speaks of, blinking once a second in game time.
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/ui_tuto.h"

namespace game {

using engine::Color;
using engine::SceneObject;

namespace {

constexpr Color kBlanc{1, 1, 1, 1};
constexpr int kCadres[] = {14, 15};

// How many targets each message highlights; 0: it picks none.
std::size_t Attendues(int message) {
  switch (message) {
    // Three icons for each of the two sides.
    case 2: return 6;
    case 3: return 2;
    case 4:
    case 5:
    case 7:
    case 16: return 1;
    default: return 0;
  }
}

void Colore(const MessagesTuto::Objet& o, Color c) {
  if (!o) return;
  if (auto* t = o->GetComponent<engine::Text>())
    t->SetColor(c);
  else if (auto* image = o->GetComponent<engine::UiImage>())
    image->SetColor(c);
}

}  // namespace

Color MessagesTuto::Normale(const Objet& o) const {
  // A text does not take FondColor, whatever its name; an image does when its name holds "ond",
  // which fits "Fond" as well as "fond".
  if (o && !o->GetComponent<engine::Text>() && o->name().find("ond") != std::string::npos) return FondColor;
  return kBlanc;
}

std::vector<MessagesTuto::Objet> MessagesTuto::Cibles(int message) const {
  const UITuto* ui = GetComponent<UITuto>();
  // An empty list can't match a count Attendues expects, so nothing turns red.
  if (!ui) return {};
  switch (message) {
    case 2: {
      std::vector<Objet> icones;
      for (const auto* camp : {&ui->UIScoreBlanc, &ui->UIScoreNoir})
        for (std::size_t i = 2; i <= 4; ++i) icones.push_back((*camp)[i]);
      return icones;
    }
    case 3: return {ui->UIScoreBlanc[5], ui->UIScoreNoir[5]};
    case 4: return {ui->UITirePointe[0]};
    case 5: return {ui->UITirePointe[1]};
    case 7:
    case 16: return {ui->FondCamplan};
    default: return {};
  }
}

// The old targets get their colours back before the list is replaced, or they could stay red. A
// message without targets keeps the old list, which CouleurRouge then only resets because
// Attendues gives 0. A routine still running picks up the new list.
void MessagesTuto::RegleCadre() {
  CacheCadre();
  RemetCouleurs();
  if (Attendues(Step) > 0) ClignObjects = Cibles(Step);
  Clign = true;
  if (!engine().routines().IsRunning(clignotte_)) clignotte_ = StartRoutine(Clignotte());
}

void MessagesTuto::CacheCadre() {
  for (int i : kCadres)
    if (const Objet& o = UIMessage[static_cast<std::size_t>(i)]) o->SetActive(false);
}

void MessagesTuto::RemetCouleurs() {
  for (const Objet& o : ClignObjects) Colore(o, Normale(o));
}

// A cleared flag ends the blinking within a second, on the normal colour.
engine::Routine MessagesTuto::Clignotte() {
  do {
    if (Clign)
      CouleurRouge();
    else
      CouleurNormale();
    // The flag is read again only after both half seconds, so a blink runs to its end.
    co_await engine::Seconds(0.5);
    CouleurNormale();
    co_await engine::Seconds(0.5);
  } while (Clign);
}

void MessagesTuto::CouleurRouge() {
  // The count guards against a Step that moved on without RegleCadre: six icons kept from step 2
  // don't match the one target of step 4, so they go back to normal instead of red.
  if (Attendues(Step) == 0 || ClignObjects.size() != Attendues(Step)) return RemetCouleurs();
  for (const Objet& o : ClignObjects) Colore(o, ClignColor);
}

void MessagesTuto::CouleurNormale() {
  if (Attendues(Step) == 0 || ClignObjects.size() != Attendues(Step)) return RemetCouleurs();
  // These steps rest on FondColor between blinks; the others, step 5 included, rest on white.
  const bool fond = Step == 4 || Step == 7 || Step == 16;
  for (const Objet& o : ClignObjects) Colore(o, fond ? FondColor : kBlanc);
}

}  // namespace game
