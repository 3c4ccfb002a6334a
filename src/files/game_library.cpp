/*
 * Turns a folder of finished game logs into a list of summaries, keeps those summaries in an index
 * file so that unchanged logs need no second parse, and sorts, filters and totals the list.
 * LoadGameLibrary walks the folder and the index side by side in name order: an entry whose size
 * and time still match is taken over, and a file without one goes through ReadKeptGame. A log that
 * fails its checks stays in the list with a fault and a line number. IndexLine and FromIndexLine
 * must change together, and since matching entries skip SummariseKeptGame, a change of its results
 * needs a new version in kIndexHeader.
 */
#include "files/game_library.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "files/file_descriptor.h"
#include "files/game_log_check.h"
#include "files/game_record.h"
#include "scoring/records.h"

namespace yamagara {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// It ends in ".jsonl" as the games do, so GameFiles has to leave it out by name.
constexpr std::string_view kIndexName = "index.jsonl";
// The index's first line; an index with another is of another version and read as none.
constexpr std::string_view kIndexHeader = R"({"index":"yamagara-games","version":1})";
// The largest index read: some hundred bytes a game.
constexpr std::uintmax_t kLargestIndex = std::uintmax_t{256} << 20;

// Held as 64-bit values so that Number compares before it narrows: 40000 is refused, not wrapped
// into a negative 16-bit number.
constexpr std::int64_t kInt16Low = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kInt16High = std::numeric_limits<std::int16_t>::max();

// ---- numbers read from JSON, each checked against the range of the type it goes into ----

template <typename T>
bool Number(const json& v, std::int64_t low, std::int64_t high, T& out) {
  // The JSON library calls an unsigned number an integer too, and its parser stores 5 as unsigned
  // and -1 as signed, so the two kinds are told apart before either is fetched.
  std::int64_t n = 0;
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    n = v.get<std::int64_t>();
  } else if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    // Without this test 18446744073709551615 would turn into -1 in the cast and pass as kTrue.
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    n = static_cast<std::int64_t>(u);
  } else {
    // A number with a fraction or exponent is refused, even 1.0.
    return false;
  }
  if (n < low || n > high) return false;
  out = static_cast<T>(n);
  return true;
}

// An absent member fails just as one out of range does; Flag is the reader for members that may be
// left out.
template <typename T>
bool Member(const json& obj, const char* name, std::int64_t low, std::int64_t high, T& out) {
  const auto it = obj.find(name);
  return it != obj.end() && Number(*it, low, high, out);
}

// The length must be exactly N. A failure part way leaves the earlier elements of `out` written,
// so a caller has to drop the array when this returns false.
template <typename T, std::size_t N>
bool Numbers(const json& obj, const char* name, std::int64_t low, std::int64_t high,
             std::array<T, N>& out) {
  const auto it = obj.find(name);
  if (it == obj.end() || !it->is_array() || it->size() != N) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (!Number((*it)[i], low, high, out[i])) return false;
  return true;
}

// A member that is absent (false) or true or false.
bool Flag(const json& obj, const char* name, bool& out) {
  const auto it = obj.find(name);
  // The comma sets `out` to false and then returns true: absence is a valid answer here.
  if (it == obj.end()) return out = false, true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

// The rule set as a game line holds it: YakuRule's sixteen pairs, the four rule flags -1 or 0,
// the strengths as 16-bit values.
bool ReadRules(const json& r, RuleSet& rules) {
  // On failure `rules` may be half filled; SummariseKeptGame then returns a fresh faulty game and
  // not the one being built.
  if (!r.is_object()) return false;
  const auto yaku = r.find("YakuRule");
  if (yaku == r.end() || !yaku->is_array() || yaku->size() != kDekiyakuKinds) return false;
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    const json& pair = (*yaku)[static_cast<std::size_t>(n)];
    // On is -1 and off is 0, so kTrue is the low end of the range and kFalse the high end.
    if (!pair.is_array() || pair.size() != 2 ||
        !Number(pair[0], kTrue, kFalse, rules.YakuRule[n].Enabled) ||
        !Number(pair[1], kInt16Low, kInt16High, rules.YakuRule[n].Points))
      return false;
  }
  return Member(r, "YonmaiRule", kTrue, kFalse, rules.YonmaiRule) &&
         Member(r, "AmeSimaNagashi", kTrue, kFalse, rules.AmeSimaNagashi) &&
         Member(r, "FukeRule", kTrue, kFalse, rules.FukeRule) &&
         Member(r, "FukeSettlement", kTrue, kFalse, rules.FukeSettlement) &&
         Member(r, "Com1Strength", kInt16Low, kInt16High, rules.Com1Strength) &&
         Member(r, "Com2Strength", kInt16Low, kInt16High, rules.Com2Strength);
}

