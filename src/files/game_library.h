// The library of kept games: a summary of every finished game in the data folder's games/, the
// index beside them that keeps those summaries from one opening to the next, and the statistics
// and orders the library window shows them in.
//
// The index (games/index.jsonl) holds one line a game: the file's name, size and modification
// time and what the list needs of it. A game whose line does not match its file is read again
// from the file; the index is then written anew, and a folder where it cannot be written still
// gives the whole library.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computer/com_strength.h"
#include "files/record_file.h"
#include "model/players.h"
#include "model/rules.h"

namespace yamagara {

// Why a file of games/ is not a game the library can list.
enum class KeptGameFault {
  None,
  CannotRead,    // it could not be opened or read, or it is not a regular file
  TooLarge,      // far larger than any game: never read whole
  NoGame,        // empty, or no game line at its start
  BadLine,       // a line that is not what the game writes (FaultLine says which)
  Unfinished,    // the game stops before its end
  SeveralGames,  // more than one game in one file (a simulator's log, say)
};

// What the library knows of one file of games/.
struct KeptGame {
  std::string File;  // its name in games/
  std::uintmax_t Size = 0;
  std::int64_t MtimeNs = 0;  // modification time, nanoseconds since the epoch
  // When the game ended, local time as the digits YYYYMMDDHHMMSS: from the name the game gives
  // its files, or from the modification time for a file named otherwise.
  std::int64_t Ended = 0;

  KeptGameFault Fault = KeptGameFault::None;
  std::int64_t FaultLine = 0;  // the line of a BadLine

  // The rest only when Fault is None.
  std::string Seat0;  // "human" for the desktop game's own games
  RuleSet Rules;      // as played, Com1Strength and Com2Strength included
  std::array<std::int16_t, kPlayerCount> Totals{};
  std::array<int, kPlayerCount> Placings{};  // 1, 2 or 3 as the records count them; 4 all equal
  // How many months seat 0 made each dekiyaku in.
  std::array<int, kDekiyakuKinds> Dekiyaku{};
  bool Practice = false;  // a practice game, started from a position of another game
  bool Assisted = false;  // 名人's hint was shown while it was played

  bool Readable() const { return Fault == KeptGameFault::None; }
  bool operator==(const KeptGame&) const = default;
  std::int16_t Final() const { return Totals[0]; }
  int Place() const { return Placings[0]; }
  ComStrength Strength(int opponent) const {
    return ComStrengthOf(opponent == 1 ? Rules.Com1Strength : Rules.Com2Strength);
  }
};

// The largest file of games/ that is read: a whole game is some tens of kilobytes.
inline constexpr std::uintmax_t kLargestKeptGame = 1u << 20;

// The summary of a game from the text of its file. Only the lines the list needs are read as
// JSON (the game line, every settlement and the end); the others are only told by their event.
KeptGame SummariseKeptGame(std::string_view text);

// The digits YYYYMMDDHHMMSS of "YYYYMMDD-HHMMSS.jsonl" or "YYYYMMDD-HHMMSS-N.jsonl", or nothing
// for any other name.
std::optional<std::int64_t> EndedFromGameFileName(std::string_view name);

// One game's line of the index, and the game read back from one; a line that is not exactly
// what IndexLine writes is none. A file that could not be read has no line: it is tried again.
std::string IndexLine(const KeptGame& game);
std::optional<KeptGame> FromIndexLine(std::string_view line);

struct GameLibrary {
  std::vector<KeptGame> Games;  // every *.jsonl of games/ but the index, by name
  int ReadFromFiles = 0;        // games read from their files, their index line missing or stale
  bool IndexWritten = false;    // the index was written anew
  FileStatus IndexStatus;       // a failed write of it
};

std::filesystem::path LibraryIndexPath(const std::filesystem::path& gamesFolder);

// Every kept game of `gamesFolder`, from the index where it matches and from the files where it
// does not; the index is rewritten when it did not match the folder. A missing folder is an
// empty library.
GameLibrary LoadGameLibrary(const std::filesystem::path& gamesFolder);

// ---- the list's orders, filter and statistics ----

enum class LibraryColumn {
  Ended,
  Strength1,  // 弥次郎兵衛's strength
  Strength2,  // 喜多八's strength
  Rules,      // the rules that differ from the factory rules
  Final0,     // the three finals
  Final1,
  Final2,
  Place,  // the human's place
  Marks,  // practice, assisted
};
inline constexpr int kLibraryColumns = 9;

// Sorts by the column, ascending or descending; games that cannot be read come last either way,
// and equal ones keep the order of their end (then of their names).
void SortKeptGames(std::vector<const KeptGame*>& games, LibraryColumn column, bool descending);

// The opponents' strengths a game must have been played against; nothing for any.
struct LibraryFilter {
  std::optional<ComStrength> Strength1;
  std::optional<ComStrength> Strength2;

  bool Any() const { return Strength1 || Strength2; }
  // Games that cannot be read have no strengths: they pass only a filter that asks for none.
  bool Passes(const KeptGame& game) const;
};

// The games of `library` the filter passes, in the order of their end.
std::vector<const KeptGame*> FilterKeptGames(const std::vector<KeptGame>& library,
                                             const LibraryFilter& filter);

struct LibraryStatistics {
  int Games = 0;  // readable games
  double MeanFinal = 0;
  double SpreadFinal = 0;  // the finals' standard deviation (0 for fewer than two games)
  double FirstShare = 0;   // share of games the human placed first in (shared first included)
  std::int16_t BestFinal = 0;
  std::int16_t WorstFinal = 0;
  int MostMade = -1;  // the dekiyaku the human made in most months, -1 for none
  int MostMadeMonths = 0;
};

// Over the readable games among `games`.
LibraryStatistics StatisticsOf(const std::vector<const KeptGame*>& games);

// The mean of the first 1, 2, ... finals of the readable games among `games`, in their order.
std::vector<double> RunningMeans(const std::vector<const KeptGame*>& games);

// The rules of a game that differ from the factory rules, the opponents' strengths apart.
struct RuleDifference {
  enum class Kind {
    YakuOff,         // Dekiyaku does not count
    YakuPoints,      // Dekiyaku counts Value points
    YonmaiRule,      // Value -1: four of a month go to the dealer
    AmeSimaNagashi,  // Value -1: 雨シマ voids the month's dekiyaku
    FukeRule,        // Value 0: no fuke
    FukeSettlement,  // Value 0: a fuke is no contest
  };
  Kind What = Kind::YakuOff;
  int Dekiyaku = 0;
  std::int16_t Value = 0;

  bool operator==(const RuleDifference&) const = default;
};
std::vector<RuleDifference> RuleDifferences(const RuleSet& rules);

}  // namespace yamagara
