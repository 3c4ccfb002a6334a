/*
 * Supplies the titles and texts of the rule explanations, from the dekiyaku table or from
 * literals. Nothing here calls the installed translation: the literals are only marked for the
 * translators' lists, so whoever shows them must translate them.
 */
#include "scoring/rule_explanations.h"

#include "model/dekiyaku_table.h"
#include "model/words.h"

namespace yamagara {

DekiyakuExplanation ExplainDekiyaku(int dekiyakuNo) {
  const DekiyakuEntry& e = DekiyakuOf(dekiyakuNo);
  // The title is the rule window's caption: "松桐坊主" although the month result says "松桐坊".
  return {e.Caption, e.ExampleFudas.Span(), e.ExampleText};
}

TextExplanation ExplainAmeSimaNagashi() {
  // The views point at string literals, so they stay valid after the return.
  return {YG_TR_NOOP("Dekiyaku", "役流し"),
          YG_TR_NOOP("Dekiyaku",
                     "\n"
                     "雨シマが出来た場合、すべての出来役を無効にします。\n"
                     "取り札による精算だけを行います。\n"
                     "\n"
                     "※フケを採用している場合は、フケが優先します。")};
}

TextExplanation ExplainFuke() {
  return {YG_TR_NOOP("Dekiyaku", "フケ"),
          YG_TR_NOOP("Dekiyaku",
                     "\n"
                     "取り札の合計点数が20点以下の場合、フケとなります。\n"
                     "\n"
                     "※雨シマの役流しに優先します。")};
}

}  // namespace yamagara