// One line parsed as a JSON object, or a discarded value.
json Parse(std::string_view line) {
  // The length is tested first, so that an overlong line never reaches the parser.
  if (line.size() > kLongestLogLine) return json(json::value_t::discarded);
  // The last argument turns exceptions off: a syntax error comes back as a discarded value, the
  // same answer as for valid JSON that is no object.
  json j = json::parse(line.begin(), line.end(), nullptr, false);
  if (!j.is_object()) return json(json::value_t::discarded);
  return j;
}

// The event a line of the log names, read from its start as the game writes it.
std::string_view EventOf(std::string_view line) {
  // Matching the bare start spares the frequent play and draw lines a JSON parse. A line spaced
  // differently or with another first member yields an empty name, which SummariseKeptGame
  // refuses.
  constexpr std::string_view kStart = R"({"ev":")";
  if (!line.starts_with(kStart)) return {};
  line.remove_prefix(kStart.size());
  const std::size_t quote = line.find('"');
  return quote == std::string_view::npos ? std::string_view() : line.substr(0, quote);
}

KeptGame Faulty(KeptGameFault fault, std::int64_t line = 0) {
  KeptGame g;
  g.Fault = fault;
  g.FaultLine = line;
  return g;
}

// ---- the index's lines ----

void AppendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      // Bytes from 0x80 up go out unchanged, so UTF-8 names and even names that are not valid
      // UTF-8 come back byte for byte.
      out += c;
    }
  }
  out += '"';
}

template <typename Range>
void AppendList(std::string& out, const Range& values) {
  out += '[';
  bool first = true;
  for (const auto v : values) {
    if (!first) out += ',';
    first = false;
    out += std::to_string(v);
  }
  out += ']';
}

// The rule set as 36 numbers: YakuRule's pairs, then YonmaiRule, AmeSimaNagashi, FukeRule,
// FukeSettlement, Com1Strength, Com2Strength.
constexpr std::size_t kYakuNumbers = std::size_t{2} * kDekiyakuKinds;
// With sixteen kinds the pairs take places 0 to 31 and the six single values places 32 to 37,
// which makes 38.
constexpr std::size_t kRuleNumbers = kYakuNumbers + 6;

// The order is part of the index format and RulesFromNumbers mirrors it. Two flags swapped in one
// function alone would go unnoticed, since the flags share the same two values.
std::array<std::int16_t, kRuleNumbers> RuleNumbers(const RuleSet& r) {
  std::array<std::int16_t, kRuleNumbers> n{};
  for (std::size_t i = 0; i < r.YakuRule.size(); ++i) {
    n[2 * i] = r.YakuRule[i].Enabled;
    n[2 * i + 1] = r.YakuRule[i].Points;
  }
  const std::size_t f = kYakuNumbers;
  n[f] = r.YonmaiRule;
  n[f + 1] = r.AmeSimaNagashi;
  n[f + 2] = r.FukeRule;
  n[f + 3] = r.FukeSettlement;
  n[f + 4] = r.Com1Strength;
  n[f + 5] = r.Com2Strength;
  return n;
}

// The cursor has only held these numbers to 16 bits, so the flags are checked here for being
// exactly kTrue or kFalse.
bool RulesFromNumbers(const std::array<std::int16_t, kRuleNumbers>& n, RuleSet& r) {
  for (std::size_t i = 0; i < r.YakuRule.size(); ++i) {
    if (n[2 * i] != kTrue && n[2 * i] != kFalse) return false;
    r.YakuRule[i] = {n[2 * i], n[2 * i + 1]};
  }
  const std::size_t f = kYakuNumbers;
  for (std::size_t i = f; i < f + 4; ++i)
    if (n[i] != kTrue && n[i] != kFalse) return false;
  r.YonmaiRule = n[f];
  r.AmeSimaNagashi = n[f + 1];
  r.FukeRule = n[f + 2];
  r.FukeSettlement = n[f + 3];
  r.Com1Strength = n[f + 4];
  r.Com2Strength = n[f + 5];
  return true;
}

}  // namespace

