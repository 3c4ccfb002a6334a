/*
 * Moves a game between the live table and its file record, and refuses a record that play could
 * not go on from. Saving copies the table into a record and writes it. Loading reads into a local
 * record, validates it and only then restores it to the caller's table. The check works in stages,
 * each relying on the ones before, and its last stage restores into a scratch table to run the
 * game's own consistency test.
 */
#include "flow/saved_game.h"

#include "model/words.h"

namespace yamagara {

ProgressFileRecord ProgressRecordOf(const TableState& t, const RuleSet& rules) {
  ProgressFileRecord r;
  r.SavedGameFlag = kTrue;
  r.Rules = rules;
  r.OyaNo = t.OyaNo;
  r.TukiNo = t.TukiNo;
  r.YamafudaCards = t.YamafudaCards;
  r.YamafudaCount = t.YamafudaCount;
  r.BafudaCards = t.BafudaCards;
  for (int p = 0; p < kPlayerCount; ++p) {
    const PlayerRecord& from = t.Players[p];
    // The fields copied here and those in RestoreSavedGame must stay the same set, or a value is
    // lost between save and resume.
    SavedPlayerRecord& s = r.Players[p];
    s.Tefuda = from.Tefuda;
    s.Hikari = from.Hikari;
    s.Tane = from.Tane;
    s.Tanzaku = from.Tanzaku;
    s.Kasu = from.Kasu;
    s.DekiyakuCount = from.DekiyakuCount;
    s.GameScore = from.GameScore;
  }
  return r;
}

namespace {

// Checks in the order a damaged file is most easily explained to the player; the first fault
// found is the one reported.
class SavedGameCheck {
 public:
  SavedGameCheck(const ProgressFileRecord& r, std::string* why) : r_(r), why_(why) {}

  bool Run() {
    // The order matters: Cards uses YamafudaCount as its bound and Turns derives the turns played
    // from it, so the numbers must be in range first.
    Numbers();
    if (ok_) Cards();
    if (ok_) Turns();
    if (ok_) Table();
    return ok_;
  }

 private:
  void Fail(const std::string& what) {
    // Later calls leave the first message in place, and why may be null.
    if (ok_ && why_) *why_ = what;
    ok_ = false;
  }

  void Numbers() {
    if (r_.OyaNo < 0 || r_.OyaNo >= kPlayerCount)
      return Fail(
          Fill(YG_TR("SavedGame", "親の番号 %1 が正しくありません。"), {std::to_string(r_.OyaNo)}));
    if (r_.TukiNo < 1 || r_.TukiNo > 12)
      return Fail(
          Fill(YG_TR("SavedGame", "月 %1 が正しくありません。"), {std::to_string(r_.TukiNo)}));
    // The human is to play, so the month is not over: at least one card is left in the stock.
    if (r_.YamafudaCount < 1 || r_.YamafudaCount > kYamafudaSlots)
      return Fail(Fill(YG_TR("SavedGame", "山札の枚数 %1 が正しくありません。"),
                       {std::to_string(r_.YamafudaCount)}));
  }

  void Count(FudaNo f, const std::string& where) {
    // Empty slots are passed over because hands and field may have holes. Where a hole is wrong,
    // the caller tests for it.
    if (f == kNoFuda) return;
    // This must come before f is used as an index into seen_.
    if (!IsFuda(f))
      return Fail(Fill(YG_TR("SavedGame", "%1に、ありえない札 %2 があります。"),
                       {where, std::to_string(f)}));
    // The old count is compared: the first sighting sees 0 and passes, the second sees 1 and
    // fails.
    if (seen_[f]++ > 0)
      Fail(Fill(YG_TR("SavedGame", "札 %1 が二か所にあります (%2)。"), {std::to_string(f), where}));
  }

  template <std::size_t N>
  void Slots(const std::array<FudaNo, N>& slots, const std::string& where) {
    for (FudaNo f : slots) Count(f, where);
  }

  template <std::size_t N>
  void Pile(const std::array<FudaNo, N>& pile, int points, const std::string& where) {
    // Empty slots may only follow the last card: card, empty, empty passes, while card, empty,
    // card fails at the third slot.
    bool ended = false;
    for (FudaNo f : pile) {
      if (f == kNoFuda) {
        ended = true;
        continue;
      }
      if (ended) return Fail(Fill(YG_TR("SavedGame", "%1の取り札に空きがあります。"), {where}));
      Count(f, where);
      // Stops here so that FudaPointsOf is asked only about a real card.
      if (!ok_) return;
      if (FudaPointsOf(f) != points)
        return Fail(Fill(YG_TR("SavedGame", "%1の%2点札の所に、札 %3 があります。"),
                         {where, std::to_string(points), std::to_string(f)}));
    }
  }

