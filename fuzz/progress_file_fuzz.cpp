// The "Progress" record from any bytes: the codec, and the check that decides whether a saved
// game may be put on the table. Whatever the check accepts must be a table the game can play.
#include "flow/saved_game.h"
#include "fuzz/fuzz_support.h"

using namespace yamagara;
using fuzz::Check;

namespace {

int Held(const std::array<FudaNo, kTefudaSlots>& hand) {
  int n = 0;
  for (FudaNo f : hand) n += f != kNoFuda;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ProgressFileBytes bytes = fuzz::Padded<kProgressRecordLength>(data, size);
  const ProgressFileRecord record = DecodeProgressRecord(bytes);

  // Encoding gives the same bytes except the month's Dekiyaku places, which are always zeros.
  ProgressFileBytes expected = bytes;
  for (int p = 0; p < kPlayerCount; ++p)
    for (std::size_t i = 110; i < 142; ++i) expected[150 + 176 * p + i] = 0;
  Check(EncodeProgressRecord(record) == expected, "the Progress record encodes back");
  Check(DecodeProgressRecord(expected) == record, "the Dekiyaku places are never read");

  std::string why;
  const bool valid = ValidateSavedGame(record, &why);
  Check(valid == why.empty(), "a refusal always says why, an acceptance never does");
  Check(ValidateSavedGame(record, nullptr) == valid, "the check does not depend on the text");
  if (!valid) return 0;

  TableState t;
  RuleSet rules;
  RestoreSavedGame(record, t, rules);
  std::string detail;
  Check(TableIsConsistent(t, &detail), "an accepted saved game is a consistent table");
  Check(t.OyaNo >= 0 && t.OyaNo <= 2, "the dealer is a player");
  Check(t.TukiNo >= 1 && t.TukiNo <= 12, "the month is one of twelve");
  Check(t.YamafudaCount >= 1, "the stock is not empty when the human is to play");
  Check(Held(t.Players[0].Tefuda) >= 1, "the human holds a card to play");
  const int played = kYamafudaSlots - t.YamafudaCount;
  Check((t.OyaNo + played) % 3 == 0, "the human is next in the turn order");
  for (int p = 0; p < kPlayerCount; ++p) {
    int turns = 0;
    for (int i = 0; i < played; ++i) turns += (t.OyaNo + i) % 3 == p;
    Check(Held(t.Players[p].Tefuda) == kTefudaSlots - turns, "every hand fits the turns played");
  }
  // Every flag comes back as -1 / 0, read as the rest of the game reads it; strengths and points
  // are taken as stored.
  auto read = [](std::int16_t stored) { return stored != 0 ? kTrue : kFalse; };
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    Check(rules.YakuRule[n].Enabled == read(record.Rules.YakuRule[n].Enabled),
          "enabled is read as non-zero");
    Check(rules.YakuRule[n].Points == record.Rules.YakuRule[n].Points, "points as stored");
  }
  Check(rules.YonmaiRule == read(record.Rules.YonmaiRule) &&
            rules.AmeSimaNagashi == read(record.Rules.AmeSimaNagashi) &&
            rules.FukeRule == read(record.Rules.FukeRule) &&
            rules.FukeSettlement == read(record.Rules.FukeSettlement),
        "every rule flag is read as non-zero");
  Check(rules.Com1Strength == record.Rules.Com1Strength &&
            rules.Com2Strength == record.Rules.Com2Strength,
        "strengths as stored");
  Check(ProgressRecordOf(t, rules).Players == record.Players, "the restored players save back");
  return 0;
}