// Member order, punctuation and the lack of spaces are all fixed, because FromIndexLine compares
// them literally and is no general JSON reader.
std::string IndexLine(const KeptGame& g) {
  std::string s = "{\"file\":";
  AppendQuoted(s, g.File);
  s += ",\"size\":" + std::to_string(g.Size) + ",\"mtime\":" + std::to_string(g.MtimeNs) +
       ",\"ended\":" + std::to_string(g.Ended);
  // A faulty game has no result to store: its line ends after the fault's number and the line
  // where it was found.
  if (!g.Readable()) {
    s += ",\"fault\":" + std::to_string(static_cast<int>(g.Fault)) +
         ",\"line\":" + std::to_string(g.FaultLine) + "}";
    return s;
  }
  s += ",\"seat0\":";
  AppendQuoted(s, g.Seat0);
  s += ",\"rules\":";
  AppendList(s, RuleNumbers(g.Rules));
  s += ",\"total\":";
  AppendList(s, g.Totals);
  s += ",\"placing\":";
  AppendList(s, g.Placings);
  s += ",\"dekiyaku\":";
  AppendList(s, g.Dekiyaku);
  // The marks are written only when set, and in this order; the reader takes a missing one as
  // false.
  if (g.Practice) s += ",\"practice\":true";
  if (g.Assisted) s += ",\"assisted\":true";
  return s + "}";
}

namespace {

// Reads an index line exactly as IndexLine writes it; anything else is not taken for one.
class IndexCursor {
 public:
  // The cursor is only a view, so the text behind it has to outlive it. Each successful step cuts
  // what it took off the front.
  explicit IndexCursor(std::string_view line) : s_(line) {}

  // A mismatch consumes nothing, which lets FromIndexLine use it to test for optional parts and
  // then carry on from the same place.
  bool Lit(std::string_view text) {
    if (!s_.starts_with(text)) return false;
    s_.remove_prefix(text.size());
    return true;
  }
  template <typename T>
  bool Int(std::int64_t low, std::int64_t high, T& out) {
    std::int64_t n = 0;
    // Reads an optional minus and digits, and stops at the first other character, which the next
    // Lit must match. A number too large for 64 bits is an error, not a wrapped value.
    const auto [end, error] = std::from_chars(s_.data(), s_.data() + s_.size(), n);
    if (error != std::errc() || n < low || n > high) return false;
    s_.remove_prefix(static_cast<std::size_t>(end - s_.data()));
    out = static_cast<T>(n);
    return true;
  }
  template <typename T, std::size_t N>
  bool Ints(std::int64_t low, std::int64_t high, std::array<T, N>& out) {
    // A list that is too short fails at a missing comma, one that is too long at the closing
    // bracket.
    if (!Lit("[")) return false;
    for (std::size_t i = 0; i < N; ++i)
      if ((i > 0 && !Lit(",")) || !Int(low, high, out[i])) return false;
    return Lit("]");
  }
  // A string as AppendQuoted writes it.
  bool Text(std::string& out) {
    out.clear();
    if (!Lit("\"")) return false;
    while (!s_.empty()) {
      const char c = s_[0];
      s_.remove_prefix(1);
      if (c == '"') return true;
      // AppendQuoted escapes these bytes, so a bare one means the line was not written by it.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (Lit("\"") || Lit("\\")) {
        // Lit has just stepped over the escaped character, so it lies one place before the start
        // of the view.
        out += s_.data()[-1];
        continue;
      }
      unsigned code = 0;
      if (!Lit("u00") || s_.size() < 2) return false;
      const auto [end, error] = std::from_chars(s_.data(), s_.data() + 2, code, 16);
      // Both characters must be hex digits, hence the test of `end`: "1g" would otherwise pass as
      // 1. Codes from 0x20 up are refused because AppendQuoted leaves those characters unescaped.
      if (error != std::errc() || end != s_.data() + 2 || code >= 0x20) return false;
      s_.remove_prefix(2);
      out += static_cast<char>(code);
    }
    // The line ran out before the closing quote.
    return false;
  }
  bool AtEnd() const { return s_.empty(); }

 private:
  std::string_view s_;
};

}  // namespace