  void Cards() {
    for (int i = 0; i < kYamafudaSlots && ok_; ++i) {
      const FudaNo f = r_.YamafudaCards[i];
      // With a count of 10, slots 0 to 9 must each hold a card and every later slot must be empty.
      if (i < r_.YamafudaCount) {
        if (f == kNoFuda) Fail(YG_TR("SavedGame", "山札に空きがあります。"));
        Count(f, YG_TR("SavedGame", "山札"));
      } else if (f != kNoFuda) {
        Fail(YG_TR("SavedGame", "山札の枚数より多くの札が山札にあります。"));
      }
    }
    if (ok_) Slots(r_.BafudaCards, YG_TR("SavedGame", "場札"));
    for (int p = 0; p < kPlayerCount && ok_; ++p) {
      const SavedPlayerRecord& s = r_.Players[p];
      const std::string who = SaidPlayerName(p);
      Slots(s.Tefuda, Fill(YG_TR("SavedGame", "%1の手札"), {who}));
      if (ok_) Pile(s.Hikari, 20, who);
      if (ok_) Pile(s.Tane, 10, who);
      if (ok_) Pile(s.Tanzaku, 5, who);
      if (ok_) Pile(s.Kasu, 1, who);
    }
    // Duplicates have been refused by now, so a card that is not missing is there exactly once.
    for (int f = 0; f < kFudaCount && ok_; ++f)
      if (seen_[f] == 0)
        Fail(Fill(YG_TR("SavedGame", "札 %1 がどこにもありません。"), {std::to_string(f)}));
  }

  // Every turn plays one hand card and draws one stock card, in the order dealer, next,
  // next; the table is saved only when the human is the next to play.
  void Turns() {
    // Each turn draws one stock card, so the empty stock slots count the turns. With dealer 1 and
    // 5 turns played, player (1 + 5) % 3 = 0 is next.
    const int played = kYamafudaSlots - r_.YamafudaCount;
    if ((r_.OyaNo + played) % kPlayerCount != kHuman)
      return Fail(YG_TR("SavedGame", "人間の番ではない局面です。"));
    for (int p = 0; p < kPlayerCount; ++p) {
      int turns = 0;
      // Dealer 1 and 5 turns give the order 1, 2, 0, 1, 2: player 1 has played twice and must hold
      // 7 - 2 = 5 cards, player 0 once and must hold 6.
      for (int i = 0; i < played; ++i)
        if ((r_.OyaNo + i) % kPlayerCount == p) ++turns;
      int held = 0;
      for (FudaNo f : r_.Players[p].Tefuda)
        if (f != kNoFuda) ++held;
      if (held != kTefudaSlots - turns)
        return Fail(Fill(YG_TR("SavedGame", "%1の手札の枚数 %2 が、山札の枚数と合いません。"),
                         {SaidPlayerName(p), std::to_string(held)}));
    }
  }

  // The same table as the game's own check sees it, so that a resumed game starts from a state
  // the play already accepts.
  void Table() {
    // A scratch table keeps validation free of effects on the caller; the rules are filled only
    // because the restore needs somewhere to put them.
    TableState t;
    RuleSet rules;
    RestoreSavedGame(r_, t, rules);
    std::string detail;
    if (!TableIsConsistent(t, &detail))
      Fail(Fill(YG_TR("SavedGame", "札の配置が正しくありません (%1)。"), {detail}));
  }

  const ProgressFileRecord& r_;
  std::string* why_;
  bool ok_ = true;
  // The tally starts at zero and is never reset, so a checker serves for one Run.
  std::array<int, kFudaCount> seen_{};
};

}  // namespace

bool ValidateSavedGame(const ProgressFileRecord& record, std::string* why) {
  return SavedGameCheck(record, why).Run();
}

void RestoreSavedGame(const ProgressFileRecord& r, TableState& t, RuleSet& rules) {
  rules = NormalisedRuleSet(r.Rules);
  t.OyaNo = r.OyaNo;
  t.TukiNo = r.TukiNo;
  t.YamafudaCards = r.YamafudaCards;
  t.YamafudaCount = r.YamafudaCount;
  t.BafudaCards = r.BafudaCards;
  for (int p = 0; p < kPlayerCount; ++p) {
    const SavedPlayerRecord& s = r.Players[p];
    PlayerRecord& to = t.Players[p];
    to.Tefuda = s.Tefuda;
    to.Hikari = s.Hikari;
    to.Tane = s.Tane;
    to.Tanzaku = s.Tanzaku;
    to.Kasu = s.Kasu;
    to.DekiyakuCount = s.DekiyakuCount;
    to.GameScore = s.GameScore;
  }
  // Must come after the copying, since the card sets are worked out from the slots.
  SyncCardSets(t);
}

FileStatus SaveGame(const std::filesystem::path& appPath, const TableState& table,
                    const RuleSet& rules) {
  return WriteProgressRecord(appPath, ProgressRecordOf(table, rules));
}

FileStatus LoadSavedGame(const std::filesystem::path& appPath, TableState& table, RuleSet& rules) {
  // Reading into a local record means both early returns leave table and rules as they were.
  ProgressFileRecord r;
  if (FileStatus s = ReadProgressRecord(appPath, r); !s) return s;
  std::string why;
  if (!ValidateSavedGame(r, &why)) {
    return FileStatus::Fail(FileFault::Damaged, ProgressFilePath(appPath), 0, why);
  }
  RestoreSavedGame(r, table, rules);
  return FileStatus::Ok();
}

}  // namespace yamagara
