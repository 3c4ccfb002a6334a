// The game in progress: the three players, the field, the stock, the dealer, the month, the
// state of play and the computer players' per-month tracking.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/cards.h"
#include "model/players.h"

namespace yamagara {

inline constexpr int kBafudaSlots = 12;
inline constexpr int kYamafudaSlots = 21;

// States of play.
enum : std::int16_t {
  kStateHumanToPlay = 0,   // waiting for a double-click on a hand card
  kStateBusy = 1,          // turns are being played or the month settled
  kStateChooseBafuda = 2,  // waiting for a click on one of two field cards
  kStateNoGame = 3,        // before the first game and after a game
};

// Which dekiyaku can still be made this month, and by whom (the computer players' tracking).
struct YakuStatusRecord {
  std::int16_t Reachable = -1;
  std::int16_t Holder = -1;
  std::int16_t TargetFuda = -1;

  bool operator==(const YakuStatusRecord&) const = default;
};

struct TableState {
  std::array<PlayerRecord, kPlayerCount> Players{};
  std::array<FudaNo, kBafudaSlots> BafudaCards{};
  std::array<FudaNo, kYamafudaSlots> YamafudaCards{};
  std::int16_t YamafudaCount = 0;
  std::int16_t OyaNo = 0;
  std::int16_t TukiNo = 0;
  std::int16_t GameState = kStateNoGame;
  std::int16_t SelectedBafuda = -1;
  std::array<std::int16_t, 4> OyaKimeCards{};
  std::array<std::int16_t, kDekiyakuKinds> YakuPriority{};
  std::array<YakuStatusRecord, kDekiyakuKinds> YakuStatus{};

  bool operator==(const TableState&) const = default;
};

// A table with no card anywhere (every hand, field, stock and pile slot empty), no dekiyaku,
// no scores, no game: the state before the first game, and the start of a table built by hand.
// A value-initialised TableState is not one: its zeros put card 0 in every slot.
TableState ClearedTable();

// The table a month starts from: cleared, keeping only what lasts the game (the month, the
// dealer, the state of play, the dealer-draw cards, the computer players' dekiyaku order, and
// each player's game score and dekiyaku counts).
TableState MonthStartOf(const TableState& t);

// Every member of every record back to -1, as at a month's start and at a resume.
void ResetYakuStatus(TableState& t);

// Every card 0..47 lies in exactly one place: a hand slot, a field slot, a stock slot below
// YamafudaCount, or a captured pile filled from slot 0 without gaps, the pile matching its
// points. On failure `why` (when given) says what is wrong and where.
bool TableIsConsistent(const TableState& t, std::string* why = nullptr);

}  // namespace yamagara
