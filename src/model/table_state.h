// The game in progress: the three players, the field, the stock, the dealer, the month, the
// state of play and the computer players' per-month tracking, with the card sets beside them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/card_sets.h"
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
  std::array<std::int16_t, 4> OyaKimeCards{};
  std::array<std::int16_t, kDekiyakuKinds> YakuPriority{};
  std::array<YakuStatusRecord, kDekiyakuKinds> YakuStatus{};
  // Follows the card slots above: the half-turn rule keeps it in step, and whatever else writes
  // the slots calls SyncCardSets after. Never written to a file.
  CardSets Sets;

  // The same table: the same cards in the same slots and the same state of play. The card sets
  // follow from the slots, so they take no part (a member added above belongs here too).
  bool operator==(const TableState& o) const {
    return Players == o.Players && BafudaCards == o.BafudaCards &&
           YamafudaCards == o.YamafudaCards && YamafudaCount == o.YamafudaCount &&
           OyaNo == o.OyaNo && TukiNo == o.TukiNo && GameState == o.GameState &&
           OyaKimeCards == o.OyaKimeCards && YakuPriority == o.YakuPriority &&
           YakuStatus == o.YakuStatus;
  }
};

// The card sets as the slots say: hands, captured piles, the field and the stock below its
// count. Impossible values and a count out of range add nothing, so any table may be asked.
CardSets CardSetsOf(const TableState& t);

// Brings t.Sets in step with the slots, after a writer other than the half-turn rule (the deal,
// a resumed game, a table built by hand).
inline void SyncCardSets(TableState& t) { t.Sets = CardSetsOf(t); }

// Lays a shuffled deck out as a month's deal does: the hands a card each round the table (slot j
// of player p takes card 3j + p), the next six face up on the field, the rest as the stock; the
// other field slots empty and the sets in step. The game and the log check deal through it, so
// that a log replays the very deal the game made.
void LayDeck(TableState& t, const std::array<FudaNo, kFudaCount>& deck);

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
// points, and the card sets agree with the slots. On failure `why` (when given) says what is
// wrong and where.
bool TableIsConsistent(const TableState& t, std::string* why = nullptr);

}  // namespace yamagara