std::optional<KeptGame> FromIndexLine(std::string_view line) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  IndexCursor c(line);
  KeptGame g;
  if (!c.Lit("{\"file\":") || !c.Text(g.File) || !c.Lit(",\"size\":") || !c.Int(0, kHigh, g.Size) ||
      !c.Lit(",\"mtime\":") || !c.Int(kLow, kHigh, g.MtimeNs) || !c.Lit(",\"ended\":") ||
      !c.Int(0, 99991231235960, g.Ended))
    return std::nullopt;
  // The fault is stored as its enum number, so the order of KeptGameFault belongs to the index
  // format. The range check comes before the cast, and a line without this member goes on as a
  // readable game.
  if (c.Lit(",\"fault\":")) {
    int fault = 0;
    if (!c.Int(static_cast<int>(KeptGameFault::TooLarge),
               static_cast<int>(KeptGameFault::SeveralGames), fault) ||
        !c.Lit(",\"line\":") || !c.Int(0, kHigh, g.FaultLine) || !c.Lit("}") || !c.AtEnd())
      return std::nullopt;
    g.Fault = static_cast<KeptGameFault>(fault);
    return g;
  }
  std::array<std::int16_t, kRuleNumbers> rules{};
  if (!c.Lit(",\"seat0\":") || !c.Text(g.Seat0) || !c.Lit(",\"rules\":") ||
      !c.Ints(kInt16Low, kInt16High, rules) || !RulesFromNumbers(rules, g.Rules) ||
      !c.Lit(",\"total\":") || !c.Ints(kInt16Low, kInt16High, g.Totals) ||
      !c.Lit(",\"placing\":") || !c.Ints(1, 4, g.Placings) || !c.Lit(",\"dekiyaku\":") ||
      !c.Ints(0, 12, g.Dekiyaku))
    return std::nullopt;
  g.Practice = c.Lit(",\"practice\":true");
  g.Assisted = c.Lit(",\"assisted\":true");
  // Placings follow from the totals, so a line where they disagree is refused and LoadGameLibrary
  // reads the game's own file again.
  if (!c.Lit("}") || !c.AtEnd() || g.Placings != GamePlacings(g.Totals)) return std::nullopt;
  return g;
}

namespace {

// ---- the folder ----

struct FileOnDisk {
  std::string Name;
  std::uintmax_t Size = 0;
  std::int64_t MtimeNs = 0;
  bool Regular = false;
};

// Whole nanoseconds, 1 s and 5 ns giving 1000000005, because the index entry is matched by
// equality and a coarser time would miss quick changes.
std::int64_t MtimeOf(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// The *.jsonl files of the folder but the index and the temporary files of writes (".name...").
std::vector<FileOnDisk> GameFiles(const fs::path& folder) {
  std::vector<FileOnDisk> files;
  DIR* dir = ::opendir(folder.c_str());
  // A folder that is missing or cannot be opened counts as empty.
  if (!dir) return files;
  // This descriptor belongs to `dir` and goes with closedir; it must not be closed on its own.
  const int dfd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name.empty() || name[0] == '.' || !name.ends_with(".jsonl") || name == kIndexName) continue;
    FileOnDisk f;
    f.Name = std::string(name);
    struct stat st {};
    // Flag 0 follows symbolic links, so a link to a regular file is a game as well. If the call
    // fails, the file stays in the list with Regular false, and ReadKeptGame reports it as
    // CannotRead.
    if (::fstatat(dfd, e->d_name, &st, 0) == 0) {
      f.Regular = S_ISREG(st.st_mode);
      f.Size = static_cast<std::uintmax_t>(std::max<off_t>(st.st_size, 0));
      f.MtimeNs = MtimeOf(st);
    }
    files.push_back(std::move(f));
  }
  ::closedir(dir);
  // readdir gives no useful order, while LoadGameLibrary's side-by-side walk needs the files
  // sorted by the same comparison as the index.
  std::sort(files.begin(), files.end(),
            [](const FileOnDisk& a, const FileOnDisk& b) { return a.Name < b.Name; });
  return files;
}

enum class Read { Ok, CannotRead, TooLarge };

// The whole of a regular file no larger than `largest`; a pipe or a device is never waited on.
Read ReadWhole(const fs::path& file, std::uintmax_t largest, std::string& text) {
  text.clear();
  // O_NONBLOCK keeps the opening of a pipe without a writer from hanging, and O_NOCTTY keeps a
  // terminal from becoming the process's own.
  const Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  // The check is made on the open descriptor, so it concerns the very file that is then read, even
  // if the name is given to another meanwhile.
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Read::CannotRead;
  if (static_cast<std::uintmax_t>(st.st_size) > largest) return Read::TooLarge;
  text.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  for (;;) {
    // The size from fstat is only a first guess; the end is where read returns 0. For a file of
    // 1000 bytes the first read can fill the buffer, which then grows to 5096 for the read that
    // finds the end, and is cut back to 1000 below.
    if (got == text.size()) text.resize(got + 4096);
    const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return text.clear(), Read::CannotRead;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    // The file may have grown since fstat, so the limit is applied again to what was really read.
    if (got > largest) return text.clear(), Read::TooLarge;
  }
  text.resize(got);
  return Read::Ok;
}

