/*
 * Reads and writes the player's settings, opening the store anew in each call, so a reader sees
 * what was last written and no copy has to be kept in step. Writers end in Keep, which forces the
 * write and reports a failure. On/off settings share Get and Put; the scale, language and window
 * places have their own functions, which turn unusable values into "never chosen".
 */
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
  // QSettings otherwise writes later, and status() could not yet show a failed write.
  s.sync();
  static bool told = false;
  if (s.status() == QSettings::NoError || told) return;
  // Set before the box opens, so that a setting kept while it is open does not bring up a second
  // one.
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
  // The fallback serves only an absent key. Text in the file counts as false when it is empty, "0"
  // or "false"; other text, even "no", reads as true.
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
  // An absent key fails the conversion just as a word does, so both give 0. A number is returned
  // whatever its size.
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
  // Callers can rely on "ja", "en" or empty: an entry of "fr" reads as never chosen.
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

QRect RememberedWindowPlace(const char* key) {
  const QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  const QString group = QStringLiteral("windows/") + QLatin1String(key) + QLatin1Char('/');
  // Each number on its own: a hand-edited file gives no place rather than a wrong one.
  constexpr int kLimit = 1 << 20;
  int v[4] = {};
  const char* names[4] = {"x", "y", "width", "height"};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[i] = s.value(group + QLatin1String(names[i])).toInt(&ok);
    // Corners may be negative, as on a screen left of the main one. The limit of 1048576 also
    // keeps x + width far from overflowing an int.
    if (!ok || v[i] < -kLimit || v[i] > kLimit) return {};
  }
  // One bad number or an empty size discards the whole place, never just a part of it.
  if (v[2] <= 0 || v[3] <= 0) return {};
  return {v[0], v[1], v[2], v[3]};
}

void RememberWindowPlace(const char* key, const QRect& place) {
  QSettings s(QStringLiteral("yamagara"), QStringLiteral("yamagara"));
  const QString group = QStringLiteral("windows/") + QLatin1String(key) + QLatin1Char('/');
  s.setValue(group + QStringLiteral("x"), place.x());
  s.setValue(group + QStringLiteral("y"), place.y());
  s.setValue(group + QStringLiteral("width"), place.width());
  s.setValue(group + QStringLiteral("height"), place.height());
  // One Keep after all four numbers means one write and at most one message.
  Keep(s);
}

// The default stands in the getter alone, and the key is spelled out in both functions of a pair.
// If the two spellings differ, the setter's value is never read back.
bool ShowTablePanels() { return Get("help/tablePanels", true); }
void SetShowTablePanels(bool on) { Put("help/tablePanels", on); }
bool ShowLastPlay() { return Get("help/lastPlay", true); }
void SetShowLastPlay(bool on) { Put("help/lastPlay", on); }
bool WatchComputerStepByStep() { return Get("play/stepByStep", false); }
void SetWatchComputerStepByStep(bool on) { Put("play/stepByStep", on); }
bool ShowMasterHint() { return Get("help/masterHint", false); }
void SetShowMasterHint(bool on) { Put("help/masterHint", on); }
bool ShowCardMoves() { return Get("table/cardMoves", true); }
void SetShowCardMoves(bool on) { Put("table/cardMoves", on); }

}  // namespace yamagara
