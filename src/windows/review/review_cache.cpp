/*
 * Stores a finished review as JSON beside its game and reads it back only if it still belongs to
 * that game. The caller takes a fingerprint of the game file and passes it to both the writer and
 * the reader, together with the sample count. The reader checks version, fingerprint and samples
 * first, then the range of every number, and gives up on the first mismatch, so a caller gets
 * either a complete review or nothing. The key names in the writing and reading halves must stay
 * the same.
 */
#include "windows/review/review_cache.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

namespace yamagara {
namespace {

// A file with another number is refused, so raising this discards the caches written before.
constexpr int kCacheVersion = 1;
// No cache of a verdict is ever this big; a bigger file is not read.
constexpr qint64 kLargestCache = qint64{16} * 1024 * 1024;

// A whole number in [low, high] read into `out`.
template <typename T>
bool Whole(const QJsonValue& v, qint64 low, qint64 high, T& out) {
  // JSON numbers arrive as doubles, so wholeness and range are tested before the cast; converting
  // a double that does not fit the target type is undefined. 3.5 fails because its floor is 3.
  // Both bounds are allowed, and `out` is untouched on failure.
  if (!v.isDouble()) return false;
  const double d = v.toDouble();
  if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(low) ||
      d > static_cast<double>(high))
    return false;
  out = static_cast<T>(d);
  return true;
}

bool Real(const QJsonValue& v, double low, double high, double& out) {
  if (!v.isDouble()) return false;
  const double d = v.toDouble();
  if (!std::isfinite(d) || d < low || d > high) return false;
  out = d;
  return true;
}

// The most points a month can move, with a wide margin.
constexpr double kMostPoints = 100000;

// May leave `c` half filled when it returns false; the caller then throws it away.
bool ReadChoice(const QJsonObject& o, ReviewedChoice& c) {
  int field = 0, mark = 0;
  // Up to 2^53 a double holds every whole number exactly, so a line number within this limit
  // survives the trip through JSON.
  if (!Whole(o["line"], 1, qint64{1} << 53, c.Line) || !Whole(o["month"], 1, 12, c.Month) ||
      !Whole(o["half"], 1, qint64{2} * kYamafudaSlots, c.Half) || !Whole(o["field"], 0, 1, field) ||
      !Whole(o["mark"], 0, 3, mark) || !o["options"].isArray())
    return false;
  c.FieldChoice = field == 1;
  c.Mark = static_cast<ChoiceMark>(mark);
  const QJsonArray options = o["options"].toArray();
  // Checked before Count is set, because the loop below writes that many entries of
  // Values.Options.
  if (options.size() < 2 || options.size() > kTefudaSlots) return false;
  c.Values.Count = static_cast<int>(options.size());
  for (int i = 0; i < c.Values.Count; ++i) {
    if (!options[i].isObject()) return false;
    const QJsonObject p = options[i].toObject();
    OptionValue& v = c.Values.Options[i];
    // A loss may be twice kMostPoints, as the gap between an option at 100000 and one at -100000
    // is 200000.
    if (!Whole(p["slot"], 0, kBafudaSlots - 1, v.Slot) ||
        !Whole(p["card"], 0, kFudaCount - 1, v.Card) ||
        !Real(p["points"], -kMostPoints, kMostPoints, v.Points) ||
        !Real(p["error"], 0, kMostPoints, v.Error) ||
        !Real(p["loss"], 0, 2 * kMostPoints, v.Loss) ||
        !Real(p["lossError"], 0, kMostPoints, v.LossError))
      return false;
  }
  // Best and Chosen are positions among the options, so they are checked against the count just
  // read: with 3 options only 0 to 2 pass.
  return Whole(o["best"], 0, c.Values.Count - 1, c.Values.Best) &&
         Whole(o["chosen"], 0, c.Values.Count - 1, c.Chosen) &&
         Whole(o["samples"], 2, 1 << 20, c.Values.Samples);
}

// Writes only the first Count options, and the keys are those ReadChoice looks up.
QJsonObject ChoiceObject(const ReviewedChoice& c) {
  QJsonArray options;
  for (int i = 0; i < c.Values.Count; ++i) {
    const OptionValue& v = c.Values.Options[i];
    options.append(QJsonObject{{"slot", v.Slot},
                               {"card", v.Card},
                               {"points", v.Points},
                               {"error", v.Error},
                               {"loss", v.Loss},
                               {"lossError", v.LossError}});
  }
  return {{"line", static_cast<double>(c.Line)},
          {"month", c.Month},
          {"half", c.Half},
          {"field", c.FieldChoice ? 1 : 0},
          {"mark", static_cast<int>(c.Mark)},
          {"options", options},
          {"best", c.Values.Best},
          {"chosen", c.Chosen},
          {"samples", c.Values.Samples}};
}

}  // namespace