// Gives the local time as the same fourteen digits that EndedFromGameFileName takes from a name,
// so both kinds sort together: hour 7, minute 8, second 9 end the number in 070809. tm_year counts
// from 1900 and tm_mon from 0. A time that cannot be converted gives 0 and sorts as the earliest.
std::int64_t LocalDigits(std::int64_t mtimeNs) {
  const auto seconds = static_cast<std::time_t>(mtimeNs / 1'000'000'000);
  std::tm t{};
  if (!localtime_r(&seconds, &t)) return 0;
  return ((((std::int64_t{t.tm_year} + 1900) * 100 + t.tm_mon + 1) * 100 + t.tm_mday) * 100 +
          t.tm_hour) *
             10000 +
         std::int64_t{t.tm_min} * 100 + t.tm_sec;
}

KeptGame ReadKeptGame(const fs::path& folder, const FileOnDisk& f) {
  KeptGame g;
  std::string text;
  switch (f.Regular ? ReadWhole(folder / f.Name, kLargestKeptGame, text) : Read::CannotRead) {
    case Read::Ok:
      g = SummariseKeptGame(text);
      break;
    case Read::CannotRead:
      g = Faulty(KeptGameFault::CannotRead);
      break;
    case Read::TooLarge:
      g = Faulty(KeptGameFault::TooLarge);
      break;
  }
  // Set after the switch, because each branch replaces the whole of `g`.
  g.File = f.Name;
  // Size and time come from the folder listing, taken before the read. If the file changes in
  // between, the next load sees a mismatch and reads it again.
  g.Size = f.Size;
  g.MtimeNs = f.MtimeNs;
  // The time in the name goes first, since copying a file can change its modification time.
  g.Ended = EndedFromGameFileName(f.Name).value_or(LocalDigits(f.MtimeNs));
  return g;
}

// The games of the index in the order of their names; an index of another version or that
// cannot be read is none. `whole` tells whether every line of it was taken, in order.
std::vector<KeptGame> ReadIndex(const fs::path& file, std::string& text, bool& whole) {
  std::vector<KeptGame> index;
  whole = false;
  // The raw text stays with the caller, which compares it with the new index before writing.
  if (ReadWhole(file, kLargestIndex, text) != Read::Ok) return index;
  std::string_view rest = text;
  // substr at the very end gives an empty view and does not throw, so a file holding only the
  // header without its line break is refused here.
  if (!rest.starts_with(kIndexHeader) || rest.substr(kIndexHeader.size(), 1) != "\n") return index;
  rest.remove_prefix(kIndexHeader.size() + 1);
  whole = true;
  index.reserve(rest.size() / 256);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {  // a torn last line
      whole = false;
      break;
    }
    std::optional<KeptGame> g = FromIndexLine(rest.substr(0, end));
    rest.remove_prefix(end + 1);
    if (!g) {
      whole = false;
      // One bad line costs only its own game; the rest of the index is still used, and `whole`
      // makes the caller rebuild it.
      continue;
    }
    // Names must strictly rise, so this catches both a wrong order and a name given twice.
    if (!index.empty() && !(index.back().File < g->File)) whole = false;
    index.push_back(std::move(*g));
  }
  if (!whole) {
    // Out of order or a name twice: the last line of a name counts.
    std::stable_sort(index.begin(), index.end(),
                     [](const KeptGame& a, const KeptGame& b) { return a.File < b.File; });
    std::vector<KeptGame> unique;
    for (KeptGame& g : index) {
      // The stable sort kept equal names in file order, so overwriting leaves the last one.
      if (!unique.empty() && unique.back().File == g.File)
        unique.back() = std::move(g);
      else
        unique.push_back(std::move(g));
    }
    index = std::move(unique);
  }
  return index;
}

}  // namespace

std::optional<std::int64_t> EndedFromGameFileName(std::string_view n) {
  if (!n.ends_with(".jsonl")) return std::nullopt;
  n.remove_suffix(6);
  // The length is tested before n[8] is read. The form is eight digits, a dash, six digits, and
  // perhaps a dash with a number.
  if (n.size() < 15 || n[8] != '-') return std::nullopt;
  std::int64_t digits = 0;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i == 8) continue;
    if (n[i] < '0' || n[i] > '9') return std::nullopt;
    digits = digits * 10 + (n[i] - '0');
  }
  std::string_view suffix = n.substr(15);
  if (!suffix.empty()) {
    if (suffix.size() < 2 || suffix[0] != '-') return std::nullopt;
    for (const char c : suffix.substr(1))
      if (c < '0' || c > '9') return std::nullopt;
  }
  // Cuts the fourteen digits apart from the right: an ending of 1231235960 gives month 12, day 31,
  // hour 23, minute 59, second 60.
  const int month = static_cast<int>(digits / 100000000 % 100);
  const int day = static_cast<int>(digits / 1000000 % 100);
  const int hour = static_cast<int>(digits / 10000 % 100);
  const int minute = static_cast<int>(digits / 100 % 100);
  const int second = static_cast<int>(digits % 100);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;
  return digits;
}

