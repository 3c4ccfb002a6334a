// The sixteen dekiyaku in one table: their names, the cards that make them, the examples the rule
// window draws, and what the computer players watch and want for each.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/card_sets.h"
#include "model/cards.h"
#include "model/players.h"

namespace yamagara {

// One fixed order for the rule window's check boxes, YakuRule, the Dekiyaku flags and counters
// and the fields of the "Record" file.
enum class DekiyakuNo : int {
  Goko,           // 五光
  Siko,           // 四光
  MatuKiriBozu,   // 松桐坊主
  NanaTan,        // 七短
  RokuTan,        // 六短
  AoTan,          // 青短
  AkaTan,         // 赤短
  Nomi,           // のみ
  Tukimi,         // 月見
  Hanami,         // 花見
  OmoteSugawara,  // 表菅原
  InoSikaTyou,    // 猪鹿蝶
  Kusa,           // くさ
  FujiSima,       // 藤シマ
  AmeSima,        // 雨シマ
  KiriSima,       // 桐シマ
};

constexpr bool IsDekiyakuNo(int n) { return n >= 0 && n < kDekiyakuKinds; }

// The dekiyaku's place in the per-dekiyaku arrays and records.
constexpr int IndexOf(DekiyakuNo y) { return static_cast<int>(y); }

constexpr DekiyakuNo DekiyakuAt(int n) {
  assert(IsDekiyakuNo(n));
  return static_cast<DekiyakuNo>(n);
}

// The numbers as indices, for the arrays that the records and files lay out by number.
inline constexpr int kGoko = IndexOf(DekiyakuNo::Goko);
inline constexpr int kSiko = IndexOf(DekiyakuNo::Siko);
inline constexpr int kMatuKiriBozu = IndexOf(DekiyakuNo::MatuKiriBozu);
inline constexpr int kNanaTan = IndexOf(DekiyakuNo::NanaTan);
inline constexpr int kRokuTan = IndexOf(DekiyakuNo::RokuTan);
inline constexpr int kAoTan = IndexOf(DekiyakuNo::AoTan);
inline constexpr int kAkaTan = IndexOf(DekiyakuNo::AkaTan);
inline constexpr int kNomi = IndexOf(DekiyakuNo::Nomi);
inline constexpr int kTukimi = IndexOf(DekiyakuNo::Tukimi);
inline constexpr int kHanami = IndexOf(DekiyakuNo::Hanami);
inline constexpr int kOmoteSugawara = IndexOf(DekiyakuNo::OmoteSugawara);
inline constexpr int kInoSikaTyou = IndexOf(DekiyakuNo::InoSikaTyou);
inline constexpr int kKusa = IndexOf(DekiyakuNo::Kusa);
inline constexpr int kFujiSima = IndexOf(DekiyakuNo::FujiSima);
inline constexpr int kAmeSima = IndexOf(DekiyakuNo::AmeSima);
inline constexpr int kKiriSima = IndexOf(DekiyakuNo::KiriSima);
static_assert(kKiriSima == kDekiyakuKinds - 1);

// A short list of cards kept by value, so that the table is one constant.
class FudaList {
 public:
  static constexpr std::size_t kCapacity = 9;  // 七短 and 六短 want all nine ribbons

  constexpr FudaList() = default;
  constexpr FudaList(std::initializer_list<FudaNo> fudas) {
    assert(fudas.size() <= kCapacity);
    for (FudaNo f : fudas)
      if (size_ < kCapacity) fudas_[size_++] = f;
  }

  constexpr const FudaNo* begin() const { return fudas_.data(); }
  constexpr const FudaNo* end() const { return fudas_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr FudaNo operator[](std::size_t i) const { return fudas_[i]; }
  constexpr std::span<const FudaNo> Span() const { return {fudas_.data(), size_}; }

 private:
  std::array<FudaNo, kCapacity> fudas_{};
  std::size_t size_ = 0;
};

struct DekiyakuEntry {
  DekiyakuNo No;
  std::string_view Caption;     // the rule window's check box, the records window, the
                                // explanation's title
  std::string_view ResultName;  // the month result's list: "松桐坊" where the caption is longer
  std::int16_t DefaultPoints;   // the factory rule set
  FudaList Fudas;         // all captured make it; empty for 七短 and 六短, which count ribbons
  FudaList ExampleFudas;  // the rule window draws them left to right
  std::string_view ExampleText;  // the sentence under the example; may hold a line feed
  FudaList ReachFudas;   // decide whether it can still be made and who is near it; empty: untracked
  int ReachAllowance;    // how many of ReachFudas the one near it may still lack
  FudaList WantedFudas;  // the computer players' wanted list takes them in this order
  std::int16_t Weight;   // pulls the computer players' order: key = 2 x points + Weight
};

const std::array<DekiyakuEntry, kDekiyakuKinds>& DekiyakuTable();

// A dekiyaku's lists of cards as card sets.
struct DekiyakuCardSets {
  FudaMask Fudas = 0;   // all captured make it
  FudaMask Reach = 0;   // the computer players watch them
  FudaMask Wanted = 0;  // the computer players want them
};

// By dekiyaku number; each list names a card at most once, so a set counts as its list.
const std::array<DekiyakuCardSets, kDekiyakuKinds>& DekiyakuSets();

inline const DekiyakuEntry& DekiyakuOf(DekiyakuNo y) { return DekiyakuTable()[IndexOf(y)]; }
inline const DekiyakuEntry& DekiyakuOf(int n) { return DekiyakuOf(DekiyakuAt(n)); }

// The name the month result lists.
inline std::string_view DekiyakuName(int n) { return DekiyakuOf(n).ResultName; }
// The same name in the player's language.
std::string SaidDekiyakuName(int n);

// The cards a dekiyaku needs, all captured; empty for 七短 and 六短, which count ribbons.
inline std::span<const FudaNo> DekiyakuFudas(int n) { return DekiyakuOf(n).Fudas.Span(); }

// The caption of the rule window's check box (and of the records window's row).
inline std::string_view DekiyakuCaption(int n) { return DekiyakuOf(n).Caption; }

}  // namespace yamagara