// "a.jsonl" gives "a.review.json"; a name without that ending keeps all of it, so "a.txt" gives
// "a.txt.review.json".
QString ReviewCachePath(const QString& gamePath) {
  QString base = gamePath;
  if (base.endsWith(QLatin1String(".jsonl"))) base.chop(6);
  return base + QLatin1String(".review.json");
}

// Hashes the whole content, so an edit that leaves the size alone still changes the fingerprint.
// Returns nothing if the file cannot be opened or read.
std::optional<GameFingerprint> FingerprintOf(const QString& gamePath) {
  QFile f(gamePath);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&f)) return std::nullopt;
  return GameFingerprint{f.size(), hash.result().toHex()};
}

// A missing, oversized, malformed or outdated file all give the same empty result, so the caller
// cannot tell them apart and simply has no cached review.
std::optional<ReviewedGame> ReadReviewCache(const QString& cachePath, const GameFingerprint& game,
                                            int samples) {
  QFile f(cachePath);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kLargestCache) return std::nullopt;
  const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
  if (!doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  int version = 0, cachedSamples = 0;
  qint64 size = -1;
  // The version comes first, so the other fields are interpreted only in a layout this code knows.
  // The sample count must match exactly: a review made with 200 samples does not answer a request
  // for 400.
  if (!Whole(o["version"], 0, 1 << 30, version) || version != kCacheVersion ||
      !Whole(o["size"], 0, qint64{1} << 53, size) || size != game.Size ||
      o["sha256"].toString().toLatin1() != game.Sha256 ||
      !Whole(o["samples"], 2, 1 << 20, cachedSamples) || cachedSamples != samples)
    return std::nullopt;
  ReviewedGame r;
  if (!Whole(o["game"], 1, qint64{1} << 53, r.Game) ||
      !Whole(o["gameLine"], 1, qint64{1} << 53, r.Line) || !o["seat0"].isString() ||
      !Whole(o["final"], -32768, 32767, r.Final) ||
      !Real(o["given"], 0, 100 * kMostPoints, r.GivenAway) ||
      !Real(o["luck"], -100 * kMostPoints, 100 * kMostPoints, r.Luck) || !o["choices"].isArray() ||
      !o["months"].isArray())
    return std::nullopt;
  r.Seat0 = o["seat0"].toString().toStdString();
  // Seven hand cards and up to fourteen field choices a month.
  const QJsonArray choices = o["choices"].toArray();
  if (choices.size() > qsizetype{12} * 3 * kTefudaSlots) return std::nullopt;
  for (const QJsonValue v : choices) {
    ReviewedChoice c;
    if (!v.isObject() || !ReadChoice(v.toObject(), c)) return std::nullopt;
    r.Choices.push_back(c);
  }
  const QJsonArray months = o["months"].toArray();
  if (months.size() > 12) return std::nullopt;
  for (const QJsonValue v : months) {
    ReviewedMonth m;
    const QJsonObject p = v.toObject();
    // toObject() on a value that is no object yields an empty one, so testing the type after the
    // conversion does no harm.
    if (!v.isObject() || !Whole(p["month"], 1, 12, m.Month) ||
        !Whole(p["result"], -32768, 32767, m.Result) ||
        !Real(p["expected"], -kMostPoints, kMostPoints, m.Expected) ||
        !Real(p["given"], 0, 100 * kMostPoints, m.GivenAway) ||
        !Real(p["luck"], -100 * kMostPoints, 100 * kMostPoints, m.Luck))
      return std::nullopt;
    r.Months.push_back(m);
  }
  return r;
}

// Checks no ranges itself: a value outside the reader's limits is written but makes the next read
// fail. A number that is not finite becomes null in Qt's JSON, which the reader refuses as well.
bool WriteReviewCache(const QString& cachePath, const GameFingerprint& game, int samples,
                      const ReviewedGame& review) {
  QJsonArray choices, months;
  for (const ReviewedChoice& c : review.Choices) choices.append(ChoiceObject(c));
  for (const ReviewedMonth& m : review.Months)
    months.append(QJsonObject{{"month", m.Month},
                              {"result", m.Result},
                              {"expected", m.Expected},
                              {"given", m.GivenAway},
                              {"luck", m.Luck}});
  const QJsonObject o{{"version", kCacheVersion},
                      {"size", static_cast<double>(game.Size)},
                      {"sha256", QString::fromLatin1(game.Sha256)},
                      {"samples", samples},
                      {"game", static_cast<double>(review.Game)},
                      {"gameLine", static_cast<double>(review.Line)},
                      {"seat0", QString::fromStdString(review.Seat0)},
                      {"final", review.Final},
                      {"given", review.GivenAway},
                      {"luck", review.Luck},
                      {"choices", choices},
                      {"months", months}};
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
  // leaves an earlier cache intact. commit() also reports a failed write, which is why the result
  // of write() is not tested.
  QSaveFile f(cachePath);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
  return f.commit();
}

}  // namespace yamagara
