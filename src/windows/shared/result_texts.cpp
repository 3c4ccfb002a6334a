#include "windows/shared/result_texts.h"

#include <QStringList>
#include <string_view>

#include "model/dekiyaku_table.h"
#include "model/players.h"

namespace yamagara {

namespace {

QString U(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

QString MonthResultTitle(int month) { return QString::number(month) + QStringLiteral("月の結果"); }

QString DekiyakuColumnText(const MonthSettlement& settled, int player) {
  if (player == settled.FukePlayer) return QStringLiteral("フケ");
  if (player == settled.AmeSimaPlayer)
    return U(DekiyakuName(kAmeSima)) + QStringLiteral("\n役流れ");
  QStringList lines;
  for (const MadeDekiyaku& d : settled.Dekiyaku[player])
    lines << U(DekiyakuName(d.DekiyakuNo)) + QStringLiteral("  ") + QString::number(d.Points);
  return lines.join(QLatin1Char('\n'));
}

QString PlacingText(const GameResultRow& row) {
  static const QString kPlacings[] = {QString(), QStringLiteral("１着："), QStringLiteral("２着："),
                                      QStringLiteral("３着：")};
  return row.Placing >= 1 && row.Placing <= kPlayerCount ? kPlacings[row.Placing] : QString();
}

QString PlayerText(const GameResultRow& row) {
  if (row.Draw) return QStringLiteral("引き分け");
  return row.Player >= 0 && row.Player < kPlayerCount ? U(PlayerNameOf(row.Player)) : QString();
}

QString ScoreText(const GameResultRow& row) {
  return QString::number(row.Score) + QStringLiteral("点");
}

}  // namespace yamagara
