// A "Progress" file from any bytes, resumed by the game itself: a damaged record is refused,
// shown, cleared and leaves the table alone; an accepted one is put on the table and played to
// the end of the game without a card ever lost or doubled.
#include <filesystem>
#include <iterator>

#include "flow/game.h"
#include "flow/random.h"
#include "flow/saved_game.h"
#include "flow/table_view.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_view.h"

using namespace yamagara;
using fuzz::Check;
using fuzz::QuietView;

namespace {

std::int16_t StoredFlag(const std::filesystem::path& dir) {
  const std::vector<std::uint8_t> b = fuzz::ReadFile(ProgressFilePath(dir));
  const ProgressFileBytes bytes = fuzz::Padded<kProgressRecordLength>(b.data(), b.size());
  return GetInt16(bytes, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& dir = fuzz::ScratchDir();
  // Each input starts from a folder of its own: the damaged saved games earlier inputs set aside
  // would otherwise take every free name beside "Progress" after a long run.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    std::filesystem::remove_all(entry.path());
  fuzz::WriteFile(ProgressFilePath(dir), data, size);
  const ProgressFileRecord record =
      DecodeProgressRecord(fuzz::Padded<kProgressRecordLength>(data, size));

  QuietView view(data, size);
  SeededRandom random(size);
  Game game(view, random, dir, 0.0);
  view.Attach(game);
  game.SetKeepRecords(false);
  bool present = false;
  Check(static_cast<bool>(game.ProbeSavedGame(present)), "a regular Progress file probes");
  Check(present == (record.SavedGameFlag == kTrue), "present exactly when the flag is -1");

  const TableState before = game.Table();
  const RuleSet rulesBefore = game.Rules();
  const GameFileResult resumed = game.ResumeGame();
  Check(static_cast<bool>(resumed) == ValidateSavedGame(record), "resumed exactly when sound");
  Check(StoredFlag(dir) == kFalse, "after a resume or a refusal no saved game is left");
  if (!resumed) {
    Check(!resumed.status.message.empty() && view.Messages() == 1, "a refusal is shown once");
    Check(game.Table() == before && game.Rules() == rulesBefore, "a refusal changes nothing");
    return 0;
  }

  // The saved fields are back on the table and the human is to play.
  const TableState& t = game.Table();
  Check(t.GameState == kStateHumanToPlay, "the human is to play after a resume");
  Check(ProgressRecordOf(t, game.Rules()).Players == record.Players, "players restored");
  Check(t.BafudaCards == record.BafudaCards && t.YamafudaCards == record.YamafudaCards,
        "field and stock restored");
  std::string why;
  Check(TableIsConsistent(t, &why), "the resumed table is consistent");

  // Play the rest of the game with the human's cards picked from the input. A game has at
  // most 12 months of 7 human turns; a double-click on an empty slot does nothing.
  for (int clicks = 0; t.GameState == kStateHumanToPlay; ++clicks) {
    Check(clicks < 12 * 7 * 8, "the game comes to an end");
    int slot = view.NextByte() % kTefudaSlots;
    game.OnTefudaDoubleClick(slot);
    if (t.GameState != kStateHumanToPlay) break;
    // Every held card is playable: find one when the picked slot was empty.
    while (t.Players[0].Tefuda[slot] == kNoFuda) slot = (slot + 1) % kTefudaSlots;
    game.OnTefudaDoubleClick(slot);
    Check(TableIsConsistent(t, &why) || t.GameState == kStateNoGame, "consistent after a turn");
  }
  Check(t.GameState == kStateNoGame, "the game ends");
  return 0;
}
