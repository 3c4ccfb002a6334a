// The verdict on a kept game, kept beside it (GAME.review.json) so that a second opening is
// immediate: it names the game file's size and SHA-256 and the deals a choice was valued on, and
// a cache that does not match its game, or holds anything the verdict never does, is ignored.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "flow/game_review.h"

namespace yamagara {

// GAME.review.json for GAME.jsonl (or GAME.review.json beside any other name).
QString ReviewCachePath(const QString& gamePath);

// The game file's fingerprint: its size and its SHA-256 in hex; nothing when it cannot be read.
struct GameFingerprint {
  qint64 Size = 0;
  QByteArray Sha256;
  bool operator==(const GameFingerprint&) const = default;
};
std::optional<GameFingerprint> FingerprintOf(const QString& gamePath);

// The cached verdict for that game and that many deals, or nothing.
std::optional<ReviewedGame> ReadReviewCache(const QString& cachePath, const GameFingerprint& game,
                                            int samples);
// False when it cannot be written; the verdict is then simply worked out again next time.
bool WriteReviewCache(const QString& cachePath, const GameFingerprint& game, int samples,
                      const ReviewedGame& review);

}  // namespace yamagara
