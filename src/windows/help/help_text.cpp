/*
 * Builds the rich text that teaches the game by joining section builders in a fixed order. Each
 * heading carries an anchor, and the contents list links to those same anchors. Words are looked
 * up with QCoreApplication::translate on every call and nothing is cached, so a change of language
 * shows once HelpHtml is called again. Card pictures appear only as "fuda:n" image names, which
 * the widget showing the text has to resolve. Most prose is fixed, while the settlement rules and
 * the yaku points follow the rule set passed in.
 */
#include "windows/help/help_text.h"

#include <QCoreApplication>
#include <array>
#include <vector>

#include "model/card_names.h"
#include "model/half_turn.h"
#include "model/players.h"
#include "scoring/card_points.h"
#include "scoring/dekiyaku.h"
#include "scoring/month_settlement.h"
#include "scoring/rule_explanations.h"
#include "windows/shared/game_language.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

namespace yamagara {
namespace {

// A reading in hiragana, which only the Japanese chart gives.
QString Reading(std::string_view s) {
  // In other languages the empty string still fills its placeholder, so the cell keeps its layout
  // with an empty small line.
  if (CurrentLanguage() != QLatin1String("ja")) return QString();
  // A string_view need not end in a null character, so the length goes along with the pointer.
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Img(FudaNo f) { return FudaImageHtml(f, 45); }

// The tables take a little less than the page's width: a bordered table as wide as the page, or
// one whose cells would fill more, comes out a pixel wider than the page at some display sizes,
// which puts a needless scroll bar across the window.
#define YAMAGARA_HELP_TABLE "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"99%\">"

// The title goes into the heading unescaped, so it may hold markup and must not hold a stray < or
// &. Both values are filled in one arg call, so a percent sign inside the title is not taken for a
// placeholder.
QString Section(const char* anchor, const QString& title) {
  return QStringLiteral("<h2><a name=\"%1\"></a>%2</h2>").arg(QLatin1String(anchor), title);
}

// Writes the list of links near the top. Its order repeats the order in which HelpHtml joins the
// sections, and nothing ties the two together, so a section added or moved there needs the same
// change here.
QString Contents() {
  struct Entry {
    const char* anchor;
    const char* title;
  };
  // QT_TRANSLATE_NOOP only marks a title for the translation tools and leaves the string as it is.
  // The array is constant and built once, so the real lookup has to wait for the loop below, where
  // the current language applies.
  static constexpr Entry kEntries[] = {
      {kHelpTurnAnchor, QT_TRANSLATE_NOOP("HelpText", "手番のすすめ方")},
      {kHelpKeysAnchor, QT_TRANSLATE_NOOP("HelpText", "キーボードで遊ぶ")},
      {kHelpFudaAnchor, QT_TRANSLATE_NOOP("HelpText", "札の一覧")},
      {kHelpSettleAnchor, QT_TRANSLATE_NOOP("HelpText", "月の精算")},
      {kHelpExampleAnchor, QT_TRANSLATE_NOOP("HelpText", "精算の例")},
      {kHelpYakuAnchor, QT_TRANSLATE_NOOP("HelpText", "出来役")},
      {kHelpStrengthAnchor, QT_TRANSLATE_NOOP("HelpText", "相手の強さ")},
      {kHelpLookBackAnchor, QT_TRANSLATE_NOOP("HelpText", "手を追う・振り返る")}};
  QString s = QCoreApplication::translate("HelpText", "<p><b>目次</b></p><ul>");
  for (const Entry& e : kEntries)
    s += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
             .arg(QLatin1String(e.anchor), QCoreApplication::translate("HelpText", e.title));
  return s + QStringLiteral("</ul>");
}

// The contents list stands between two separately translated passages, straight after the welcome,
// so the links come before the longer explanation of the dealer draw and the table.
QString Introduction() {
  return QCoreApplication::translate(
             "HelpText",
             "<h1>ヤマガラの遊び方</h1>"
             "<p>ヤマガラは、花札の「八八（はちはち）」を三人で遊ぶゲームです。"
             "あなた（人間）と、弥次郎兵衛・喜多八の二人の相手が、同じ月の札を合わせて取り合います"
             "。"
             "１ゲームは１月から１２月までの１２か月です。月ごとに点数を精算し、"
             "１２か月の合計点で順位が決まります。</p>") +
         Contents() +
         QCoreApplication::translate(
             "HelpText",
             "<p>最初に「ゲーム」メニューの「新規ゲーム」を選ぶと、親決めの札が４枚伏せて出ます。"
             "４枚とも１月（松）の札で、松に鶴・松に赤短・松のカス２枚です。"
             "あなたが１枚クリックし、弥次郎兵衛と喜多八が残りから１枚ずつ引きます。"
             "いちばん良い札を引いた人が最初の月の親です。"
             "良い札の順は、松に鶴（光）、松に赤短（短冊）、松のカスで、"
             "カスどうしでは札の番号の小さいほう（札の一覧で左にあるほう）が勝ちます。"
             "だれも松に鶴を引かなければ、松に赤短を引いた人が親です。</p>"
             "<p><b>テーブルの見方：</b>左上が場（表向きの札、最大１２枚）で、"
             "その中段の左の黒い札が山札です。場の下の段があなたの手札、そのさらに下があなたの取り"
             "札です。"
             "右上に弥次郎兵衛、右下に喜多八の手札（伏せた札）と取り札があります。"
             "「親」の印は、その月の親の名前の横に出ます。"
             "場と手札のあいだの行には、だれの番か、何をすればよいかが出ます（手番の行）。"
             "いちばん下の行は、今の月と、三人の合計点です。</p>");
}

// The numbers in this prose are fixed text and hang together: three hands of 7 and 6 cards on the
// field use 27 of the 48, which leaves 21 in the stock. Each of the 21 plays turns up one stock
// card, so hands and stock run out together.
QString Turn() {
  return Section(kHelpTurnAnchor, QCoreApplication::translate("HelpText", "手番のすすめ方")) +
         QCoreApplication::translate(
             "HelpText",
             "<p>毎月、４８枚の札を切って、一人に７枚ずつ配り、場に６枚を表向きに並べます。"
             "残りの２１枚が山札です。</p>"
             "<p><b>札を出す順番：</b>あなた（人間）→弥次郎兵衛→喜多八→あなた…の順に、"
             "一人ずつ札を出します。月の最初に出すのは親です。親が弥次郎兵衛なら弥次郎兵衛と喜多八"
             "が、"
             "親が喜多八なら喜多八が出してから、あなたの番になります。"
             "それぞれの番では、次のように札を出します。</p>"
             "<ol>"
             "<li><b>手札を１枚出す。</b>あなたの番には、出したい手札を<b>ダブルクリック</"
             "b>します（キーボードでは、矢印キーで選んで Enter）。"
             "場に同じ月の札があれば、出した札と合わせて取ります。"
             "<ul>"
             "<li>同じ月の札が１枚なら、その札を取ります。</li>"
             "<li>２枚なら、どちらを取るか選びます。枠で囲まれた２枚のうち、"
             "取りたいほうを<b>クリック</b>してください（キーボードでは、矢印キーで選んで "
             "Enter）。</li>"
             "<li>３枚なら、出した札と合わせて４枚とも取ります。</li>"
             "<li>同じ月の札がなければ、出した札は場に置かれます。</li>"
             "</ul></li>"
             "<li><b>山札を１枚めくる。</b>山札のいちばん上の札が自動でめくられ、"
             "手札と同じように場の札を取るか、場に置かれます。"
             "２枚から選ぶときは、やはりクリック（または矢印キーと Enter）で選びます。</li>"
             "</ol>"
             "<p>三人が７枚ずつ出し終えると山札がなくなり、その月は終わって精算になります。"
             "取った札は、点数の種類ごとに各自の取り札の欄に並びます。"
             "札を囲む枠の色は、緑があなた、赤が弥次郎兵衛、青が喜多八の動きです。</p>"
             "<p><b>出来役は月の終わりに数えます。</b>"
             "こいこいのように、役ができたところで「こいこい」や「あがり」を宣言することはありませ"
             "ん。"
             "月の途中で役ができても、そのまま最後まで打ち、精算のときに各自の取り札にそろっている"
             "役を"
             "まとめて数えます。</p>"
             "<p>"
             "「オプション」の「取れる札を示す」がオンのときは、あなたの番に手札へマウスを重ねると"
             "（キーボードでは、枠のある手札について）、"
             "その札で取れる場の札が黄色の枠で示され、手番の行に何が起きるかが表示されます。"
             "「ヘルプ」の「対局の記録」には、全員の出した札と取った札が順に残ります。</p>");
}

// The key names are written out in the text and not read from the shortcuts themselves, so a
// changed shortcut needs a change here and in each translation.
QString Keys() {
  return Section(kHelpKeysAnchor, QCoreApplication::translate("HelpText", "キーボードで遊ぶ")) +
         QCoreApplication::translate(
             "HelpText",
             "<p>"
             "マウスを使わずにも遊べます。キーを使うと、いま選んでいる札に黄色と黒の点線の枠が出て"
             "、"
             "手番の行もキーでの出し方を案内します。</p>"
             "<ul>"
             "<li><b>手札を出す：</b>矢印キー（←→、↑↓も同じ）で手札の上の枠を動かし、"
             "Enter か Space でその札を出します。枠が出ていなければ Tab で手札に入ります。</li>"
             "<li><b>２枚から取る札を選ぶ：</b>矢印キーで枠で囲まれた２枚の間を動き、"
             "Enter か Space で取ります。</li>"
             "<li><b>親決め：</b>矢印キーで４枚の間を動き、Enter で引きます。</li>"
             "<li><b>月の結果・ゲームの結果：</b>Enter で、出ているボタン（「次の月」"
             "「１ゲーム終了です」「O.K.」）を押します。</li>"
             "<li><b>メニュー：</b>Alt+G が「ゲーム」、Alt+O が「オプション」、Alt+H が「ヘルプ」、"
             "F10 も「ゲーム」を開きます。Ctrl+N が新規ゲーム、Ctrl+Q が終了、F1 "
             "がこの遊び方です。</li>"
             "<li><b>表示の大きさ：</b>Ctrl+プラス（Ctrl+=、テンキーの＋も）で一段大きく、"
             "Ctrl+マイナスで一段小さくなります。</li>"
             "</ul>");
}

// Makes one table row per month with its four cards. The totals in the lead-in add up as 5×20 +
// 9×10 + 10×5 + 24×1 = 264, which is three times the 88 points that settlement takes from each
// player.
QString FudaChart() {
  QString s = Section(kHelpFudaAnchor, QCoreApplication::translate("HelpText", "札の一覧")) +
              QCoreApplication::translate(
                  "HelpText",
                  "<p>札は１２か月、各月４枚の４８枚です。点数は４種類あります。"
                  "光（２０点）が５枚、タネ（１０点）が９枚、短冊（５点）が１０枚、"
                  "カス（１点）が２４枚で、全部で２６４点（８８点の三人分）です。</p>") +
              QStringLiteral(YAMAGARA_HELP_TABLE) +
              QCoreApplication::translate(
                  "HelpText", "<tr><th>月</th><th colspan=\"4\">札（名前・読み・点数）</th></tr>");
  for (int tuki = 1; tuki <= 12; ++tuki) {
    // The month number fills %1 first, then the plant name and its reading fill %2 and %3
    // together. This opens the row, and the closing tag is added after the four cards.
    s += QCoreApplication::translate(
             "HelpText", "<tr><td align=\"center\">%1月<br>%2<br><small>%3</small></td>")
             .arg(tuki)
             .arg(QString::fromStdString(SaidPlantName(tuki)), Reading(TukiPlantReading(tuki)));
    for (int place = 0; place < 4; ++place) {
      // Card numbers run from 0 to 47, four to a month in order. Month 8, place 0 gives 4×7+0 =
      // 28, and month 12, place 3 gives 47.
      const auto f = static_cast<FudaNo>(4 * (tuki - 1) + place);
      // Each arg call fills the lowest placeholders still open, so the order here is picture,
      // name, reading, points, kind. FudaKindName gives only a pointer to translate, which reads
      // up to a null character, so the kind names must be null-terminated.
      s += QCoreApplication::translate(
               "HelpText", "<td align=\"center\">%1<br>%2<br><small>%3</small><br>%4点（%5）</td>")
               .arg(FudaImageHtml(f, kFudaWidth), QString::fromStdString(SaidFudaName(f)),
                    Reading(FudaReading(f)))
               .arg(FudaPointsOf(f))
               .arg(QCoreApplication::translate("Cards", FudaKindName(f).data()));
    }
    s += QStringLiteral("</tr>");
  }
  s += QCoreApplication::translate(
      "HelpText",
      "</table>"
      "<p>８月の光札「坊主に月」は、役の説明では「坊主」と呼びます。"
      "１１月の「柳（雨）」は、柳に小野道風が光、柳に燕がタネ、柳に短冊が短冊です。"
      "柳の短冊は七短・六短の枚数に入りません。</p>");
  return s;
}

// Describes the settlement as the given rules have it, choosing one wording for each optional
// rule. Only a setting equal to kTrue counts as on.
QString Settlement(const RuleSet& rules) {
  QString s =
      Section(kHelpSettleAnchor, QCoreApplication::translate("HelpText", "月の精算")) +
      QCoreApplication::translate(
          "HelpText",
          "<p>月が終わると、各自の取り札の点数を合計し、そこから８８点を引いたものが"
          "「取札点数」になります。三人の合計は２６４点なので、取札点数を足すと０になります。</p>"
          "<p>出来役（決まった札の組み合わせ）を作った人は、その役の点数を、"
          "ほかの二人から<b>一人ずつ</b>もらいます。"
          "「今月の得点」は、取札点数に出来役の受け払いを加えたものです。"
          "今月の得点がいちばん多い人が次の月の親になります（同点のときは親は変わりません）。"
          "下の「精算の例」に、ひと月の精算を数字で示します。</p>");
  if (rules.FukeRule == kTrue) {
    // This string opens a paragraph and a sentence that it leaves unfinished. Both branches below
    // must complete the sentence and close the paragraph, in each translation too.
    s += QCoreApplication::translate(
        "HelpText", "<p><b>フケ：</b>取り札の合計が２０点以下の人がいると「フケ」になり、");
    s += rules.FukeSettlement == kTrue
             ? QCoreApplication::translate(
                   "HelpText",
                   "その人がほかの二人から８８点ずつもらいます（取札点数も出来役も数えません）。</"
                   "p>")
             : QCoreApplication::translate(
                   "HelpText", "その月は無勝負として、だれの点数も動かずに次の月へ移ります。</p>");
  } else {
    // With the rule off, the paragraph is complete in itself, and FukeSettlement is not looked at
    // because it has no effect on the text.
    s += QCoreApplication::translate("HelpText",
                                     "<p><b>フケ：</b>今のルールではフケを採用していません。</p>");
  }
  if (rules.AmeSimaNagashi == kTrue)
    s += QCoreApplication::translate(
        "HelpText",
        "<p><b>雨シマ：</b>柳（雨）の４枚を揃えた人がいると、その月の出来役はすべて流れ"
        "（無効）になり、取り札による精算だけを行います。フケのほうが優先します。</p>");
  else
    s += QCoreApplication::translate(
        "HelpText",
        "<p><b>雨シマ：</b>今のルールでは役流しにしません。"
        "柳（雨）の４枚は、役が有効なら出来役「雨シマ」になります。</p>");
  s += rules.YonmaiRule == kTrue
           ? QCoreApplication::translate(
                 "HelpText",
                 "<p>配ったときに場へ同じ月の４枚がそろったら、その４枚は親が取ります。</p>")
           : QCoreApplication::translate(
                 "HelpText",
                 "<p>配ったときに場へ同じ月の４枚がそろったら、その４枚はビキ"
                 "（その月に最後に札を出す人）が取ります。</p>");
  return s;
}

// A month played to its end, as the captured cards lie: the bright and ribbons of 赤短 and
// 花見 with the human, 猪鹿蝶 with 弥次郎兵衛, the rest with 喜多八. Every number shown is the
// game's own settlement of these cards under the default rules, never a figure written here.
constexpr std::array<std::initializer_list<int>, kPlayerCount> kExampleCaptures = {{
    {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 16, 29, 32, 40},
    {4, 11, 13, 14, 15, 17, 18, 19, 20, 21, 24, 28, 36, 44},
    {22, 23, 25, 26, 27, 30, 31, 33, 34, 35, 37, 38, 39, 41, 42, 43, 45, 46, 47},
}};

// A positive number gets a plus and a negative one brings its own minus, so 12 gives "+12", -5
// gives "-5" and 0 stays "0".
QString Signed(int n) { return n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n); }

// Lays out the example captures on an empty table, runs the game's own scoring over them and
// writes the results as prose and a table. A change in the scoring code therefore reaches the
// example without editing figures here.
QString WorkedSettlement() {
  // The three example piles hold 15, 14 and 19 cards, and each of the 48 cards appears exactly
  // once. That has to stay so, because the text below states the sum of the piles as a fixed 264.
  TableState t = ClearedTable();
  for (int p = 0; p < kPlayerCount; ++p)
    for (int card : kExampleCaptures[p]) AppendToPile(t, p, static_cast<FudaNo>(card));
  // The example uses the default rules and not the player's, as its introduction says, so its yaku
  // points can differ from those in the yaku table further down.
  const RuleSet rules = DefaultRuleSet();
  std::array<std::int16_t, kPlayerCount> totals{};
  for (int p = 0; p < kPlayerCount; ++p) totals[p] = TorifudaTotal(t, p);
  const MonthSettlement settled = SettleMonthScores(t, rules);
  std::array<int, kPlayerCount> made{};
  // These totals feed the written-out formula in the table, while the result beside it comes from
  // the settlement above.
  for (int p = 0; p < kPlayerCount; ++p) made[p] = DekiyakuTotal(t, rules, p);

  auto name = [](int p) { return QString::fromStdString(SaidPlayerName(p)); };
  // Lists one player's yaku with their points, or a word for none. It reads the flags in the table
  // state, which this function never sets itself, so it has to run after the scoring calls that
  // were given that state.
  auto yaku = [&t, &rules](int p) {
    QStringList names;
    for (int n = 0; n < kDekiyakuKinds; ++n)
      if (t.Players[p].Dekiyaku[n] == kTrue)
        names << QCoreApplication::translate("HelpText", "%1（%2点）")
                     .arg(QCoreApplication::translate("Dekiyaku", DekiyakuCaption(n).data()))
                     .arg(rules.YakuRule[n].Points);
    return names.isEmpty() ? QCoreApplication::translate("HelpText", "なし")
                           : names.join(QCoreApplication::translate("HelpText", "、"));
  };

  // This passage states as fact that nobody is at 20 points or less and that nobody holds all four
  // cards of 柳. In the example those cards, 40 to 43, are split between the human and 喜多八. New
  // example cards must keep both statements true.
  QString s =
      Section(kHelpExampleAnchor, QCoreApplication::translate("HelpText", "精算の例")) +
      QCoreApplication::translate(
          "HelpText",
          "<p>"
          "既定のルール（フケあり）で、ある月が終わったときに三人の取り札が次のようだったとします。"
          "取り札の合計が２０点以下の人はおらず、柳の４枚をそろえた人もいないので、"
          "ふつうの精算です。</p>");
  for (int p = 0; p < kPlayerCount; ++p) {
    s += QCoreApplication::translate("HelpText", "<p><b>%1</b>（合計 %2点）<br>")
             .arg(name(p))
             .arg(totals[p]);
    for (int card : kExampleCaptures[p]) s += FudaImageHtml(card, 30);
    s += QStringLiteral("</p>");
  }
  s += QStringLiteral(YAMAGARA_HELP_TABLE) +
       QCoreApplication::translate(
           "HelpText",
           "<tr><th></th><th>取り札の合計</th><th>取札点数<br>（合計−88）</th><th>出来役</th>"
           "<th>出来役の受け払い</th><th>今月の得点</th></tr>");
  for (int p = 0; p < kPlayerCount; ++p) {
    // The other two players, counted on from p and wrapping round: for player 1 they are 2 and 0.
    // The order only decides which total is subtracted first.
    const int a = (p + 1) % kPlayerCount, b = (p + 2) % kPlayerCount;
    // Nine values go in one at a time, lowest placeholder first, so the calls must stay in the
    // order of %1 to %9. With yaku totals of 10, 4 and 0 the formula gives 2×10−4−0 = 16, 2×4−0−10
    // = −2 and 2×0−10−4 = −14, which add up to 0. The figure shown as %8 is the month's score less
    // the card points.
    s += QCoreApplication::translate(
             "HelpText",
             "<tr><td><b>%1</b></td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
             "<td>%4</td><td>2×%5−%6−%7＝%8</td><td align=\"right\"><b>%9</b></td></tr>")
             .arg(name(p))
             .arg(totals[p])
             .arg(settled.Torifuda[p])
             .arg(yaku(p))
             .arg(made[p])
             .arg(made[a])
             .arg(made[b])
             .arg(Signed(settled.Score[p] - settled.Torifuda[p]))
             .arg(settled.Score[p]);
  }
  s += QStringLiteral("</table>");
  int sum = 0;
  QStringList terms;
  for (int p = 0; p < kPlayerCount; ++p) {
    sum += settled.Score[p];
    // The first term goes without a plus and the later ones take their sign from Signed, so
    // joining them with no separator reads as a sum: 30, -10 and -20 become 30-10-20.
    terms << (p == 0 ? QString::number(settled.Score[p]) : Signed(settled.Score[p]));
  }
  // The next dealer is worked out from the example's scores, so the name in the closing sentence
  // follows the cards.
  const int nextOya = NextOyaOf(settled.Score, kHuman);
  // The inner string is filled completely before it goes into the outer one. Otherwise its own %1
  // to %3 would be mixed up with the outer placeholders.
  s += QCoreApplication::translate(
           "HelpText",
           "<p>取札点数は、取り札の合計から８８点を引いたものです。"
           "三人の取り札の合計は %1＝264点（８８点の三人分）なので、取札点数を足すと０になります。"
           "出来役を作った人は、その点数をほかの二人から一人ずつもらいます。"
           "自分の役の点数を二人分もらい、二人の役の点数を一人分ずつ払うので、"
           "出来役の受け払いは「２×自分の役の点数−一人目の役の点数−二人目の役の点数」です。"
           "今月の得点は、取札点数に出来役の受け払いを加えたものです。</p>"
           "<p>三人の今月の得点を足すと %2＝%3 で、取札点数の合計も受け払いの合計も０なので、"
           "いつも０になります。次の月の親は、今月の得点がいちばん多い%4です。</p>")
           .arg(QCoreApplication::translate("HelpText", "%1＋%2＋%3")
                    .arg(totals[0])
                    .arg(totals[1])
                    .arg(totals[2]))
           .arg(terms.join(QString()))
           .arg(sum)
           .arg(name(nextOya));
  return s;
}

// Lists every yaku with the points of the given rules. The paragraph on which yaku replace which
// is fixed text and must be kept in step with the scoring by hand.
QString Yaku(const RuleSet& rules) {
  QString s =
      Section(kHelpYakuAnchor, QCoreApplication::translate("HelpText", "出来役")) +
      QCoreApplication::translate(
          "HelpText",
          "<p>点数は今のルール設定のものです（「オプション」の「ルール設定」で変えられ、"
          "次の新規ゲームから使われます）。大きい役は、それに含まれる小さい役の代わりになります。"
          "五光ができれば四光と松桐坊主は数えず、四光ができれば松桐坊主は数えません。"
          "のみができれば月見と花見は数えません。そのほかの役は重ねて数えます。</p>") +
      QStringLiteral(YAMAGARA_HELP_TABLE) +
      QCoreApplication::translate("HelpText",
                                  "<tr><th>役</th><th>点数</th><th>札</th><th>説明</th></tr>");
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    const DekiyakuExplanation e = ExplainDekiyaku(n);
    QString cards;
    for (FudaNo f : e.Fudas) cards += Img(f);
    const YakuRuleEntry& rule = rules.YakuRule[n];
    // A yaku that is switched off keeps its row, cards and explanation, and only its points give
    // way to a note that it is not used.
    const QString points = rule.Enabled == kTrue
                               ? QCoreApplication::translate("HelpText", "%1点").arg(rule.Points)
                               : QCoreApplication::translate("HelpText", "使わない");
    // The explanation is escaped before its line breaks become <br>, since the other way round
    // would escape the tags and show them as text. All four values go in with one call, so a
    // percent sign in an explanation is left alone.
    s += QStringLiteral(
             "<tr><td><b>%1</b></td><td align=\"right\">%2</td><td>%3</td><td>%4</td></tr>")
             .arg(QCoreApplication::translate("Dekiyaku", e.Title.data()), points, cards,
                  QCoreApplication::translate("Dekiyaku", e.Text.data())
                      .toHtmlEscaped()
                      .replace('\n', "<br>"));
  }
  return s + QStringLiteral("</table>");
}

// The heading is longer than its entry in the contents list. The link still works because both use
// the same anchor and not the title.
QString Strengths() {
  return Section(kHelpStrengthAnchor, QCoreApplication::translate(
                                          "HelpText", "相手の強さ（人並み・お子様・名人・入門）")) +
         QCoreApplication::translate(
             "HelpText",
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
             "<p>どの強さでも、相手は自分の手札・場・取り札だけを見て打ちます。"
             "あなたの手札や山札をのぞくことはありません。"
             "なお、各月の最初に親の番として打つ手は、設定にかかわらず人並みです。</p>");
}

// The marks of 8 and 20 points are written into the text, so they must follow the code that grades
// moves. As the text has it, a gap of 12 is a doubtful move and a gap of 25 a bad one.
QString LookBack() {
  return Section(kHelpLookBackAnchor,
                 QCoreApplication::translate("HelpText", "手を追う・振り返る")) +
         QCoreApplication::translate(
             "HelpText",
             "<p><b>手を追う：</"
             "b>「オプション」の「札の動きを見せる」で出した札や取った札が動いて見え、"
             "「直前の手を示す」で各人の直前の手の札が色の枠で囲まれ、場の右にその手が言葉で出ます"
             "。"
             "「コンピュータの手を一手ずつ見る」を入れると、コンピュータが一手打つごとに止まり、"
             "テーブルをクリックするか Space か Enter "
             "で次へ進みます。山札の右には残りの枚数が出て、"
             "取り札の並びにマウスを重ねると、その人の取り札が光・タネ・短冊・カスに分かれて並びま"
             "す。"
             "月の結果の「内訳」は、取り札の点、88点、出来役の受け取りと支払いを足して今月の得点に"
             "なるまでを示します。</p>"
             "<p><b>振り返る：</b>終わった対局はすべて残ります。「ヘルプ」の「対局の一覧」で"
             "対局を選ぶか、「ゲーム」の「振り返り…」、ゲームの結果の「振り返る」で開くと、"
             "一手ずつ（←→）、一月ずつ（↑↓）たどれます。「名人の評価」には、あなたの一手ごとに、"
             "そのとき見えていた札だけから名人が見込んだ点と、最善の手との差が出ます。"
             "差が 8点以上なら疑問手、20点以上なら悪手です。「ここから打ち直す」で、その場面から"
             "練習のゲームを続けられます（記録室には数えません）。"
             "「名人の手を示す」を入れると、あなたの番に名人ならどの札を出すかが紫の枠で示されます"
             "（その対局には印が付きます）。</p>");
}

}  // namespace

// The height is found in designed pixels by multiplying before dividing, because the card's height
// over its width would lose its fraction in whole numbers. Both sides are then scaled. The name is
// escaped because it stands inside a quoted attribute, and `fuda` must be a real card number since
// it is cast and used to look up that name.
QString FudaImageHtml(int fuda, int width) {
  // At the display scale, as the text around it is.
  return QStringLiteral("<img src=\"fuda:%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
      .arg(fuda)
      .arg(Scaled(width))
      .arg(Scaled(width * kFudaHeight / kFudaWidth))
      .arg(QString::fromStdString(SaidFudaName(static_cast<FudaNo>(fuda))).toHtmlEscaped());
}

// Settlement and Yaku take the caller's rules, while the worked month between them uses the
// defaults. The result is a complete page, built anew on each call.
QString HelpHtml(const RuleSet& rules) {
  return QStringLiteral("<html><body>") + Introduction() + Turn() + Keys() + FudaChart() +
         Settlement(rules) + WorkedSettlement() + Yaku(rules) + Strengths() + LookBack() +
         QStringLiteral("</body></html>");
}

}  // namespace yamagara