// Accepts just one shape of log: a "game" line first, "settle" lines for months 1 to 12 in order,
// one "end" line, and nothing after it. The first breach ends the reading, and its line number,
// counted from 1, goes into the result.
KeptGame SummariseKeptGame(std::string_view text) {
  KeptGame g;
  std::int64_t number = 0;
  bool started = false, ended = false;
  int month = 0;  // the last month settled
  std::array<std::int16_t, kPlayerCount> lastTotals{};
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The last line needs its line break too; a torn one has not been counted yet, hence the 1
    // added.
    if (end == std::string_view::npos) return Faulty(KeptGameFault::Unfinished, number + 1);
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++number;
    const std::string_view ev = EventOf(line);
    if (number == 1 && ev != "game") return Faulty(KeptGameFault::NoGame, 1);
    // Even an empty line after the end is a fault.
    if (ended) {
      if (ev == "game") return Faulty(KeptGameFault::SeveralGames, number);
      return Faulty(KeptGameFault::BadLine, number);
    }
    // These lines add nothing to the summary, so they get only a cheap test for a cut or overlong
    // line; their contents are not checked.
    if (ev == "oyakime" || ev == "deal" || ev == "yonmai" || ev == "play" || ev == "draw") {
      if (!line.ends_with('}') || line.size() > kLongestLogLine)
        return Faulty(KeptGameFault::BadLine, number);
      continue;
    }
    const json j = Parse(line);
    if (j.is_discarded()) return Faulty(KeptGameFault::BadLine, number);
    if (ev == "game") {
      if (started) return Faulty(KeptGameFault::SeveralGames, number);
      started = true;
      const auto seat0 = j.find("seat0");
      const auto rules = j.find("rules");
      std::int64_t game = 0;
      // The game number must be there and in range, but it is not kept.
      if (seat0 == j.end() || !seat0->is_string() || rules == j.end() ||
          !ReadRules(*rules, g.Rules) || !Member(j, "game", 1, std::int64_t{1} << 53, game) ||
          !Flag(j, "practice", g.Practice) || !Flag(j, "assisted", g.Assisted))
        return Faulty(KeptGameFault::BadLine, number);
      g.Seat0 = seat0->get<std::string>();
    } else if (ev == "settle") {
      int settled = 0;
      const auto made = j.find("dekiyaku");
      // `month` starts at 0, so the first settlement has to be month 1, and a month left out or
      // repeated fails.
      if (!Member(j, "month", 1, 12, settled) || settled != month + 1 ||
          !Numbers(j, "total", kInt16Low, kInt16High, lastTotals) || made == j.end() ||
          !made->is_array() || made->size() != kPlayerCount)
        return Faulty(KeptGameFault::BadLine, number);
      for (std::size_t p = 0; p < kPlayerCount; ++p) {
        const json& list = (*made)[p];
        if (!list.is_array() || list.size() > kDekiyakuKinds)
          return Faulty(KeptGameFault::BadLine, number);
        for (const json& n : list) {
          int d = 0;
          if (!Number(n, 0, kDekiyakuKinds - 1, d)) return Faulty(KeptGameFault::BadLine, number);
          // The lists of all players are checked, but only player 0's dekiyaku are counted.
          if (p == 0) ++g.Dekiyaku[d];
        }
      }
      month = settled;
    } else if (ev == "end") {
      // The end line must repeat the totals of the twelfth settlement, and its placings must be
      // those GamePlacings derives from them.
      if (month != 12 || !Numbers(j, "total", kInt16Low, kInt16High, g.Totals) ||
          !Numbers(j, "placing", 1, 4, g.Placings) || g.Totals != lastTotals ||
          g.Placings != GamePlacings(g.Totals))
        return Faulty(KeptGameFault::BadLine, number);
      ended = true;
    } else {
      return Faulty(KeptGameFault::BadLine, number);
    }
  }
  // Reached only by an empty text, since any other first line has been dealt with in the loop.
  if (!started) return Faulty(KeptGameFault::NoGame, 1);
  if (!ended) return Faulty(KeptGameFault::Unfinished, number);
  return g;
}

fs::path LibraryIndexPath(const fs::path& gamesFolder) { return gamesFolder / kIndexName; }

