/*
 * Gathers a running game's log in memory and puts it on disk when the game is saved or ends. The
 * game's events go through writer_ into out_. whole_ tells whether out_ covers the game from its
 * first line: a new game sets it, and a resumed one sets it only if the log kept beside the save
 * fits the table. Without it events are still written to out_, but no file is made from them. Both
 * kinds of file go through WriteTextFile, which replaces a file in one step.
 */
#include "flow/game_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

namespace yamagara {

namespace fs = std::filesystem;

fs::path GamesFolder(const fs::path& dataDir) { return dataDir / "games"; }

fs::path SavedGameLogPath(const fs::path& dataDir) { return dataDir / "Progress.jsonl"; }

// Uses local time. The name without its ending has 15 characters, which fit the buffer with their
// terminator, and names sort by time.
std::string GameFileName(std::time_t endedAt) {
  std::tm local{};
  localtime_r(&endedAt, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y%m%d-%H%M%S", &local);
  return std::string(name) + ".jsonl";
}

namespace {

// 16 shifted by 20 bits is 16,777,216 bytes, 16 MiB.
constexpr std::uintmax_t kLargestGameLog = 16u << 20;

FileStatus Failed(FileFault fault, const fs::path& file, int error = 0) {
  return FileStatus::Fail(fault, file, error);
}

// One write may take only part of the text, so the rest is tried again, as is a write interrupted
// by a signal. On false, errno still tells the cause.
bool WriteFully(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Counts matches that do not overlap. what must not be empty, or the search would never move on.
int CountOf(std::string_view text, std::string_view what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size()))
    ++n;
  return n;
}

// The name a finished game gets: its end time, with "-2", "-3", ... when games end within
// the same second.
fs::path FreeGameFile(const fs::path& folder, std::time_t endedAt) {
  const std::string name = GameFileName(endedAt);
  fs::path file = folder / name;
  std::error_code ec;
  // Cuts the six characters of ".jsonl" and puts the number before them. If exists fails it
  // returns false, which ends the loop, and the write that follows reports the trouble.
  for (int n = 2; fs::exists(file, ec); ++n)
    file = folder / (name.substr(0, name.size() - 6) + "-" + std::to_string(n) + ".jsonl");
  return file;
}

}  // namespace

// Writes to a temporary file in the same folder and renames it over the target, so a reader finds
// the old text or the whole new one. The folder must be the same because a rename cannot cross
// file systems.
FileStatus WriteTextFile(const fs::path& file, std::string_view text) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // A folder without write permission is refused, whoever runs the game, as for the data files.
  std::error_code ec;
  const fs::file_status dirStatus = fs::status(dir, ec);
  if (!fs::is_directory(dirStatus)) return Failed(FileFault::NoFolder, file);
  if ((dirStatus.permissions() & fs::perms::owner_write) == fs::perms::none)
    return Failed(FileFault::FolderReadOnly, file);
  std::string leaf = ".";
  leaf += file.filename().string();
  leaf += ".XXXXXX";
  const std::string tmpl = (dir / leaf).string();
  // mkstemp writes the chosen name into its argument, so it needs a writable buffer with a
  // terminator.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Failed(FileFault::CannotWrite, file, errno);
  // mkstemp makes the file private to its owner, hence the fchmod. The fsync comes before the
  // rename, so that after a crash the final name does not stand for data that never reached the
  // disk.
  bool ok = WriteFully(fd, text) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  // Taken before close, which may change errno.
  int why = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (ok && ::rename(name.data(), file.c_str()) != 0) {
    ok = false;
    why = errno;
  }
  // The target has not been touched at this point; only the temporary file goes.
  if (!ok) {
    ::unlink(name.data());
    return Failed(FileFault::CannotWrite, file, why);
  }
  // Syncing the folder makes the rename itself lasting. A failure is passed over, as the new file
  // is already in place.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return FileStatus::Ok();
}

// The log must open with a game line, hold no end line and have one deal for each month begun: a
// table in month 3 needs three deals.
bool LogFitsTable(std::string_view log, const TableState& t) {
  return log.starts_with("{\"ev\":\"game\",") && CountOf(log, "{\"ev\":\"end\",") == 0 &&
         CountOf(log, "{\"ev\":\"deal\",") == t.TukiNo;
}

GameRecord::GameRecord(const TableState& table, fs::path dataDir, Report report)
    : table_(table),
      dataDir_(std::move(dataDir)),
      report_(std::move(report)),
      writer_(table, "human", out_) {}

void GameRecord::Fail(std::string_view whatWasLost, const FileStatus& status) const {
  if (report_) report_(whatWasLost, status);
}

void GameRecord::OnGameStart(const RuleSet& rules) {
  // A game starts only when no saved game is left, so a log kept beside one is of no use now.
  std::error_code ec;
  fs::remove(SavedGameLogPath(dataDir_), ec);
  out_.str("");
  writer_.SetGamesWritten(0);
  writer_.OnGameStart(rules);
  whole_ = true;
}

// A log that lacks its beginning could not be replayed, so it is not saved.
void GameRecord::OnSaved() {
  if (!whole_) return;
  const FileStatus written = WriteTextFile(SavedGameLogPath(dataDir_), out_.str());
  if (!written) Fail("このゲームの対局の記録を保存できませんでした。", written);
}

void GameRecord::OnResume() {
  out_.str("");
  // Cleared first, so that each early return below leaves the log marked as not whole.
  whole_ = false;
  const fs::path file = SavedGameLogPath(dataDir_);
  // A whole game's log is some tens of kilobytes; a file far larger is not one, and is never
  // read into memory.
  std::error_code sizeError;
  // On error file_size returns the largest value, hence the second test. A missing file goes on,
  // reads as empty text and fails LogFitsTable.
  if (fs::file_size(file, sizeError) > kLargestGameLog && !sizeError) return;
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !LogFitsTable(text, table_)) return;
  // Later events are added behind the text read back.
  out_ << text;
  whole_ = true;
  std::error_code ec;
  fs::remove(file, ec);
}

void GameRecord::OnOyaKime(const std::array<std::int16_t, 4>& cards,
                           const std::array<int, 3>& picks, int oya) {
  writer_.OnOyaKime(cards, picks, oya);
}

void GameRecord::OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) {
  writer_.OnDeal(month, oya, deck);
}

void GameRecord::OnYonmai(int taker, const std::array<FudaNo, 4>& cards) {
  writer_.OnYonmai(taker, cards);
}

void GameRecord::OnHalfTurn(const HalfTurn& turn) { writer_.OnHalfTurn(turn); }

void GameRecord::OnSettle(const MonthSettlement& settled, int nextOya) {
  writer_.OnSettle(settled, nextOya);
}

void GameRecord::OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                           const std::array<int, kPlayerCount>& placings) {
  // The end line goes in before the file is written, so the kept log is complete.
  writer_.OnGameEnd(totals, placings);
  if (!whole_) return;
  const fs::path folder = GamesFolder(dataDir_);
  std::error_code ec;
  // An error here is not looked at, because WriteTextFile reports a folder that is not there.
  fs::create_directories(folder, ec);
  const fs::path file = FreeGameFile(folder, std::time(nullptr));
  const FileStatus written = WriteTextFile(file, out_.str());
  if (!written) {
    Fail("このゲームの対局の記録をファイルに残せませんでした。", written);
    return;
  }
  lastGameFile_ = file;
}

}  // namespace yamagara
