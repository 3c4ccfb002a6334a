/*
 * Words a settled month and the rows of a game result without settling anything itself: points
 * come from the settlement, and only the payments between players are spelled out here.
 * BreakdownOf chooses by the settlement's mode which lines each player gets, with CardLines and
 * DekiyakuLines adding theirs to the list they are handed. Texts are translated as they are made,
 * so after a change of language they have to be asked for again.
 */
#include "windows/shared/result_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

#include "model/dekiyaku_table.h"
#include "model/players.h"

namespace yamagara {

namespace {

// A dekiyaku's name in the player's language.
QString Said(std::string_view name) { return QCoreApplication::translate("Dekiyaku", name.data()); }

}  // namespace

QString MonthResultTitle(int month) {
  return QCoreApplication::translate("ResultTexts", "%1月の結果").arg(month);
}

QString DekiyakuColumnText(const MonthSettlement& settled, int player) {
  // These two tests come before the list, so a player with fuke or the one who voided the month
  // never has dekiyaku listed. The mode is not looked at here.
  if (player == settled.FukePlayer) return QCoreApplication::translate("ResultTexts", "フケ");
  if (player == settled.AmeSimaPlayer)
    return QCoreApplication::translate("ResultTexts", "%1\n役流れ")
        .arg(Said(DekiyakuName(kAmeSima)));
  QStringList lines;
  // Said hands the name on as a C string, so DekiyakuName must give whole, null-terminated names,
  // not slices of a longer text.
  for (const MadeDekiyaku& d : settled.Dekiyaku[player])
    lines << Said(DekiyakuName(d.DekiyakuNo)) + QStringLiteral("  ") + QString::number(d.Points);
  return lines.join(QLatin1Char('\n'));
}

namespace {

constexpr int kBalance = 88;  // a third of the deck's points, what a player holds at the start

QString Name(int player) { return QString::fromStdString(SaidPlayerName(player)); }

// Card points less the 88 every player starts from.
void CardLines(const MonthSettlement& s, int player, std::vector<BreakdownLine>& lines) {
  lines.push_back({QCoreApplication::translate("MonthBreakdown", "取り札"), s.CardPoints[player]});
  lines.push_back({QCoreApplication::translate("MonthBreakdown", "88点を引く"), -kBalance});
}

// Each dekiyaku is paid its points by each of the two others.
void DekiyakuLines(const MonthSettlement& s, int player, std::vector<BreakdownLine>& lines) {
  // Both loops together balance among the three players. If A makes one of 40 and B one of 20, A
  // gets 80 - 20 = 60, B gets 40 - 40 = 0 and C gets -40 - 20 = -60.
  for (const MadeDekiyaku& d : s.Dekiyaku[player])
    lines.push_back({QCoreApplication::translate("MonthBreakdown", "%1 %2点×2人")
                         .arg(Said(DekiyakuName(d.DekiyakuNo)))
                         .arg(d.Points),
                     2 * d.Points});
  for (int other = 0; other < kPlayerCount; ++other) {
    if (other == player) continue;
    for (const MadeDekiyaku& d : s.Dekiyaku[other])
      lines.push_back({QCoreApplication::translate("MonthBreakdown", "%1の%2")
                           .arg(Name(other), Said(DekiyakuName(d.DekiyakuNo))),
                       -d.Points});
  }
}

}  // namespace

MonthBreakdown BreakdownOf(const MonthSettlement& s) {
  MonthBreakdown b;
  // Used as an index only in the Fuke and NoContest cases, where it must name a player; the other
  // modes do not touch it.
  const int fuke = s.FukePlayer;
  switch (s.Mode) {
    case SettlementMode::Fuke:
      b.Reason = QCoreApplication::translate(
                     "MonthBreakdown",
                     "%1の取り札は%2点で、20点以下のフケです。取り札は数えず、フケの人が"
                     "ほかの二人から88点ずつ貰います。")
                     .arg(Name(fuke))
                     .arg(s.CardPoints[fuke]);
      // The fuke player gets two lines of 88, together 176, and each of the others one of -88, so
      // the month adds up to zero. Card points appear in the reason alone.
      for (int i = 0; i < kPlayerCount; ++i) {
        if (i == fuke) {
          for (int other = 0; other < kPlayerCount; ++other)
            if (other != fuke)
              b.Lines[i].push_back(
                  {QCoreApplication::translate("MonthBreakdown", "%1から").arg(Name(other)),
                   kBalance});
        } else {
          b.Lines[i].push_back(
              {QCoreApplication::translate("MonthBreakdown", "%1へ").arg(Name(fuke)), -kBalance});
        }
      }
      break;
    case SettlementMode::NoContest:
      b.Reason = QCoreApplication::translate(
                     "MonthBreakdown",
                     "%1の取り札は%2点で、20点以下のフケです。この月は無勝負で、誰の点も"
                     "動きません。")
                     .arg(Name(fuke))
                     .arg(s.CardPoints[fuke]);
      // A line of 0 shows that the month was settled, where an empty list would say nothing.
      for (int i = 0; i < kPlayerCount; ++i)
        b.Lines[i].push_back({QCoreApplication::translate("MonthBreakdown", "無勝負"), 0});
      break;
    case SettlementMode::AmeSima:
      b.Reason = QCoreApplication::translate(
                     "MonthBreakdown",
                     "%1が雨シマ（柳の四枚）を揃えたので、この月の出来役はすべて流れ、取り札"
                     "だけで精算します。")
                     .arg(Name(s.AmeSimaPlayer));
      // DekiyakuLines is left out on purpose: the dekiyaku are void, both those a player made and
      // those the others would be paid for.
      for (int i = 0; i < kPlayerCount; ++i) CardLines(s, i, b.Lines[i]);
      break;
    case SettlementMode::Ordinary:
      for (int i = 0; i < kPlayerCount; ++i) {
        // Cards come first, then dekiyaku. With 110 card points, an own dekiyaku of 40 and another
        // player's of 20, the lines add up to 22 + 80 - 20 = 82.
        CardLines(s, i, b.Lines[i]);
        DekiyakuLines(s, i, b.Lines[i]);
      }
      break;
  }
  return b;
}

QString PlacingText(const GameResultRow& row) {
  // Entry 0 is a filler so that Placing serves as the index. The table needs kPlayerCount + 1
  // entries, as the check below lets Placing go up to kPlayerCount. QT_TRANSLATE_NOOP lets lupdate
  // find the texts, which it cannot see through the variable index.
  static constexpr const char* kPlacings[] = {nullptr, QT_TRANSLATE_NOOP("ResultTexts", "１着："),
                                              QT_TRANSLATE_NOOP("ResultTexts", "２着："),
                                              QT_TRANSLATE_NOOP("ResultTexts", "３着：")};
  return row.Placing >= 1 && row.Placing <= kPlayerCount
             ? QCoreApplication::translate("ResultTexts", kPlacings[row.Placing])
             : QString();
}

QString PlayerText(const GameResultRow& row) {
  // A draw is tested first, so Player is not read in such a row.
  if (row.Draw) return QCoreApplication::translate("ResultTexts", "引き分け");
  return row.Player >= 0 && row.Player < kPlayerCount
             ? QString::fromStdString(SaidPlayerName(row.Player))
             : QString();
}

QString ScoreText(const GameResultRow& row) {
  return QCoreApplication::translate("ResultTexts", "%1点").arg(row.Score);
}

}  // namespace yamagara
