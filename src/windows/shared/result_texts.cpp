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
  if (player == settled.FukePlayer) return QCoreApplication::translate("ResultTexts", "フケ");
  if (player == settled.AmeSimaPlayer)
    return QCoreApplication::translate("ResultTexts", "%1\n役流れ")
        .arg(Said(DekiyakuName(kAmeSima)));
  QStringList lines;
  for (const MadeDekiyaku& d : settled.Dekiyaku[player])
    lines << Said(DekiyakuName(d.DekiyakuNo)) + QStringLiteral("  ") + QString::number(d.Points);
  return lines.join(QLatin1Char('\n'));
}

QString PlacingText(const GameResultRow& row) {
  static constexpr const char* kPlacings[] = {nullptr, QT_TRANSLATE_NOOP("ResultTexts", "１着："),
                                              QT_TRANSLATE_NOOP("ResultTexts", "２着："),
                                              QT_TRANSLATE_NOOP("ResultTexts", "３着：")};
  return row.Placing >= 1 && row.Placing <= kPlayerCount
             ? QCoreApplication::translate("ResultTexts", kPlacings[row.Placing])
             : QString();
}

QString PlayerText(const GameResultRow& row) {
  if (row.Draw) return QCoreApplication::translate("ResultTexts", "引き分け");
  return row.Player >= 0 && row.Player < kPlayerCount
             ? QString::fromStdString(SaidPlayerName(row.Player))
             : QString();
}

QString ScoreText(const GameResultRow& row) {
  return QCoreApplication::translate("ResultTexts", "%1点").arg(row.Score);
}

}  // namespace yamagara
