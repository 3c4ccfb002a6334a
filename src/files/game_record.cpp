#include "files/game_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "files/file_descriptor.h"
#include "files/game_log_check.h"
#include "model/words.h"

namespace yamagara {

namespace fs = std::filesystem;

fs::path GamesFolder(const fs::path& dataDir) { return dataDir / "games"; }

fs::path SavedGameLogPath(const fs::path& dataDir) { return dataDir / "Progress.jsonl"; }

std::string GameFileName(std::time_t endedAt) {
  std::tm local{};
  localtime_r(&endedAt, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y%m%d-%H%M%S", &local);
  return std::string(name) + ".jsonl";
}

namespace {

FileStatus Failed(FileFault fault, const fs::path& file, int error = 0) {
  return FileStatus::Fail(fault, file, error);
}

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

// Removes the regular files of `dir` named "." + a name `left` accepts + ".XXXXXX", as mkstemp
// makes them.
template <typename Accepts>
void RemoveLeftovers(const fs::path& dir, Accepts left) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if (n.size() < 9 || n[0] != '.' || n[n.size() - 7] != '.') continue;
    if (left(std::string_view(n).substr(1, n.size() - 8)) && e.is_regular_file(ec))
      fs::remove(e.path(), ec);
  }
}

bool Digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYYMMDD-HHMMSS.jsonl", "YYYYMMDD-HHMMSS-N.jsonl".
bool IsGameFileName(std::string_view n) {
  if (!n.ends_with(".jsonl")) return false;
  n.remove_suffix(6);
  if (n.size() < 15 || !Digits(n.substr(0, 8)) || n[8] != '-' || !Digits(n.substr(9, 6)))
    return false;
  n.remove_prefix(15);
  return n.empty() || (n[0] == '-' && Digits(n.substr(1)));
}

// A log that is not this game's is kept beside the saved game as "Progress.jsonl.damaged"
// (".damaged.2", ... when that name is taken), so that nothing of it is lost; the name it got,
// or nothing when it could not be moved.
std::string SetLogAside(const fs::path& file) {
  for (int n = 1; n < 1000; ++n) {
    fs::path to = file;
    to += n == 1 ? ".damaged" : ".damaged." + std::to_string(n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) continue;
    // A name taken between the look and the link is not overwritten: link() refuses it.
    if (::link(file.c_str(), to.c_str()) == 0) {
      if (::unlink(file.c_str()) == 0) return to.filename().string();
      ::unlink(to.c_str());
      return {};
    }
    if (errno == EEXIST) continue;
    return ::rename(file.c_str(), to.c_str()) == 0 ? to.filename().string() : std::string();
  }
  return {};
}

// The name a finished game gets: its end time, with "-2", "-3", ... when games end within
// the same second.
fs::path FreeGameFile(const fs::path& folder, std::time_t endedAt) {
  const std::string name = GameFileName(endedAt);
  fs::path file = folder / name;
  std::error_code ec;
  for (int n = 2; fs::exists(file, ec); ++n)
    file = folder / (name.substr(0, name.size() - 6) + "-" + std::to_string(n) + ".jsonl");
  return file;
}

}  // namespace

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
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Failed(FileFault::CannotWrite, file, errno);
  bool ok = WriteFully(fd, text) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  int why = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (ok && ::rename(name.data(), file.c_str()) != 0) {
    ok = false;
    why = errno;
  }
  if (!ok) {
    ::unlink(name.data());
    return Failed(FileFault::CannotWrite, file, why);
  }
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  const std::string written = file.filename().string();
  RemoveLeftovers(dir, [&](std::string_view name) { return name == written; });
  return FileStatus::Ok();
}

void RemoveGameFileLeftovers(const fs::path& folder) { RemoveLeftovers(folder, IsGameFileName); }

SavedLogRead ReadSavedGameLog(const fs::path& file, std::string& text) {
  text.clear();
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0)
    return errno == ENOENT ? SavedLogRead::Missing : SavedLogRead::Unreadable;
  if (!S_ISREG(st.st_mode)) return SavedLogRead::NotRegular;
  if (static_cast<std::uintmax_t>(st.st_size) > kLargestSavedGameLog) return SavedLogRead::TooLarge;
  // Non-blocking, so that a pipe put there between the look and the open cannot hold the game;
  // the open file is looked at again before a byte is read.
  const Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return SavedLogRead::Unreadable;
  if (::fstat(fd.get(), &st) != 0) return SavedLogRead::Unreadable;
  if (!S_ISREG(st.st_mode)) return SavedLogRead::NotRegular;
  std::vector<char> buffer(std::size_t{64} * 1024);
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return text.clear(), SavedLogRead::Unreadable;
    if (n == 0) return SavedLogRead::Read;
    // A file that grows while it is read is read no further than the largest log.
    if (text.size() + static_cast<std::size_t>(n) > kLargestSavedGameLog)
      return text.clear(), SavedLogRead::TooLarge;
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

