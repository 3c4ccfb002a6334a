// The per-player record (hand, captured piles, dekiyaku counters, game score) and the players.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/cards.h"

namespace yamagara {

inline constexpr int kPlayerCount = 3;
inline constexpr int kHuman = 0;
inline constexpr int kTefudaSlots = 7;
inline constexpr int kHikariSlots = 5;
inline constexpr int kTaneSlots = 9;
inline constexpr int kTanzakuSlots = 10;
inline constexpr int kKasuSlots = 24;
inline constexpr int kDekiyakuKinds = 16;
inline constexpr int kPlayerRecordValues = 88;

// One player's record: 88 16-bit values in this order (the saved game keeps them so).
struct PlayerRecord {
  std::array<FudaNo, kTefudaSlots> Tefuda{};
  std::array<FudaNo, kHikariSlots> Hikari{};                 // 20-point cards
  std::array<FudaNo, kTaneSlots> Tane{};                     // 10-point cards
  std::array<FudaNo, kTanzakuSlots> Tanzaku{};               // 5-point cards
  std::array<FudaNo, kKasuSlots> Kasu{};                     // 1-point cards
  std::array<std::int16_t, kDekiyakuKinds> Dekiyaku{};       // -1: made this month
  std::array<std::int16_t, kDekiyakuKinds> DekiyakuCount{};  // made in this game
  std::int16_t GameScore = 0;

  bool operator==(const PlayerRecord&) const = default;
};

// The captured pile a card belongs to by its points: Hikari, Tane, Tanzaku or Kasu.
template <typename Record>
auto PileFor(Record& r, FudaNo f) {
  using Slot = std::conditional_t<std::is_const_v<Record>, const FudaNo, FudaNo>;
  switch (FudaPointsOf(f)) {
    case 20:
      return std::span<Slot>(r.Hikari);
    case 10:
      return std::span<Slot>(r.Tane);
    case 5:
      return std::span<Slot>(r.Tanzaku);
    default:
      return std::span<Slot>(r.Kasu);
  }
}

// "人間", "弥次郎兵衛", "喜多八".
// Player 1 is spelt two ways in the game's own texts, and both are kept as they are: 弥次郎兵衛
// here, in the play log, the records window and the rule window; 弥次朗兵衛 in the score line
// over the table, the table's name labels and the month result's columns. Neither is a typo to fix.
std::string_view PlayerNameOf(int player);
// The same name in the player's language.
std::string SaidPlayerName(int player);

// The player who plays last in a month (ビキ) under a dealer.
constexpr int BikiOf(int oya) { return (oya + 2) % 3; }

}  // namespace yamagara
