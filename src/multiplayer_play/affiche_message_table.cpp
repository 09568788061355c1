// AfficheMessage: a row per state, by its number, with the widgets it shows
// and the texts of the "onMj" table that do not depend on the moment.
#include <array>

#include "multiplayer_play/affiche_message.h"

namespace game {

namespace {

// Describes each message state as data: the widgets it shows, its fixed texts and its button
// labels. Nom() turns a state into its name, and Table() builds one row per state around that name
// and number. The names are found by position, so they must follow the order of Types exactly.
// Rows with no text for a widget they show rely on the method that opens the state to write it.
constexpr std::array<const char*, AfficheMessage::kTypes> kNoms = {
    "Pause",
    "Remplace",
    "ChoixTos",
    "Vide",
    "MasterDeconnecte",
    "ConfirmQuitte",
    "TimeOut",
    "ChoixTosClient",
    "ResultatTos",
    "BouchonHorsLimite",
    "RemplaceBouchonHorsLimite",
    "ChoixGyroTactile",
    "TestGyro",
    "TOSAuto",
    "SwitchHorsLigne",
    "FinDePartie",
    "ConfirmQuittePerd",
    "FinDePartieGagne",
    "TimeoutBackground",
    "MessageBouchonHorsLimiteClient",
    "MessageSwitchBouchonClient",
    "RemplacementClient",
};

}  // namespace

// Takes a number outside the range without reading past the array: 12 gives "TestGyro", while -1
// or kTypes gives "?".
const char* AfficheMessage::Nom(Types t) {
  const int n = static_cast<int>(t);
  return n >= 0 && n < kTypes ? kNoms[static_cast<std::size_t>(n)] : "?";
}

// The table is built on the first call and kept for the whole run, so the returned reference stays
// valid.
const TablePanneau& AfficheMessage::Table() {
  using T = Types;
  // In textes each pair is a widget and a text number; in labels it is a button and the text
  // number of its label. Both may be left out.
  const auto rangee = [](T t, std::vector<int> widgets, std::vector<std::pair<int, int>> textes = {},
                         std::vector<std::pair<int, int>> labels = {}) {
    return RangeePanneau{Nom(t), static_cast<int>(t), std::move(widgets), std::move(textes), std::move(labels)};
  };
  const std::vector<int> message{FondMessage, TitreMessage, TextMessage, CadreMessage};
  // The message panel without its title, for states whose text says it all, such as a replacement.
  const std::vector<int> corps{FondMessage, TextMessage, CadreMessage};
  // Leaves TextMessage out because the buttons are laid over the same area.
  const std::vector<int> question{FondMessage, TitreMessage, Bouton1, Bouton2, CadreMessage};
  // Rows follow the order of Types, from Pause at 0 to RemplacementClient at 21. ChoixTos, for
  // example, has title 0 and buttons 20 and 21. ResultatTos gives no texts, since
  // AfficheResultatTos() writes both before drawing.
  static const TablePanneau table = {
      rangee(T::Pause, {PauseBase}),
      rangee(T::Remplace, corps),
      rangee(T::ChoixTos, question, {{TitreMessage, 0}}, {{Bouton1, 20}, {Bouton2, 21}}),
      rangee(T::Vide, {}),
      rangee(T::MasterDeconnecte, message, {{TitreMessage, 4}, {TextMessage, 5}}),
      rangee(T::ConfirmQuitte, question, {{TitreMessage, 15}}, {{Bouton1, 16}, {Bouton2, 17}}),
      rangee(T::TimeOut, {FondMessage, BouleEnMoins, TextMessage, CadreMessage}),
      rangee(T::ChoixTosClient, corps),
      rangee(T::ResultatTos, message),
      rangee(T::BouchonHorsLimite, message, {{TitreMessage, 23}}),
      rangee(T::RemplaceBouchonHorsLimite, message, {{TitreMessage, 25}}),
      rangee(T::ChoixGyroTactile, {FondGyro, CadreGyro}),
      rangee(T::TestGyro, {FondGyro, CadreGyro}),
      rangee(T::TOSAuto, message, {{TitreMessage, 20}, {TextMessage, 42}}),
      rangee(T::SwitchHorsLigne, message, {{TitreMessage, 43}, {TextMessage, 44}}),
      rangee(T::FinDePartie, message, {{TitreMessage, 45}, {TextMessage, 47}}),
      rangee(T::ConfirmQuittePerd, {FondMessage, TitreMessage, Bouton1, Bouton2, CadreMessage, FondCoupe, CartonJaune},
             {{TitreMessage, 15}}, {{Bouton1, 16}, {Bouton2, 17}}),
      rangee(T::FinDePartieGagne, message, {{TitreMessage, 45}, {TextMessage, 46}}),
      rangee(T::TimeoutBackground, corps, {{TextMessage, 48}}),
      rangee(T::MessageBouchonHorsLimiteClient, message, {{TitreMessage, 23}}),
      rangee(T::MessageSwitchBouchonClient, message, {{TitreMessage, 25}}),
      rangee(T::RemplacementClient, corps),
  };
  return table;
}

}  // namespace game
