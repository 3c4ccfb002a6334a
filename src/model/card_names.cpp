#include "model/card_names.h"

#include <array>
#include <cassert>

namespace yamagara {
namespace {

struct NamedFuda {
  std::string_view name;
  std::string_view reading;
};

// Card n is month n / 4 + 1, place n % 4, as the card sheet lays them out.
constexpr std::array<NamedFuda, kFudaCount> kFudas = {{
    {"松に鶴", "まつにつる"},
    {"松に赤短", "まつにあかたん"},
    {"松のカス", "まつのかす"},
    {"松のカス", "まつのかす"},
    {"梅に鶯", "うめにうぐいす"},
    {"梅に赤短", "うめにあかたん"},
    {"梅のカス", "うめのかす"},
    {"梅のカス", "うめのかす"},
    {"桜に幕", "さくらにまく"},
    {"桜に赤短", "さくらにあかたん"},
    {"桜のカス", "さくらのかす"},
    {"桜のカス", "さくらのかす"},
    {"藤に不如帰", "ふじにほととぎす"},
    {"藤に短冊", "ふじにたんざく"},
    {"藤のカス", "ふじのかす"},
    {"藤のカス", "ふじのかす"},
    {"菖蒲に八橋", "あやめにやつはし"},
    {"菖蒲に短冊", "あやめにたんざく"},
    {"菖蒲のカス", "あやめのかす"},
    {"菖蒲のカス", "あやめのかす"},
    {"牡丹に蝶", "ぼたんにちょう"},
    {"牡丹に青短", "ぼたんにあおたん"},
    {"牡丹のカス", "ぼたんのかす"},
    {"牡丹のカス", "ぼたんのかす"},
    {"萩に猪", "はぎにいのしし"},
    {"萩に短冊", "はぎにたんざく"},
    {"萩のカス", "はぎのかす"},
    {"萩のカス", "はぎのかす"},
    {"坊主に月", "ぼうずにつき"},
    {"坊主に雁", "ぼうずにかり"},
    {"坊主のカス", "ぼうずのかす"},
    {"坊主のカス", "ぼうずのかす"},
    {"菊に盃", "きくにさかずき"},
    {"菊に青短", "きくにあおたん"},
    {"菊のカス", "きくのかす"},
    {"菊のカス", "きくのかす"},
    {"紅葉に鹿", "もみじにしか"},
    {"紅葉に青短", "もみじにあおたん"},
    {"紅葉のカス", "もみじのかす"},
    {"紅葉のカス", "もみじのかす"},
    {"柳に小野道風", "やなぎにおののとうふう"},
    {"柳に燕", "やなぎにつばめ"},
    {"柳に短冊", "やなぎにたんざく"},
    {"柳のカス", "やなぎのかす"},
    {"桐に鳳凰", "きりにほうおう"},
    {"桐のカス", "きりのかす"},
    {"桐のカス", "きりのかす"},
    {"桐のカス", "きりのかす"},
}};

struct NamedTuki {
  std::string_view plant;
  std::string_view reading;
};

constexpr std::array<NamedTuki, 12> kTukis = {{
    {"松", "まつ"},
    {"梅", "うめ"},
    {"桜", "さくら"},
    {"藤", "ふじ"},
    {"菖蒲", "あやめ"},
    {"牡丹", "ぼたん"},
    {"萩", "はぎ"},
    {"坊主", "ぼうず"},
    {"菊", "きく"},
    {"紅葉", "もみじ"},
    {"柳", "やなぎ"},
    {"桐", "きり"},
}};

}  // namespace

std::string_view FudaName(FudaNo f) {
  assert(IsFuda(f));
  return kFudas[f].name;
}

std::string_view FudaReading(FudaNo f) {
  assert(IsFuda(f));
  return kFudas[f].reading;
}

std::string_view TukiPlantName(int tuki) {
  assert(tuki >= 1 && tuki <= 12);
  return kTukis[tuki - 1].plant;
}

std::string_view TukiPlantReading(int tuki) {
  assert(tuki >= 1 && tuki <= 12);
  return kTukis[tuki - 1].reading;
}

std::string_view FudaKindName(FudaNo f) {
  switch (FudaPointsOf(f)) {
    case 20:
      return "光";
    case 10:
      return "タネ";
    case 5:
      return "短冊";
    default:
      return "カス";
  }
}

}  // namespace yamagara
