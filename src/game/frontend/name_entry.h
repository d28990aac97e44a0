// The name screen and the board of the races.
#pragma once

#include <array>
#include <optional>

#include "engine/widgets/text_field.h"

namespace wf {

/// The name that the player last gave, fit to be shown on one line; empty if there is none.
std::string storedPlayerName();

/// Asks for the player's name, stores it and starts the level.
class textfield : public Component {
 public:
  Ref<TextField> name;
  Ref<Object> okbutton;
  Ref<Object> text1;  ///< The prompt, which turns red for a while at an empty name.

  Handlers handlers() const override;
  void Play();
  void menu();
  void wait();  ///< The prompt turns black again.
};

/// The names that the board shows, best first. They last for the run.
struct Ranking_list {
  static constexpr int kRows = 8;
  /// An unset name leaves its row a number only; an empty one leaves the row blank.
  using Names = std::array<std::optional<std::string>, kRows>;

  static Ranking_list& shared() { return service<Ranking_list>(); }

  Names NAMES_;
};

/// Writes the ranking into the texts "rank1" and "name1" to "rank8" and "name8".
class BOARD : public Component {
 public:
  std::array<std::string, Ranking_list::kRows> RANKS_;
  Ranking_list::Names NAMES_;

  void onStart() override;
  void SetData();
};

}  // namespace wf
