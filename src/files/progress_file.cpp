/*
 * Stores one saved card game as a fixed-length record of little-endian 16-bit fields and turns it
 * into a struct and back. Loading reads the bytes and then decodes them; saving encodes the struct
 * and hands the whole record to WriteRecord. Whether a game can be resumed rests on the first
 * field alone, so clearing a game changes that field and leaves the rest in place. Nothing is held
 * between calls: the file itself is the only state.
 */
#include "files/progress_file.h"

#include <unistd.h>

#include <cerrno>
#include <span>

#include "files/rule_file.h"

namespace yamagara {
namespace {

// Offsets in the record.
constexpr std::size_t kOffFlag = 0;
// 2..77 is the rule block, laid out as the saved game lays it out.
constexpr std::size_t kOffOya = 78;
constexpr std::size_t kOffTuki = 80;
constexpr std::size_t kOffYamafuda = 82;
constexpr std::size_t kOffYamafudaCount = 124;
constexpr std::size_t kOffBafuda = 126;
constexpr std::size_t kOffPlayers = 150;
constexpr std::size_t kPlayerBlock = 176;
// Within a player's block.
constexpr std::size_t kOffTefuda = 0;
constexpr std::size_t kOffHikari = 14;
constexpr std::size_t kOffTane = 24;
constexpr std::size_t kOffTanzaku = 42;
constexpr std::size_t kOffKasu = 62;
// 110..141 is the place of the month's Dekiyaku flags: zeros, never read.
constexpr std::size_t kOffDekiyakuCount = 142;
constexpr std::size_t kOffGameScore = 174;
// Ties the offsets to the record length: three player blocks from 150 on give 150 + 3 * 176 = 678.
// A changed slot or player count has to fail here, not shift fields in existing files.
static_assert(kOffPlayers + kPlayerCount * kPlayerBlock == kProgressRecordLength);
static_assert(kRuleBlockEnd == kOffOya);

// Opening as ReadWrite makes an absent file count as success: it is created empty and the bytes
// come back as zeros, which read as "no saved game".
FileStatus ReadProgressBytes(const std::filesystem::path& appPath, ProgressFileBytes& bytes) {
  return ReadRecord(ProgressFilePath(appPath), kProgressRecordLength, 1, bytes,
                    OpenMode::ReadWrite);
}

}  // namespace

ProgressFileRecord DecodeProgressRecord(const ProgressFileBytes& bytes) {
  const std::span<const std::uint8_t> b(bytes);
  ProgressFileRecord r;
  r.SavedGameFlag = GetInt16(b, kOffFlag);
  // Rules is passed twice because the block fills two parts of it: the YakuRule pairs and the
  // flags of its RuleFlags base. The layout must be the same one EncodeProgressRecord uses, or the
  // first two flags change places.
  GetRuleBlock(b, RuleBlockLayout::SavedGame, r.Rules.YakuRule, r.Rules);
  r.OyaNo = GetInt16(b, kOffOya);
  r.TukiNo = GetInt16(b, kOffTuki);
  GetInt16Array(b, kOffYamafuda, r.YamafudaCards);
  r.YamafudaCount = GetInt16(b, kOffYamafudaCount);
  GetInt16Array(b, kOffBafuda, r.BafudaCards);
  for (int p = 0; p < kPlayerCount; ++p) {
    // For p = 2 the block starts at 150 + 2 * 176 = 502, and its GameScore at 502 + 174 = 676
    // fills the last two bytes of the record.
    const std::size_t base = kOffPlayers + kPlayerBlock * static_cast<std::size_t>(p);
    SavedPlayerRecord& s = r.Players[p];
    GetInt16Array(b, base + kOffTefuda, s.Tefuda);
    GetInt16Array(b, base + kOffHikari, s.Hikari);
    GetInt16Array(b, base + kOffTane, s.Tane);
    GetInt16Array(b, base + kOffTanzaku, s.Tanzaku);
    GetInt16Array(b, base + kOffKasu, s.Kasu);
    GetInt16Array(b, base + kOffDekiyakuCount, s.DekiyakuCount);
    s.GameScore = GetInt16(b, base + kOffGameScore);
  }
  return r;
}

ProgressFileBytes EncodeProgressRecord(const ProgressFileRecord& r) {
  // Zero-filled first, because the Dekiyaku flag places in the player blocks are not written below
  // and must come out as zeros.
  ProgressFileBytes bytes{};
  const std::span<std::uint8_t> b(bytes);
  PutInt16(b, kOffFlag, r.SavedGameFlag);
  PutRuleBlock(b, RuleBlockLayout::SavedGame, r.Rules.YakuRule, r.Rules);
  PutInt16(b, kOffOya, r.OyaNo);
  PutInt16(b, kOffTuki, r.TukiNo);
  PutInt16Array(b, kOffYamafuda, r.YamafudaCards);
  PutInt16(b, kOffYamafudaCount, r.YamafudaCount);
  PutInt16Array(b, kOffBafuda, r.BafudaCards);
  for (int p = 0; p < kPlayerCount; ++p) {
    const std::size_t base = kOffPlayers + kPlayerBlock * static_cast<std::size_t>(p);
    const SavedPlayerRecord& s = r.Players[p];
    PutInt16Array(b, base + kOffTefuda, s.Tefuda);
    PutInt16Array(b, base + kOffHikari, s.Hikari);
    PutInt16Array(b, base + kOffTane, s.Tane);
    PutInt16Array(b, base + kOffTanzaku, s.Tanzaku);
    PutInt16Array(b, base + kOffKasu, s.Kasu);
    PutInt16Array(b, base + kOffDekiyakuCount, s.DekiyakuCount);
    PutInt16(b, base + kOffGameScore, s.GameScore);
  }
  return bytes;
}

std::filesystem::path ProgressFilePath(const std::filesystem::path& appPath) {
  return appPath / "Progress";
}

FileStatus ProbeSavedGame(const std::filesystem::path& appPath, bool& present) {
  // Set before the read, so that a failed read leaves the caller with false.
  present = false;
  ProgressFileBytes b{};
  if (FileStatus s = ReadProgressBytes(appPath, b); !s) return s;
  present = GetInt16(b, kOffFlag) == kTrue;
  return FileStatus::Ok();
}

// On failure `record` keeps what the caller had in it, since decoding starts only after a
// successful read.
FileStatus ReadProgressRecord(const std::filesystem::path& appPath, ProgressFileRecord& record) {
  ProgressFileBytes b{};
  if (FileStatus s = ReadProgressBytes(appPath, b); !s) return s;
  record = DecodeProgressRecord(b);
  return FileStatus::Ok();
}

// The presence flag is written just as the record carries it, so the caller must set SavedGameFlag
// for the game to be found again.
FileStatus WriteProgressRecord(const std::filesystem::path& appPath,
                               const ProgressFileRecord& record) {
  return WriteRecord(ProgressFilePath(appPath), kProgressRecordLength, 1,
                     EncodeProgressRecord(record));
}

FileStatus SetSavedGameAside(const std::filesystem::path& appPath) {
  // A linked "Progress" keeps its link: the file it points to is set aside, beside itself.
  const std::filesystem::path from = LinkTarget(ProgressFilePath(appPath));
  // The first name tried has no number: n = 1 gives ".damaged", n = 2 gives ".damaged.2", and so
  // on up to ".damaged.999".
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path to = from;
    to += n == 1 ? ".damaged" : ".damaged." + std::to_string(n);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) continue;
    // A name taken between the look and the link is not overwritten: link() refuses it.
    if (::link(from.c_str(), to.c_str()) == 0) {
      // Until this succeeds the file has both names, so no moment passes in which its contents
      // have none. If it fails, the new name is taken back and the file stays where it was.
      if (::unlink(from.c_str()) == 0) return FileStatus::Ok();
      // Saved at once, because the unlink below may overwrite errno.
      const int error = errno;
      ::unlink(to.c_str());
      return FileStatus::Fail(FileFault::CannotRemove, from, error);
    }
    // Someone took the name after the check above; go on to the next number.
    if (errno == EEXIST) continue;
    // File systems without hard links: a plain rename, the free name having just been seen.
    if (::rename(from.c_str(), to.c_str()) == 0) return FileStatus::Ok();
    return FileStatus::Fail(FileFault::CannotRemove, from, errno);
  }
  // Every candidate name was taken; the file has not been touched.
  return FileStatus::Fail(FileFault::CannotRemove, from, EEXIST);
}

// Changes the raw bytes without decoding them, so even the bytes the codec skips are kept; a round
// trip through EncodeProgressRecord would zero them. With no file there, this ends in a full
// record of zeros.
FileStatus ClearSavedGame(const std::filesystem::path& appPath) {
  ProgressFileBytes b{};
  if (FileStatus s = ReadProgressBytes(appPath, b); !s) return s;
  PutInt16(b, kOffFlag, kFalse);
  return WriteRecord(ProgressFilePath(appPath), kProgressRecordLength, 1, b);
}

}  // namespace yamagara