GameLibrary LoadGameLibrary(const fs::path& gamesFolder) {
  GameLibrary library;
  const std::vector<FileOnDisk> files = GameFiles(gamesFolder);
  const fs::path indexFile = LibraryIndexPath(gamesFolder);
  std::string old;
  bool whole = false;
  std::vector<KeptGame> index = ReadIndex(indexFile, old, whole);
  library.Games.reserve(files.size());
  // Both in the order of the names.
  std::size_t next = 0, matched = 0;
  for (const FileOnDisk& f : files) {
    while (next < index.size() && index[next].File < f.Name) ++next;
    KeptGame* entry = next < index.size() && index[next].File == f.Name ? &index[next] : nullptr;
    if (f.Regular && entry && entry->Size == f.Size && entry->MtimeNs == f.MtimeNs) {
      library.Games.push_back(std::move(*entry));
      ++matched;
      continue;
    }
    library.Games.push_back(ReadKeptGame(gamesFolder, f));
    ++library.ReadFromFiles;
  }
  // A folder with neither games nor index text is left without an index.
  if (files.empty() && old.empty()) return library;
  // Each entry was used and no file was read, so the new text would equal the old one and need not
  // be built.
  if (whole && library.ReadFromFiles == 0 && matched == index.size()) return library;
  // A file that could not be read is tried again at every opening: a change of its permissions
  // leaves its size and time as they were.
  std::string text(kIndexHeader);
  text += '\n';
  for (const KeptGame& g : library.Games) {
    if (g.Fault == KeptGameFault::CannotRead) continue;
    text += IndexLine(g);
    text += '\n';
  }
  // An index that is the folder's as it stands is left as it is.
  if (text == old) return library;
  std::error_code ec;
  // Guards against a games folder that does not exist, for instance when it vanished after the
  // listing.
  if (!fs::is_directory(gamesFolder, ec)) return library;
  // A failed write is only reported in IndexStatus; the games loaded are returned all the same.
  library.IndexStatus = WriteTextFile(indexFile, text);
  library.IndexWritten = library.IndexStatus.ok;
  return library;
}

// ---- orders, filter, statistics ----

namespace {

// Weaker strengths first: 入門, お子様, 人並み, 名人.
int StrengthRank(ComStrength s) {
  switch (s) {
    case ComStrength::Beginner:
      return 0;
    case ComStrength::Child:
      return 1;
    case ComStrength::Ordinary:
      return 2;
    case ComStrength::Master:
      return 3;
  }
  // A value outside the enum is ranked with Child.
  return 1;
}

// What a readable game is sorted by in the column; ties go by the order of the end.
std::int64_t KeyOf(const KeptGame& g, LibraryColumn column) {
  switch (column) {
    case LibraryColumn::Ended:
      // Equal keys throughout leave the whole order to EndsBefore.
      return 0;
    case LibraryColumn::Strength1:
      return StrengthRank(g.Strength(1));
    case LibraryColumn::Strength2:
      return StrengthRank(g.Strength(2));
    case LibraryColumn::Rules:
      return static_cast<std::int64_t>(RuleDifferences(g.Rules).size());
    case LibraryColumn::Final0:
      return g.Totals[0];
    case LibraryColumn::Final1:
      return g.Totals[1];
    case LibraryColumn::Final2:
      return g.Totals[2];
    case LibraryColumn::Place:
      return g.Place();
    case LibraryColumn::Marks:
      // Gives 0 for no mark, 1 for assisted, 2 for practice and 3 for both.
      return g.Practice * 2 + g.Assisted;
  }
  return 0;
}

// The order of the end: the time, then the name ("-2" after the name without it, "-10" after
// "-9").
bool EndsBefore(const KeptGame& a, const KeptGame& b) {
  if (a.Ended != b.Ended) return a.Ended < b.Ended;
  if (a.File.size() != b.File.size()) return a.File.size() < b.File.size();
  return a.File < b.File;
}

}  // namespace

void SortKeptGames(std::vector<const KeptGame*>& games, LibraryColumn column, bool descending) {
  std::vector<std::pair<std::int64_t, const KeptGame*>> keyed;
  keyed.reserve(games.size());
  // Keys are worked out once per game and not in each comparison, as the one for Rules builds a
  // list of differences.
  for (const KeptGame* g : games) keyed.emplace_back(g->Readable() ? KeyOf(*g, column) : 0, g);
  std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    // Decided before the direction is applied, so unreadable games stay at the end in both
    // directions.
    if (a.second->Readable() != b.second->Readable()) return a.second->Readable();
    int c = a.first < b.first ? -1 : (b.first < a.first ? 1 : 0);
    if (c == 0)
      c = EndsBefore(*a.second, *b.second) ? -1 : (EndsBefore(*b.second, *a.second) ? 1 : 0);
    // Descending turns the ties round as well. Full equality gives false both ways, as std::sort
    // requires.
    return descending ? c > 0 : c < 0;
  });
  for (std::size_t i = 0; i < games.size(); ++i) games[i] = keyed[i].second;
}

