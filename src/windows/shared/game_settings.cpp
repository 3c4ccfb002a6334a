#include "windows/shared/game_settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>

#include "windows/shared/window_support.h"

namespace yamagara {
namespace {

// A setting that cannot be written would be lost at the next start without a word (a settings
// file or folder the player cannot write, a full disk). The player is told the first time in a
// run; later settings of the run fail the same way and are not told again.
void Keep(QSettings& s) {
  s.sync();
  static bool told = false;
  if (s.status() == QSettings::NoError || told) return;
  told = true;
  AskMessage(QApplication::activeWindow(), QCoreApplication::translate("GameSettings", "注意"),
             QCoreApplication::translate(
                 "GameSettings",
                 "設定ファイルに書き込めないため、変えた設定は次に起動したときには元に"
                 "戻ります。\n") +
                 CutOutsideText(s.fileName()),
             MessageButtons::Ok, MessageAnswer::Ok, true);
}

bool Get(const char* key, bool fallback) {
  const QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  return s.value(QLatin1String(key), fallback).toBool();
}

void Put(const char* key, bool on) {
  QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  s.setValue(QLatin1String(key), on);
  Keep(s);
}

}  // namespace

bool ShowPlayHints() { return Get("help/playHints", true); }
void SetShowPlayHints(bool on) { Put("help/playHints", on); }

int RememberedDisplayScale() {
  const QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  bool ok = false;
  const int percent = s.value(QStringLiteral("display/scale")).toInt(&ok);
  return ok ? percent : 0;
}

void RememberDisplayScale(int percent) {
  QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  s.setValue(QStringLiteral("display/scale"), percent);
  Keep(s);
}

QString KeptLanguage() {
  const QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  const QString kept = s.value(QStringLiteral("display/language")).toString();
  return kept == QLatin1String("ja") || kept == QLatin1String("en") ? kept : QString();
}

void KeepLanguage(const QString& language) {
  QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  if (language.isEmpty())
    s.remove(QStringLiteral("display/language"));
  else
    s.setValue(QStringLiteral("display/language"), language);
  Keep(s);
}

bool ShowTurnStatus() { return Get("help/turnStatus", true); }
void SetShowTurnStatus(bool on) { Put("help/turnStatus", on); }

}  // namespace yamagara
