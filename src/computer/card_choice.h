// Which hand card a computer player plays: the ordinary strength (人並み), which pursues and
// guards dekiyaku, and the child strength (お子様), which only grabs valuable cards. Both read
// the player's own hand, the field and the captured piles, never another hand or the stock.
#pragma once

#include <cstdint>

#include "model/cards.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// Predicates over the table; flags are -1 / 0. Months are 1..12, players 0..2.

// One of the field slots holds the card.
std::int16_t IsOnBafuda(const TableState& t, FudaNo f);

// Some field slot holds a card of the month.
std::int16_t TukiOnBafuda(const TableState& t, int tuki);

// Some card of the month lies in anybody's captured piles.
std::int16_t TukiCaptured(const TableState& t, int tuki);

// The lowest hand slot holding the card, or -1.
int TefudaSlotOf(const TableState& t, int player, FudaNo f);

// The hand slot holding the month's most valuable card in hand (lowest FudaNo), or -1.
int TefudaSlotForTuki(const TableState& t, int player, int tuki);

// How many hand slots hold a card of the month.
int TefudaTukiCount(const TableState& t, int player, int tuki);

// All four cards of the slot's month are accounted for by the field, this hand and the captured
// piles, so playing it neither gives nor misses anything. The slot must hold a card.
std::int16_t IsClosedTuki(const TableState& t, int player, int slot);

// The first player (0, 1, 2) who captured the month's two top cards (card 44 alone for month
// 12), or -1.
int TopPairHolder(const TableState& t, int tuki);

// Some reachable dekiyaku held by another player targets a card of the month.
std::int16_t RivalTargetTuki(const TableState& t, int player, int tuki);

// The hand slot 0..6 that the player plays at ordinary strength. Refreshes t.YakuStatus first
// and changes nothing else. The hand must hold a card.
int ChooseFudaOrdinary(TableState& t, const RuleSet& rules, int player);

// The hand slot 0..6 that the player plays at child strength; dekiyaku play no part. The hand
// must hold a card.
int ChooseFudaChild(const TableState& t, const RuleSet& rules, int player);

}  // namespace yamagara