bool LibraryFilter::Passes(const KeptGame& game) const {
  // An unreadable game has no strengths to compare, so it passes only while Any() is false.
  if (!game.Readable()) return !Any();
  return (!Strength1 || game.Strength(1) == *Strength1) &&
         (!Strength2 || game.Strength(2) == *Strength2);
}

std::vector<const KeptGame*> FilterKeptGames(const std::vector<KeptGame>& library,
                                             const LibraryFilter& filter) {
  // The pointers lead into `library`, which must outlive them and must not be resized while they
  // are in use.
  std::vector<const KeptGame*> games;
  games.reserve(library.size());
  for (const KeptGame& g : library)
    if (filter.Passes(g)) games.push_back(&g);
  std::sort(games.begin(), games.end(),
            [](const KeptGame* a, const KeptGame* b) { return EndsBefore(*a, *b); });
  return games;
}

LibraryStatistics StatisticsOf(const std::vector<const KeptGame*>& games) {
  LibraryStatistics s;
  double sum = 0;
  int firsts = 0;
  std::array<int, kDekiyakuKinds> made{};
  for (const KeptGame* g : games) {
    if (!g->Readable()) continue;
    const std::int16_t final = g->Final();
    // The first game sets both extremes whatever their initial values; otherwise a best final
    // below zero could be lost.
    if (s.Games == 0 || final > s.BestFinal) s.BestFinal = final;
    if (s.Games == 0 || final < s.WorstFinal) s.WorstFinal = final;
    ++s.Games;
    sum += final;
    if (g->Place() == 1) ++firsts;
    for (int n = 0; n < kDekiyakuKinds; ++n) made[n] += g->Dekiyaku[n];
  }
  // Returns before the divisions below, which need at least one game.
  if (s.Games == 0) return s;
  s.MeanFinal = sum / s.Games;
  s.FirstShare = static_cast<double>(firsts) / s.Games;
  if (s.Games > 1) {
    double squares = 0;
    for (const KeptGame* g : games)
      if (g->Readable()) squares += (g->Final() - s.MeanFinal) * (g->Final() - s.MeanFinal);
    // Dividing by one less than the number of games gives the sample deviation: finals 10, 20, 30
    // have mean 20 and squares adding to 200, so the spread is the root of 100, which is 10.
    s.SpreadFinal = std::sqrt(squares / (s.Games - 1));
  }
  // The strict comparison gives a tie to the lower dekiyaku number.
  for (int n = 0; n < kDekiyakuKinds; ++n)
    if (made[n] > s.MostMadeMonths) {
      s.MostMadeMonths = made[n];
      s.MostMade = n;
    }
  return s;
}

// Finals 10, 20, 30 give 10, 15, 20. Unreadable games add no value, so the result can be shorter
// than `games`, and the order of `games` decides the curve.
std::vector<double> RunningMeans(const std::vector<const KeptGame*>& games) {
  std::vector<double> means;
  double sum = 0;
  for (const KeptGame* g : games) {
    if (!g->Readable()) continue;
    sum += g->Final();
    means.push_back(sum / static_cast<double>(means.size() + 1));
  }
  return means;
}

std::vector<RuleDifference> RuleDifferences(const RuleSet& rules) {
  using Kind = RuleDifference::Kind;
  const RuleSet factory = DefaultRuleSet();
  std::vector<RuleDifference> out;
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    const YakuRuleEntry& y = rules.YakuRule[n];
    // A dekiyaku that is off is listed as off whatever the default says, and its points are then
    // not compared.
    if (!FlagIsOn(y.Enabled))
      out.push_back({Kind::YakuOff, n, 0});
    else if (y.Points != factory.YakuRule[n].Points)
      out.push_back({Kind::YakuPoints, n, y.Points});
  }
  // Pointers to members let one loop serve the four flags; their order here is the order in the
  // result.
  const std::pair<Kind, std::int16_t RuleFlags::*> flags[] = {
      {Kind::YonmaiRule, &RuleFlags::YonmaiRule},
      {Kind::AmeSimaNagashi, &RuleFlags::AmeSimaNagashi},
      {Kind::FukeRule, &RuleFlags::FukeRule},
      {Kind::FukeSettlement, &RuleFlags::FukeSettlement}};
  for (const auto& [kind, flag] : flags)
    if (FlagIsOn(rules.*flag) != FlagIsOn(factory.*flag))
      out.push_back({kind, 0, FlagOf(FlagIsOn(rules.*flag))});
  return out;
}

}  // namespace yamagara
