/*
 * Two constant tables supply the names: a card number indexes the first directly, a month 1..12
 * the second after subtracting one. The plain getters return views into these tables, so their
 * results stay valid for the whole run. The Said functions go through the same getters and hand
 * the source word to Translate under "Cards", the context the tables name too. The kinds have no
 * table of their own; they follow from a card's points.
 */
#include "model/card_names.h"

#include <array>
#include <cassert>

#include "model/words.h"

namespace yamagara {
namespace {

struct NamedFuda {
  std::string_view name;
  // Readings carry no translation mark, and no Said function exists for them.
  std::string_view reading;
};

// Card n is month n / 4 + 1, place n % 4, as the card sheet lays them out.
constexpr std::array<NamedFuda, kFudaCount> kFudas = {{
    {YG_TR_NOOP("Cards", "松に鶴"), "まつにつる"},
    {YG_TR_NOOP("Cards", "松に赤短"), "まつにあかたん"},
    {YG_TR_NOOP("Cards", "松のカス"), "まつのかす"},
    {YG_TR_NOOP("Cards", "松のカス"), "まつのかす"},
    {YG_TR_NOOP("Cards", "梅に鶯"), "うめにうぐいす"},
    {YG_TR_NOOP("Cards", "梅に赤短"), "うめにあかたん"},
    {YG_TR_NOOP("Cards", "梅のカス"), "うめのかす"},
    {YG_TR_NOOP("Cards", "梅のカス"), "うめのかす"},
    {YG_TR_NOOP("Cards", "桜に幕"), "さくらにまく"},
    {YG_TR_NOOP("Cards", "桜に赤短"), "さくらにあかたん"},
    {YG_TR_NOOP("Cards", "桜のカス"), "さくらのかす"},
    {YG_TR_NOOP("Cards", "桜のカス"), "さくらのかす"},
    {YG_TR_NOOP("Cards", "藤に不如帰"), "ふじにほととぎす"},
    {YG_TR_NOOP("Cards", "藤に短冊"), "ふじにたんざく"},
    {YG_TR_NOOP("Cards", "藤のカス"), "ふじのかす"},
    {YG_TR_NOOP("Cards", "藤のカス"), "ふじのかす"},
    {YG_TR_NOOP("Cards", "菖蒲に八橋"), "あやめにやつはし"},
    {YG_TR_NOOP("Cards", "菖蒲に短冊"), "あやめにたんざく"},
    {YG_TR_NOOP("Cards", "菖蒲のカス"), "あやめのかす"},
    {YG_TR_NOOP("Cards", "菖蒲のカス"), "あやめのかす"},
    {YG_TR_NOOP("Cards", "牡丹に蝶"), "ぼたんにちょう"},
    {YG_TR_NOOP("Cards", "牡丹に青短"), "ぼたんにあおたん"},
    {YG_TR_NOOP("Cards", "牡丹のカス"), "ぼたんのかす"},
    {YG_TR_NOOP("Cards", "牡丹のカス"), "ぼたんのかす"},
    {YG_TR_NOOP("Cards", "萩に猪"), "はぎにいのしし"},
    {YG_TR_NOOP("Cards", "萩に短冊"), "はぎにたんざく"},
    {YG_TR_NOOP("Cards", "萩のカス"), "はぎのかす"},
    {YG_TR_NOOP("Cards", "萩のカス"), "はぎのかす"},
    {YG_TR_NOOP("Cards", "坊主に月"), "ぼうずにつき"},
    {YG_TR_NOOP("Cards", "坊主に雁"), "ぼうずにかり"},
    {YG_TR_NOOP("Cards", "坊主のカス"), "ぼうずのかす"},
    {YG_TR_NOOP("Cards", "坊主のカス"), "ぼうずのかす"},
    {YG_TR_NOOP("Cards", "菊に盃"), "きくにさかずき"},
    {YG_TR_NOOP("Cards", "菊に青短"), "きくにあおたん"},
    {YG_TR_NOOP("Cards", "菊のカス"), "きくのかす"},
    {YG_TR_NOOP("Cards", "菊のカス"), "きくのかす"},
    {YG_TR_NOOP("Cards", "紅葉に鹿"), "もみじにしか"},
    {YG_TR_NOOP("Cards", "紅葉に青短"), "もみじにあおたん"},
    {YG_TR_NOOP("Cards", "紅葉のカス"), "もみじのかす"},
    {YG_TR_NOOP("Cards", "紅葉のカス"), "もみじのかす"},
    {YG_TR_NOOP("Cards", "柳に小野道風"), "やなぎにおののとうふう"},
    {YG_TR_NOOP("Cards", "柳に燕"), "やなぎにつばめ"},
    {YG_TR_NOOP("Cards", "柳に短冊"), "やなぎにたんざく"},
    {YG_TR_NOOP("Cards", "柳のカス"), "やなぎのかす"},
    {YG_TR_NOOP("Cards", "桐に鳳凰"), "きりにほうおう"},
    {YG_TR_NOOP("Cards", "桐のカス"), "きりのかす"},
    {YG_TR_NOOP("Cards", "桐のカス"), "きりのかす"},
    {YG_TR_NOOP("Cards", "桐のカス"), "きりのかす"},
}};

struct NamedTuki {
  std::string_view plant;
  std::string_view reading;
};

// Month m stands at index m - 1: card 28 is of month 28 / 4 + 1 = 8, whose plant is kTukis[7],
// "坊主".
constexpr std::array<NamedTuki, 12> kTukis = {{
    {YG_TR_NOOP("Cards", "松"), "まつ"},
    {YG_TR_NOOP("Cards", "梅"), "うめ"},
    {YG_TR_NOOP("Cards", "桜"), "さくら"},
    {YG_TR_NOOP("Cards", "藤"), "ふじ"},
    {YG_TR_NOOP("Cards", "菖蒲"), "あやめ"},
    {YG_TR_NOOP("Cards", "牡丹"), "ぼたん"},
    {YG_TR_NOOP("Cards", "萩"), "はぎ"},
    {YG_TR_NOOP("Cards", "坊主"), "ぼうず"},
    {YG_TR_NOOP("Cards", "菊"), "きく"},
    {YG_TR_NOOP("Cards", "紅葉"), "もみじ"},
    {YG_TR_NOOP("Cards", "柳"), "やなぎ"},
    {YG_TR_NOOP("Cards", "桐"), "きり"},
}};

}  // namespace

// A name does not identify a card, since the plain cards of a month share one: cards 2 and 3 are
// both "松のカス".
std::string_view FudaName(FudaNo f) {
  // An empty slot (kNoFuda, -1) has no row, so callers must rule it out before asking.
  assert(IsFuda(f));
  return kFudas[f].name;
}

std::string_view FudaReading(FudaNo f) {
  assert(IsFuda(f));
  return kFudas[f].reading;
}

std::string_view TukiPlantName(int tuki) {
  // Months count from 1; a month of 0 would index the table at -1.
  assert(tuki >= 1 && tuki <= 12);
  return kTukis[tuki - 1].plant;
}

std::string_view TukiPlantReading(int tuki) {
  assert(tuki >= 1 && tuki <= 12);
  return kTukis[tuki - 1].reading;
}

// Goes by points, not by place in the month: 41 and 45 both stand at place 1, yet 41 is worth 10
// and gives "タネ" while 45 is worth 1 and gives "カス". The result is the source word, not yet
// translated.
std::string_view FudaKindName(FudaNo f) {
  switch (FudaPointsOf(f)) {
    case 20:
      return YG_TR_NOOP("Cards", "光");
    case 10:
      return YG_TR_NOOP("Cards", "タネ");
    case 5:
      return YG_TR_NOOP("Cards", "短冊");
    // FudaPointsOf yields 20, 10, 5 or 1, so for a real card this is the 1-point case.
    default:
      return YG_TR_NOOP("Cards", "カス");
  }
}

// data() passes a pointer without a length, so the names in the tables must stay whole
// zero-terminated literals, not slices of longer text.
std::string SaidFudaName(FudaNo f) { return Translate("Cards", FudaName(f).data()); }

std::string SaidPlantName(int tuki) { return Translate("Cards", TukiPlantName(tuki).data()); }

}  // namespace yamagara