bool LogFitsTable(std::string_view log, const TableState& t, const RuleSet& rules) {
  TableState replayed;
  RuleSet replayedRules;
  std::string why;
  if (!ReplayGameInProgress(log, replayed, replayedRules, why)) return false;
  if (replayedRules != NormalisedRuleSet(rules)) return false;
  for (int p = 0; p < kPlayerCount; ++p) {
    const PlayerRecord& a = replayed.Players[p];
    const PlayerRecord& b = t.Players[p];
    if (a.Tefuda != b.Tefuda || a.Hikari != b.Hikari || a.Tane != b.Tane ||
        a.Tanzaku != b.Tanzaku || a.Kasu != b.Kasu || a.DekiyakuCount != b.DekiyakuCount ||
        a.GameScore != b.GameScore)
      return false;
  }
  return replayed.BafudaCards == t.BafudaCards && replayed.YamafudaCards == t.YamafudaCards &&
         replayed.YamafudaCount == t.YamafudaCount && replayed.TukiNo == t.TukiNo &&
         replayed.OyaNo == t.OyaNo;
}

GameRecord::GameRecord(const TableState& table, const RuleSet& rules, fs::path dataDir,
                       Report report)
    : table_(table),
      rules_(rules),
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
  marks_ = {};
  lastGameFile_.clear();
}

void GameRecord::BeginPractice(std::string_view logSoFar) {
  out_.str("");
  out_ << logSoFar;
  whole_ = true;
  whyNotKept_.clear();
  marks_ = {};
  marks_.Practice = true;
  lastGameFile_.clear();
}

void GameRecord::OnSaved() {
  if (!whole_) return;
  const FileStatus written =
      WriteTextFile(SavedGameLogPath(dataDir_), MarkedGameLog(out_.str(), marks_));
  if (!written)
    Fail(YG_TR("GameRecord", "このゲームの対局の記録を保存できませんでした。"), written);
}

void GameRecord::OnResume() {
  out_.str("");
  whole_ = false;
  whyNotKept_.clear();
  // The marks of a resumed game are on its log's game line.
  marks_ = {};
  lastGameFile_.clear();
  const fs::path file = SavedGameLogPath(dataDir_);
  std::string text;
  switch (ReadSavedGameLog(file, text)) {
    case SavedLogRead::Read:
      break;
    case SavedLogRead::Missing:
      whyNotKept_ = YG_TR("GameRecord",
                          "（この保存ゲームには始めからの記録がないため、ファイルには残しません）");
      return;
    case SavedLogRead::NotRegular:
    case SavedLogRead::Unreadable:
      whyNotKept_ = YG_TR("GameRecord",
                          "（この保存ゲームの記録 Progress.jsonl "
                          "を読めないため、このゲームはファイルに残しません）");
      return;
    case SavedLogRead::TooLarge:
      text.clear();
      break;
  }
  if (!text.empty() && LogFitsTable(text, table_, rules_)) {
    out_ << text;
    whole_ = true;
    std::error_code ec;
    fs::remove(file, ec);
    return;
  }
  // Another game's log, a torn one or one changed since: not this game's, and kept aside.
  const std::string aside = SetLogAside(file);
  whyNotKept_ =
      aside.empty()
          ? YG_TR("GameRecord",
                  "（この保存ゲームの記録 Progress.jsonl が保存された盤面と合わないため、"
                  "このゲームはファイルに残しません）")
          : Fill(YG_TR("GameRecord",
                       "（この保存ゲームの記録 Progress.jsonl が保存された盤面と合わないため、%1 "
                       "として残し、このゲームはファイルに残しません）"),
                 {aside});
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
  writer_.OnGameEnd(totals, placings);
  if (!whole_) return;
  const fs::path folder = GamesFolder(dataDir_);
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = FreeGameFile(folder, std::time(nullptr));
  const FileStatus written = WriteTextFile(file, MarkedGameLog(out_.str(), marks_));
  if (!written) {
    Fail(YG_TR("GameRecord", "このゲームの対局の記録をファイルに残せませんでした。"), written);
    return;
  }
  RemoveGameFileLeftovers(folder);
  lastGameFile_ = file;
}

}  // namespace yamagara
