#include "scoring/rule_explanations.h"

#include <array>
#include <cassert>

#include "model/players.h"
#include "model/rules.h"
#include "scoring/dekiyaku.h"

namespace yamagara {
namespace {

struct ExampleRow {
  std::array<FudaNo, kMaxExampleFudas> fudas;
  int count;
  std::string_view text;
};

// 七短 and 六短 count ribbons, so any set without the willow ribbon (42) will do; these are the
// sets the window shows, and their sentences say so.
constexpr std::array<ExampleRow, kDekiyakuKinds> kExamples = {{
    {{0, 8, 28, 40, 44},
     5,
     "「松に鶴」「桜に幕」「坊主」「柳に小野道風」「桐に鳳凰」を揃えたもの。"},
    {{0, 8, 28, 44}, 4, "「松に鶴」「桜に幕」「坊主」「桐に鳳凰」を揃えたもの。"},
    {{0, 28, 44}, 3, "「松に鶴」「坊主」「桐に鳳凰」を揃えたもの。"},
    {{1, 5, 13, 17, 25, 21, 37},
     7,
     "「柳」以外の短冊を七枚揃えたもの。\n上に表示したのは１つの例です。"},
    {{1, 9, 13, 25, 21, 33},
     6,
     "「柳」以外の短冊を六枚揃えたもの。\n上に表示したのは１つの例です。"},
    {{21, 33, 37}, 3, "「牡丹」「菊」「紅葉」の短冊を揃えたもの。"},
    {{1, 5, 9}, 3, "「松」「梅」「桜」の短冊を揃えたもの。"},
    {{8, 28, 32}, 3, "「坊主」「桜に幕」「菊に盃」を揃えたもの。"},
    {{28, 32}, 2, "「坊主」「菊に盃」を揃えたもの。"},
    {{8, 32}, 2, "「桜に幕」「菊に盃」を揃えたもの。"},
    {{0, 4, 8}, 3, "「松に鶴」「梅に鶯」「桜に幕」を揃えたもの。"},
    {{24, 36, 20}, 3, "「萩に猪」「紅葉に鹿」「牡丹に蝶」を揃えたもの。"},
    {{13, 17, 25}, 3, "「藤」「菖蒲」「萩」の短冊を揃えたもの。"},
    {{12, 13, 14, 15}, 4, "「藤」を４枚揃えたもの。"},
    {{40, 41, 42, 43}, 4, "「柳（雨）」を４枚揃えたもの。"},
    {{44, 45, 46, 47}, 4, "「桐」を４枚揃えたもの。"},
}};

}  // namespace

DekiyakuExplanation ExplainDekiyaku(int dekiyakuNo) {
  assert(dekiyakuNo >= 0 && dekiyakuNo < kDekiyakuKinds);
  const ExampleRow& row = kExamples[dekiyakuNo];
  // The month result calls 松桐坊主 by its short name; the explanation uses the full caption.
  const std::string_view title =
      dekiyakuNo == kMatuKiriBozu ? DekiyakuCaption(dekiyakuNo) : DekiyakuName(dekiyakuNo);
  return {title, std::span<const FudaNo>(row.fudas.data(), static_cast<std::size_t>(row.count)),
          row.text};
}

TextExplanation ExplainAmeSimaNagashi() {
  return {"役流し",
          "\n"
          "雨シマが出来た場合、すべての出来役を無効にします。\n"
          "取り札による精算だけを行います。\n"
          "\n"
          "※フケを採用している場合は、フケが優先します。"};
}

TextExplanation ExplainFuke() {
  return {"フケ",
          "\n"
          "取り札の合計点数が20点以下の場合、フケとなります。\n"
          "\n"
          "※雨シマの役流しに優先します。"};
}

}  // namespace yamagara
