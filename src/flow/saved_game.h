// The saved game: the record of this table, the check that a record holds a table the human can
// go on playing, and the save and the resume that put the two together with the "Progress" file.
#pragma once

#include <filesystem>
#include <string>

#include "files/progress_file.h"
#include "files/record_file.h"
#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

// The record SaveGame writes for this table and rule set (SavedGameFlag -1).
ProgressFileRecord ProgressRecordOf(const TableState& table, const RuleSet& rules);

// Whether the record holds a game that can be put back on the table without breaking it: every
// card 0..47 exactly once (stock slots below YamafudaCount, field, hands, piles without gaps,
// each card in the pile of its value, so that no pile can overflow), dealer, month and stock
// count in range, and the hands fitting the turns played so far with the human to play next, so
// that nobody runs out of cards before the stock does. Rule values, scores and dekiyaku counters
// break nothing and are taken as they are. SavedGameFlag is not looked at. On failure `why`
// (when given) says in Japanese what is wrong.
bool ValidateSavedGame(const ProgressFileRecord& record, std::string* why = nullptr);

// Copies a record's saved fields into the table and rule set, as LoadSavedGame does after the
// record has been validated; the rule set's flags are read by FlagIsOn. Dekiyaku flags, GameState
// and the computer players' tables are left alone; the resume rebuilds those.
// The card sets follow the slots restored.
void RestoreSavedGame(const ProgressFileRecord& record, TableState& table, RuleSet& rules);

// Writes the whole record with the flag set, replacing what was there.
FileStatus SaveGame(const std::filesystem::path& appPath, const TableState& table,
                    const RuleSet& rules);

// Reads and validates the record and, only when it is sound, replaces the table's saved fields
// and the rule set. A damaged record is refused with a message for the player; `table` and
// `rules` are then untouched. The presence flag is neither tested nor changed.
FileStatus LoadSavedGame(const std::filesystem::path& appPath, TableState& table, RuleSet& rules);

}  // namespace yamagara
