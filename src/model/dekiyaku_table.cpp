/*
 * One constant row for each dekiyaku holds its names, points and lists of cards, and from those
 * lists the compiler derives a second table of bit sets. Both are indexed by the dekiyaku number,
 * so a row and its sets are found at the same place. Two static_asserts guard what lookups rely
 * on: that the rows follow the order of DekiyakuNo, and that a set holds as many cards as its
 * list. Nothing is built at run time, so both tables are ready before any code asks for them.
 */
#include "model/dekiyaku_table.h"

#include "model/words.h"

namespace yamagara {
namespace {

// 四光 is made by four lights but wants the rain man too, and is watched on the four alone:
// capturing the rain man decides nothing for it. のみ, 月見 and 花見 want the same three cards.
// 七短 and 六短 count ribbons, so any set without the willow ribbon (42) will do as an example;
// these are the sets the window shows, and their sentences say so.
constexpr std::array<DekiyakuEntry, kDekiyakuKinds> kTable = {{
    {.No = DekiyakuNo::Goko,
     .Caption = YG_TR_NOOP("Dekiyaku", "五光"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "五光"),
     .DefaultPoints = 200,
     .Fudas = {0, 8, 28, 40, 44},
     .ExampleFudas = {0, 8, 28, 40, 44},
     .ExampleText = YG_TR_NOOP(
         "Dekiyaku", "「松に鶴」「桜に幕」「坊主」「柳に小野道風」「桐に鳳凰」を揃えたもの。"),
     .ReachFudas = {0, 8, 28, 40, 44},
     .ReachAllowance = 1,
     .WantedFudas = {0, 28, 44, 8, 40},
     .Weight = 100},
    {.No = DekiyakuNo::Siko,
     .Caption = YG_TR_NOOP("Dekiyaku", "四光"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "四光"),
     .DefaultPoints = 60,
     .Fudas = {0, 8, 28, 44},
     .ExampleFudas = {0, 8, 28, 44},
     .ExampleText =
         YG_TR_NOOP("Dekiyaku", "「松に鶴」「桜に幕」「坊主」「桐に鳳凰」を揃えたもの。"),
     .ReachFudas = {0, 8, 28, 44},
     .ReachAllowance = 1,
     .WantedFudas = {0, 28, 44, 8, 40},
     .Weight = 80},
    {.No = DekiyakuNo::MatuKiriBozu,
     .Caption = YG_TR_NOOP("Dekiyaku", "松桐坊主"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "松桐坊"),
     .DefaultPoints = 20,
     .Fudas = {0, 28, 44},
     .ExampleFudas = {0, 28, 44},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「松に鶴」「坊主」「桐に鳳凰」を揃えたもの。"),
     .ReachFudas = {0, 28, 44},
     .ReachAllowance = 1,
     .WantedFudas = {0, 28, 44},
     .Weight = 60},
    {.No = DekiyakuNo::NanaTan,
     .Caption = YG_TR_NOOP("Dekiyaku", "七短"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "七短"),
     .DefaultPoints = 70,
     .Fudas = {},
     .ExampleFudas = {1, 5, 13, 17, 25, 21, 37},
     .ExampleText = YG_TR_NOOP(
         "Dekiyaku", "「柳」以外の短冊を七枚揃えたもの。\n上に表示したのは１つの例です。"),
     .ReachFudas = {},
     .ReachAllowance = 1,
     .WantedFudas = {1, 5, 9, 21, 33, 37, 13, 17, 25},
     .Weight = 35},
    {.No = DekiyakuNo::RokuTan,
     .Caption = YG_TR_NOOP("Dekiyaku", "六短"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "六短"),
     .DefaultPoints = 30,
     .Fudas = {},
     .ExampleFudas = {1, 9, 13, 25, 21, 33},
     .ExampleText = YG_TR_NOOP(
         "Dekiyaku", "「柳」以外の短冊を六枚揃えたもの。\n上に表示したのは１つの例です。"),
     .ReachFudas = {},
     .ReachAllowance = 1,
     .WantedFudas = {1, 5, 9, 21, 33, 37, 13, 17, 25},
     .Weight = 30},
    {.No = DekiyakuNo::AoTan,
     .Caption = YG_TR_NOOP("Dekiyaku", "青短"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "青短"),
     .DefaultPoints = 40,
     .Fudas = {21, 33, 37},
     .ExampleFudas = {21, 33, 37},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「牡丹」「菊」「紅葉」の短冊を揃えたもの。"),
     .ReachFudas = {21, 33, 37},
     .ReachAllowance = 1,
     .WantedFudas = {21, 33, 37},
     .Weight = 15},
    {.No = DekiyakuNo::AkaTan,
     .Caption = YG_TR_NOOP("Dekiyaku", "赤短"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "赤短"),
     .DefaultPoints = 40,
     .Fudas = {1, 5, 9},
     .ExampleFudas = {1, 5, 9},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「松」「梅」「桜」の短冊を揃えたもの。"),
     .ReachFudas = {1, 5, 9},
     .ReachAllowance = 1,
     .WantedFudas = {1, 5, 9},
     .Weight = 15},
    {.No = DekiyakuNo::Nomi,
     .Caption = YG_TR_NOOP("Dekiyaku", "のみ"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "のみ"),
     .DefaultPoints = 30,
     .Fudas = {8, 28, 32},
     .ExampleFudas = {8, 28, 32},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「坊主」「桜に幕」「菊に盃」を揃えたもの。"),
     .ReachFudas = {8, 28, 32},
     .ReachAllowance = 1,
     .WantedFudas = {32, 28, 8},
     .Weight = 50},
    {.No = DekiyakuNo::Tukimi,
     .Caption = YG_TR_NOOP("Dekiyaku", "月見"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "月見"),
     .DefaultPoints = 20,
     .Fudas = {28, 32},
     .ExampleFudas = {28, 32},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「坊主」「菊に盃」を揃えたもの。"),
     .ReachFudas = {28, 32},
     .ReachAllowance = 1,
     .WantedFudas = {32, 28, 8},
     .Weight = 30},
    {.No = DekiyakuNo::Hanami,
     .Caption = YG_TR_NOOP("Dekiyaku", "花見"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "花見"),
     .DefaultPoints = 20,
     .Fudas = {8, 32},
     .ExampleFudas = {8, 32},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「桜に幕」「菊に盃」を揃えたもの。"),
     .ReachFudas = {8, 32},
     .ReachAllowance = 1,
     .WantedFudas = {32, 28, 8},
     .Weight = 30},
    {.No = DekiyakuNo::OmoteSugawara,
     .Caption = YG_TR_NOOP("Dekiyaku", "表菅原"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "表菅原"),
     .DefaultPoints = 30,
     .Fudas = {0, 4, 8},
     .ExampleFudas = {0, 4, 8},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「松に鶴」「梅に鶯」「桜に幕」を揃えたもの。"),
     .ReachFudas = {0, 4, 8},
     .ReachAllowance = 1,
     .WantedFudas = {0, 8, 4},
     .Weight = 50},
    {.No = DekiyakuNo::InoSikaTyou,
     .Caption = YG_TR_NOOP("Dekiyaku", "猪鹿蝶"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "猪鹿蝶"),
     .DefaultPoints = 30,
     .Fudas = {24, 36, 20},
     .ExampleFudas = {24, 36, 20},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「萩に猪」「紅葉に鹿」「牡丹に蝶」を揃えたもの。"),
     .ReachFudas = {20, 24, 36},
     .ReachAllowance = 1,
     .WantedFudas = {20, 24, 36},
     .Weight = 30},
    {.No = DekiyakuNo::Kusa,
     .Caption = YG_TR_NOOP("Dekiyaku", "くさ"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "くさ"),
     .DefaultPoints = 20,
     .Fudas = {13, 17, 25},
     .ExampleFudas = {13, 17, 25},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「藤」「菖蒲」「萩」の短冊を揃えたもの。"),
     .ReachFudas = {13, 17, 25},
     .ReachAllowance = 1,
     .WantedFudas = {13, 17, 25},
     .Weight = 15},
    // The three shima are watched from their second card on: their holder may lack two.
    {.No = DekiyakuNo::FujiSima,
     .Caption = YG_TR_NOOP("Dekiyaku", "藤シマ"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "藤シマ"),
     .DefaultPoints = 10,
     .Fudas = {12, 13, 14, 15},
     .ExampleFudas = {12, 13, 14, 15},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「藤」を４枚揃えたもの。"),
     .ReachFudas = {12, 13, 14, 15},
     .ReachAllowance = 2,
     .WantedFudas = {12, 13, 14, 15},
     .Weight = 17},
    {.No = DekiyakuNo::AmeSima,
     .Caption = YG_TR_NOOP("Dekiyaku", "雨シマ"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "雨シマ"),
     .DefaultPoints = 10,
     .Fudas = {40, 41, 42, 43},
     .ExampleFudas = {40, 41, 42, 43},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「柳（雨）」を４枚揃えたもの。"),
     .ReachFudas = {40, 41, 42, 43},
     .ReachAllowance = 2,
     .WantedFudas = {40, 41, 42, 43},
     .Weight = 36},
    {.No = DekiyakuNo::KiriSima,
     .Caption = YG_TR_NOOP("Dekiyaku", "桐シマ"),
     .ResultName = YG_TR_NOOP("Dekiyaku", "桐シマ"),
     .DefaultPoints = 10,
     .Fudas = {44, 45, 46, 47},
     .ExampleFudas = {44, 45, 46, 47},
     .ExampleText = YG_TR_NOOP("Dekiyaku", "「桐」を４枚揃えたもの。"),
     .ReachFudas = {44, 45, 46, 47},
     .ReachAllowance = 2,
     .WantedFudas = {44, 45, 46, 47},
     .Weight = 23},
}};

// DekiyakuOf uses the number as an index without looking at No, so a row out of place would hand
// out another dekiyaku's cards and points. With the rows of 藤シマ (13) and 雨シマ (14) swapped, the
// test fails at n = 13, where IndexOf gives 14. Leaving out the last row is caught too: the
// array's tail is then zero-filled, and a No of 0 is not 15.
constexpr bool RowsInNumberOrder() {
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (IndexOf(kTable[n].No) != n) return false;
  return true;
}
static_assert(RowsInNumberOrder(), "each row stands at its own number");

// Sets bit f for each card f of a list: the {28, 32} of 月見 becomes a mask with just bits 28 and
// 32. The order of the list is lost on the way, so code that cares which card is wanted first has
// to read WantedFudas in the table. ExampleFudas gets no mask.
constexpr std::array<DekiyakuCardSets, kDekiyakuKinds> MakeCardSets() {
  std::array<DekiyakuCardSets, kDekiyakuKinds> sets{};
  // The braces fill DekiyakuCardSets by position: Fudas, Reach, Wanted. All three are FudaMask, so
  // the types would accept a swapped pair.
  for (int n = 0; n < kDekiyakuKinds; ++n)
    sets[n] = {MaskOf(kTable[n].Fudas.Span()), MaskOf(kTable[n].ReachFudas.Span()),
               MaskOf(kTable[n].WantedFudas.Span())};
  return sets;
}

// 七短 and 六短 have empty Fudas and ReachFudas, so those masks are 0 here. A test like (captured &
// mask) == mask holds for a 0 mask whatever was captured, so these two must be told apart and
// decided by counting ribbons.
constexpr std::array<DekiyakuCardSets, kDekiyakuKinds> kCardSets = MakeCardSets();

// A card named twice in a list would count twice there and once in its set.
constexpr bool ListsNameEachCardOnce() {
  // Comparing counts is enough, because a mask can lose cards from its list but not gain them:
  // {13, 13, 25} has size 3 and sets two bits. FudaBit gives no bit for a number outside 0..47, so
  // a mistyped 48 shows up here as well. An empty list passes as 0 against 0.
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (CardCount(kCardSets[n].Fudas) != static_cast<int>(kTable[n].Fudas.size()) ||
        CardCount(kCardSets[n].Reach) != static_cast<int>(kTable[n].ReachFudas.size()) ||
        CardCount(kCardSets[n].Wanted) != static_cast<int>(kTable[n].WantedFudas.size()))
      return false;
  return true;
}
// This lets code subtract counts of masks where it means cards of a list. 藤シマ has four Reach cards
// and an allowance of 2, so a player who has captured two of them lacks 4 - 2 = 2 and is still
// near it.
static_assert(ListsNameEachCardOnce(), "the sets count as the lists do");

}  // namespace

// The plain array does no range check of its own; DekiyakuOf(int) asserts the number through
// DekiyakuAt first.
const std::array<DekiyakuEntry, kDekiyakuKinds>& DekiyakuTable() { return kTable; }

const std::array<DekiyakuCardSets, kDekiyakuKinds>& DekiyakuSets() { return kCardSets; }

// Translates ResultName, not Caption, so number 2 is looked up as "松桐坊". The context must match
// the one the rows are marked with, and since data() drops the length, each ResultName must stay a
// whole zero-terminated literal.
std::string SaidDekiyakuName(int n) { return Translate("Dekiyaku", DekiyakuName(n).data()); }

}  // namespace yamagara
