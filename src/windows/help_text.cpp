/*
 * Builds the help as one rich text page, joined by HelpHtml from six parts in reading order.
 * Settlement and Yaku word themselves by the RuleSet passed in, so the page must be built again
 * when the rules change; the chart is filled from the card tables, and the other parts are fixed
 * text. Cards appear as img tags with a "fuda:" source, which the widget showing the page has to
 * resolve to pictures.
 */
#include "windows/help_text.h"

#include "model/card_names.h"
#include "model/players.h"
#include "scoring/dekiyaku.h"
#include "scoring/rule_explanations.h"
#include "windows/card_sheet.h"
#include "windows/window_support.h"

namespace yamagara {
namespace {

// The length is passed along, so the view need not end in a NUL; the bytes are read as UTF-8.
QString U(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Img(FudaNo f) { return FudaImageHtml(f, 45); }

// The empty named anchor stands before the title so that a link to it scrolls to the heading. An
// anchor used from elsewhere comes from a shared constant; the name here and in the link must be
// the same.
QString Section(const char* anchor, const QString& title) {
  return QStringLiteral("<h2><a name=\"%1\"></a>%2</h2>").arg(QLatin1String(anchor), title);
}

QString Introduction() {
  return QStringLiteral(
      "<h1>ヤマガラの遊び方</h1>"
      "<p>ヤマガラは、花札の「八八（はちはち）」を三人で遊ぶゲームです。"
      "あなた（人間）と、弥次郎兵衛・喜多八の二人の相手が、同じ月の札を合わせて取り合います。"
      "１ゲームは１月から１２月までの１２か月です。月ごとに点数を精算し、"
      "１２か月の合計点で順位が決まります。</p>"
      "<p>最初に「ゲーム」メニューの「新規ゲーム」を選ぶと、親決めの札が４枚伏せて出ます。"
      "１枚クリックしてください。いちばん小さい月の札を引いた人が最初の月の親です。</p>");
}

// The numbers in this text are fixed and must agree with each other: three hands of 7 and 6 cards
// on the field take 27 of the 48, which leaves 21 in the stock, one for each of the 21 turns.
QString Turn() {
  return Section(kHelpTurnAnchor, QStringLiteral("手番のすすめ方")) +
         QStringLiteral(
             "<p>毎月、４８枚の札を切って、一人に７枚ずつ配り、場に６枚を表向きに並べます。"
             "残りの２１枚が山札です。親から順に、一人ずつ次のように札を出します。</p>"
             "<ol>"
             "<li><b>手札を１枚出す。</b>あなたの番には、出したい手札を<b>ダブルクリック</"
             "b>します。"
             "場に同じ月の札があれば、出した札と合わせて取ります。"
             "<ul>"
             "<li>同じ月の札が１枚なら、その札を取ります。</li>"
             "<li>２枚なら、どちらを取るか選びます。枠で囲まれた２枚のうち、"
             "取りたいほうを<b>クリック</b>してください。</li>"
             "<li>３枚なら、出した札と合わせて４枚とも取ります。</li>"
             "<li>同じ月の札がなければ、出した札は場に置かれます。</li>"
             "</ul></li>"
             "<li><b>山札を１枚めくる。</b>山札のいちばん上の札が自動でめくられ、"
             "手札と同じように場の札を取るか、場に置かれます。"
             "２枚から選ぶときは、やはりクリックで選びます。</li>"
             "</ol>"
             "<p>三人が７枚ずつ出し終えると山札がなくなり、その月は終わって精算になります。"
             "取った札は、点数の種類ごとに各自の取り札の欄に並びます。"
             "札を囲む枠の色は、緑があなた、赤が弥次郎兵衛、青が喜多八の動きです。</p>"
             "<p>"
             "「オプション」の「取れる札を示す」がオンのときは、あなたの番に手札へマウスを重ねると"
             "、"
             "その札で取れる場の札が黄色の枠で示され、下の欄に何が起きるかが表示されます。"
             "「ヘルプ」の「対局の記録」には、全員の出した札と取った札が順に残ります。</p>");
}

// The totals in the opening text are written by hand, not summed from the card tables: 5 x 20 + 9
// x 10 + 10 x 5 + 24 x 1 = 264, which is 3 x 88. The table below them does come from the card
// functions.
QString FudaChart() {
  QString s = Section(kHelpFudaAnchor, QStringLiteral("札の一覧")) +
              QStringLiteral(
                  "<p>札は１２か月、各月４枚の４８枚です。点数は４種類あります。"
                  "光（２０点）が５枚、タネ（１０点）が９枚、短冊（５点）が１０枚、"
                  "カス（１点）が２４枚で、全部で２６４点（８８点の三人分）です。</p>"
                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                  "<tr><th>月</th><th colspan=\"4\">札（名前・読み・点数）</th></tr>");
  for (int tuki = 1; tuki <= 12; ++tuki) {
    s += QStringLiteral("<tr><td align=\"center\">%1月<br>%2<br><small>%3</small></td>")
             .arg(tuki)
             .arg(U(TukiPlantName(tuki)), U(TukiPlantReading(tuki)));
    for (int place = 0; place < 4; ++place) {
      // Card numbers run month by month, four to a month, from 0: month 8, place 0 is card 28, and
      // month 12, place 3 is card 47, the last.
      const auto f = static_cast<FudaNo>(4 * (tuki - 1) + place);
      s += QStringLiteral("<td align=\"center\">%1<br>%2<br><small>%3</small><br>%4点（%5）</td>")
               .arg(FudaImageHtml(f, kFudaWidth), U(FudaName(f)), U(FudaReading(f)))
               .arg(FudaPointsOf(f))
               .arg(U(FudaKindName(f)));
    }
    s += QStringLiteral("</tr>");
  }
  s += QStringLiteral(
      "</table>"
      "<p>８月の光札「坊主に月」は、役の説明では「坊主」と呼びます。"
      "１１月の「柳（雨）」は、柳に小野道風が光、柳に燕がタネ、柳に短冊が短冊です。"
      "柳の短冊は七短・六短の枚数に入りません。</p>");
  return s;
}

// The 88 taken from each player makes the month sum to zero: captures of 100, 90 and 74 become
// +12, +2 and -14. Each rule below has a sentence for either setting, so the text describes only
// the rules in force.
QString Settlement(const RuleSet& rules) {
  QString s =
      Section("settle", QStringLiteral("月の精算")) +
      QStringLiteral(
          "<p>月が終わると、各自の取り札の点数を合計し、そこから８８点を引いたものが"
          "「取札点数」になります。三人の合計は２６４点なので、取札点数を足すと０になります。</p>"
          "<p>出来役（決まった札の組み合わせ）を作った人は、その役の点数を、"
          "ほかの二人から<b>一人ずつ</b>もらいます。"
          "「今月の得点」は、取札点数に出来役の受け払いを加えたものです。"
          "今月の得点がいちばん多い人が次の月の親になります（同点のときは親は変わりません）。</p>");
  if (rules.FukeRule == kTrue) {
    s += QStringLiteral("<p><b>フケ：</b>取り札の合計が２０点以下の人がいると「フケ」になり、");
    // FukeSettlement matters only while FukeRule is on, so it is read inside that branch. Both
    // sentences close the paragraph opened just before.
    s += rules.FukeSettlement == kTrue
             ? QStringLiteral(
                   "その人がほかの二人から８８点ずつもらいます（取札点数も出来役も数えません）。</"
                   "p>")
             : QStringLiteral("その月は無勝負として、だれの点数も動かずに次の月へ移ります。</p>");
  } else {
    s += QStringLiteral("<p><b>フケ：</b>今のルールではフケを採用していません。</p>");
  }
  if (rules.AmeSimaNagashi == kTrue)
    s += QStringLiteral(
        "<p><b>雨シマ：</b>柳（雨）の４枚を揃えた人がいると、その月の出来役はすべて流れ"
        "（無効）になり、取り札による精算だけを行います。フケのほうが優先します。</p>");
  else
    s += QStringLiteral(
        "<p><b>雨シマ：</b>今のルールでは役流しにしません。"
        "柳（雨）の４枚は、役が有効なら出来役「雨シマ」になります。</p>");
  s += rules.YonmaiRule == kTrue
           ? QStringLiteral(
                 "<p>配ったときに場へ同じ月の４枚がそろったら、その４枚は親が取ります。</p>")
           : QStringLiteral(
                 "<p>配ったときに場へ同じ月の４枚がそろったら、その４枚はビキ"
                 "（その月に最後に札を出す人）が取ります。</p>");
  return s;
}

QString Yaku(const RuleSet& rules) {
  QString s =
      Section(kHelpYakuAnchor, QStringLiteral("出来役")) +
      QStringLiteral(
          "<p>点数は今のルール設定のものです（「オプション」の「ルール設定」で変えられ、"
          "次の新規ゲームから使われます）。大きい役は、それに含まれる小さい役の代わりになります。"
          "五光ができれば四光と松桐坊主は数えず、四光ができれば松桐坊主は数えません。"
          "のみができれば月見と花見は数えません。そのほかの役は重ねて数えます。</p>"
          "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
          "<tr><th>役</th><th>点数</th><th>札</th><th>説明</th></tr>");
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    const DekiyakuExplanation e = ExplainDekiyaku(n);
    QString cards;
    for (FudaNo f : e.Fudas) cards += Img(f);
    const YakuRuleEntry& rule = rules.YakuRule[n];
    // A dekiyaku that is switched off keeps its row and its cards, but says that it is not used in
    // place of its points.
    const QString points = rule.Enabled == kTrue ? QStringLiteral("%1点").arg(rule.Points)
                                                 : QStringLiteral("使わない");
    // The text is escaped before its line breaks become br tags; the other way round the tags
    // themselves would be escaped and shown as words. All four values go into one arg call, so a
    // percent sign within one of them is not taken for a place to fill.
    s += QStringLiteral(
             "<tr><td><b>%1</b></td><td align=\"right\">%2</td><td>%3</td><td>%4</td></tr>")
             .arg(U(e.Title), points, cards, U(e.Text).toHtmlEscaped().replace('\n', "<br>"));
  }
  return s + QStringLiteral("</table>");
}

QString Strengths() {
  return Section("strength", QStringLiteral("相手の強さ（人並み・お子様・名人・入門）")) +
         QStringLiteral(
             "<p>弥次郎兵衛と喜多八の強さは、「ルール設定」でそれぞれ選べます。</p>"
             "<ul>"
             "<li><b>人並み：</b>場と全員の取り札を見て、作れそうな出来役を狙い、"
             "ほかの人の役の邪魔もします。価値の高い札から取りにいく、ふつうの打ち手です。</li>"
             "<li><b>お子様：</b>出来役のことは考えず、目の前の価値の高い札を取るだけの、"
             "やさしい打ち手です。取れる札がなければ、いちばん要らない札を捨てます。</li>"
             "<li><b>名人：</b>見えない札（ほかの人の手札と山札）の並びを何通りも思い浮かべ、"
             "月の終わりまで先を読んで打つ、いちばん強い打ち手です。</li>"
             "<li><b>入門：</b>目に入った札を取りにいく、初めての人向けの打ち手です。"
             "出来役はあまり狙いませんが、光札が取れるときは逃しません。</li>"
             "</ul>"
             "<p>どちらの強さでも、相手は自分の手札・場・取り札だけを見て打ちます。"
             "あなたの手札や山札をのぞくことはありません。"
             "なお、各月の最初に親の番として打つ手は、設定にかかわらず人並みです。</p>");
}

}  // namespace

// The height follows the card's own proportions. The multiplication comes before the division
// because these are whole numbers: dividing first would drop the fraction of the ratio. A width of
// kFudaWidth gives exactly kFudaHeight before scaling. The card's name goes into alt for readers
// who cannot see the picture.
QString FudaImageHtml(int fuda, int width) {
  // At the display scale, as the text around it is.
  return QStringLiteral("<img src=\"fuda:%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
      .arg(fuda)
      .arg(Scaled(width))
      .arg(Scaled(width * kFudaHeight / kFudaWidth))
      .arg(U(FudaName(static_cast<FudaNo>(fuda))));
}

QString HelpHtml(const RuleSet& rules) {
  return QStringLiteral("<html><body>") + Introduction() + Turn() + FudaChart() +
         Settlement(rules) + Yaku(rules) + Strengths() + QStringLiteral("</body></html>");
}

}  // namespace yamagara
