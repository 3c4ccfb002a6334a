// The sixteen dekiyaku (numbers, names, cards) and their detection at a month's end.
#pragma once

#include <span>
#include <string_view>

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// DekiyakuNo: one fixed order for the rule window, YakuRule, the flags and the records.
enum DekiyakuNo : int {
  kGoko = 0,            // 五光
  kSiko = 1,            // 四光
  kMatuKiriBozu = 2,    // 松桐坊主
  kNanaTan = 3,         // 七短
  kRokuTan = 4,         // 六短
  kAoTan = 5,           // 青短
  kAkaTan = 6,          // 赤短
  kNomi = 7,            // のみ
  kTukimi = 8,          // 月見
  kHanami = 9,          // 花見
  kOmoteSugawara = 10,  // 表菅原
  kInoSikaTyou = 11,    // 猪鹿蝶
  kKusa = 12,           // くさ
  kFujiSima = 13,       // 藤シマ
  kAmeSima = 14,        // 雨シマ
  kKiriSima = 15,       // 桐シマ
};

// The name the month result lists ("松桐坊" for 2; the rule window's caption is DekiyakuCaption).
std::string_view DekiyakuName(int dekiyakuNo);

// The cards a dekiyaku needs, all captured; empty for 七短 and 六短, which count ribbons.
std::span<const FudaNo> DekiyakuFudas(int dekiyakuNo);

// The player's captured ribbons other than the willow ribbon, card 42.
int TanzakuCount(const TableState& t, int player);

// Whether the player meets the dekiyaku's condition (the rule set is not consulted).
bool MeetsDekiyaku(const TableState& t, int player, int dekiyakuNo);

// Sets the Dekiyaku flags and raises DekiyakuCount for every enabled dekiyaku made, then
// withdraws those a larger one contains (五光 over 四光 and 松桐坊, 四光 over 松桐坊, のみ over
// 月見 and 花見).
void DetectDekiyaku(TableState& t, const RuleSet& rules);

// With 雨シマ voiding on, the first player holding all four willow cards; else -1.
int AmeSimaPlayer(const TableState& t, const RuleSet& rules);

}  // namespace yamagara
