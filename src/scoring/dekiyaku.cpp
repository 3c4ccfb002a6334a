#include "scoring/dekiyaku.h"

#include <array>
#include <cassert>
#include <vector>

#include "model/int16.h"
#include "scoring/card_points.h"

namespace yamagara {
namespace {

struct DekiyakuRow {
  std::string_view name;
  std::vector<FudaNo> fudas;
};

const std::array<DekiyakuRow, kDekiyakuKinds>& Table() {
  static const std::array<DekiyakuRow, kDekiyakuKinds> table = {{
      {"五光", {0, 8, 28, 40, 44}},
      {"四光", {0, 8, 28, 44}},
      {"松桐坊", {0, 28, 44}},
      {"七短", {}},
      {"六短", {}},
      {"青短", {21, 33, 37}},
      {"赤短", {1, 5, 9}},
      {"のみ", {8, 28, 32}},
      {"月見", {28, 32}},
      {"花見", {8, 32}},
      {"表菅原", {0, 4, 8}},
      {"猪鹿蝶", {24, 36, 20}},
      {"くさ", {13, 17, 25}},
      {"藤シマ", {12, 13, 14, 15}},
      {"雨シマ", {40, 41, 42, 43}},
      {"桐シマ", {44, 45, 46, 47}},
  }};
  return table;
}

void Withdraw(PlayerRecord& r, int n) {
  if (r.Dekiyaku[n] != kTrue) return;
  r.Dekiyaku[n] = kFalse;
  r.DekiyakuCount[n] = Add16(r.DekiyakuCount[n], -1);
}

}  // namespace

std::string_view DekiyakuName(int n) {
  assert(n >= 0 && n < kDekiyakuKinds);
  return Table()[n].name;
}

std::span<const FudaNo> DekiyakuFudas(int n) {
  assert(n >= 0 && n < kDekiyakuKinds);
  return Table()[n].fudas;
}

int TanzakuCount(const TableState& t, int player) {
  assert(player >= 0 && player < kPlayerCount);
  int n = 0;
  for (FudaNo f : t.Players[player].Tanzaku)
    if (f != kNoFuda && f != 42) ++n;
  return n;
}

bool MeetsDekiyaku(const TableState& t, int player, int n) {
  if (n == kNanaTan) return TanzakuCount(t, player) >= 7;
  if (n == kRokuTan) return TanzakuCount(t, player) == 6;
  for (FudaNo f : DekiyakuFudas(n))
    if (HasTorifuda(t, player, f) != kTrue) return false;
  return true;
}

void DetectDekiyaku(TableState& t, const RuleSet& rules) {
  for (int p = 0; p < kPlayerCount; ++p) {
    PlayerRecord& r = t.Players[p];
    for (int n = 0; n < kDekiyakuKinds; ++n) {
      if (!FlagIsOn(rules.YakuRule[n].Enabled) || !MeetsDekiyaku(t, p, n)) continue;
      r.Dekiyaku[n] = kTrue;
      r.DekiyakuCount[n] = Add16(r.DekiyakuCount[n], 1);
    }
  }
  for (PlayerRecord& r : t.Players) {
    if (r.Dekiyaku[kGoko] == kTrue) {
      Withdraw(r, kSiko);
      Withdraw(r, kMatuKiriBozu);
    }
    if (r.Dekiyaku[kSiko] == kTrue) Withdraw(r, kMatuKiriBozu);
    if (r.Dekiyaku[kNomi] == kTrue) {
      Withdraw(r, kTukimi);
      Withdraw(r, kHanami);
    }
  }
}

int AmeSimaPlayer(const TableState& t, const RuleSet& rules) {
  if (!FlagIsOn(rules.AmeSimaNagashi)) return -1;
  for (int p = 0; p < kPlayerCount; ++p) {
    bool all = true;
    for (FudaNo f : {40, 41, 42, 43})
      all = all && HasTorifuda(t, p, static_cast<FudaNo>(f)) == kTrue;
    if (all) return p;
  }
  return -1;
}

}  // namespace yamagara
