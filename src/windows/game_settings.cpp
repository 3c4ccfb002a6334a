/*
 * Keeps the help switches and the display scale in the user's settings through QSettings. Each
 * call opens the store anew, so nothing is cached here, and each write is synced at once.
 */
#include "windows/game_settings.h"

#include <QSettings>

namespace yamagara {
namespace {

// The fallback counts only while the key is absent; both help switches start as on.
bool Get(const char* key, bool fallback) {
  const QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  return s.value(QLatin1String(key), fallback).toBool();
}

void Put(const char* key, bool on) {
  QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  s.setValue(QLatin1String(key), on);
  s.sync();
}

}  // namespace

bool ShowPlayHints() { return Get("help/playHints", true); }
void SetShowPlayHints(bool on) { Put("help/playHints", on); }

int RememberedDisplayScale() {
  const QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  bool ok = false;
  const int percent = s.value(QStringLiteral("display/scale")).toInt(&ok);
  // A missing or non-numeric entry gives 0, meaning no remembered scale.
  return ok ? percent : 0;
}

void RememberDisplayScale(int percent) {
  QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  s.setValue(QStringLiteral("display/scale"), percent);
  s.sync();
}

bool ShowTurnStatus() { return Get("help/turnStatus", true); }
void SetShowTurnStatus(bool on) { Put("help/turnStatus", on); }

}  // namespace yamagara
