// Which hand card a computer player plays: the ordinary strength (人並み), which pursues and
// guards dekiyaku, and the child strength (お子様), which only grabs valuable cards. Both read
// the player's own hand, the field and the captured piles, never another hand or the stock.
#pragma once

#include <cstdint>

#include "model/card_sets.h"
#include "model/cards.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// What the choices read of the table; flags are -1 / 0. Months are 1..12, players 0..2.

// Some field slot holds a card of the month.
std::int16_t TukiOnBafuda(const TableState& t, int tuki);

// The lowest hand slot holding the card, or -1.
int TefudaSlotOf(const TableState& t, int player, FudaNo f);

// The hand slot holding the month's most valuable card in hand (lowest FudaNo), or -1.
int TefudaSlotForTuki(const TableState& t, int player, int tuki);

// All four cards of the month are accounted for by the field, the player's hand and the
// captured piles, so playing a card of it neither gives nor misses anything.
bool TukiIsClosed(const CardSets& sets, int player, int tuki);

// The first player (0, 1, 2) who captured the month's two top cards (card 44 alone for month
// 12), or -1.
int TopPairHolder(const TableState& t, int tuki);

// The months in which another player is one card short of a reachable dekiyaku, all four
// cards of each.
FudaMask RivalTargetMonths(const TableState& t, int player);

// The hand slot 0..6 that the player plays at ordinary strength. Refreshes t.YakuStatus first
// and changes nothing else. The hand must hold a card.
int ChooseFudaOrdinary(TableState& t, const RuleSet& rules, int player);

// The hand slot 0..6 that the player plays at child strength; dekiyaku play no part. The hand
// must hold a card.
int ChooseFudaChild(const TableState& t, const RuleSet& rules, int player);

}  // namespace yamagara
