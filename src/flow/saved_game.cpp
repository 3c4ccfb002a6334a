#include "flow/saved_game.h"

#include <span>

namespace yamagara {
namespace {

// Offsets in the record.
constexpr std::size_t kOffFlag = 0;
constexpr std::size_t OffEnabled(int n) { return 2 + 4 * static_cast<std::size_t>(n); }
constexpr std::size_t OffPoints(int n) { return 4 + 4 * static_cast<std::size_t>(n); }
constexpr std::size_t kOffYonmai = 66;
constexpr std::size_t kOffAmeSima = 68;
constexpr std::size_t kOffFukeRule = 70;
constexpr std::size_t kOffFukeSettlement = 72;
constexpr std::size_t kOffCom1 = 74;
constexpr std::size_t kOffCom2 = 76;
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
static_assert(kOffPlayers + kPlayerCount * kPlayerBlock == kProgressRecordLength);

template <std::size_t N>
void GetArray(std::span<const std::uint8_t> b, std::size_t offset, std::array<std::int16_t, N>& a) {
  for (std::size_t i = 0; i < N; ++i) a[i] = GetInt16(b, offset + 2 * i);
}

template <std::size_t N>
void PutArray(std::span<std::uint8_t> b, std::size_t offset, const std::array<std::int16_t, N>& a) {
  for (std::size_t i = 0; i < N; ++i) PutInt16(b, offset + 2 * i, a[i]);
}

FileStatus ReadProgressBytes(const std::filesystem::path& appPath, ProgressFileBytes& bytes) {
  return ReadRecord(ProgressFilePath(appPath), kProgressRecordLength, 1, bytes,
                    OpenMode::ReadWrite);
}

}  // namespace

ProgressFileRecord DecodeProgressRecord(const ProgressFileBytes& bytes) {
  const std::span<const std::uint8_t> b(bytes);
  ProgressFileRecord r;
  r.SavedGameFlag = GetInt16(b, kOffFlag);
  for (int n = 0; n < kDekiyakuKinds; ++n)
    r.Rules.YakuRule[n] = {GetInt16(b, OffEnabled(n)), GetInt16(b, OffPoints(n))};
  r.Rules.YonmaiRule = GetInt16(b, kOffYonmai);
  r.Rules.AmeSimaNagashi = GetInt16(b, kOffAmeSima);
  r.Rules.FukeRule = GetInt16(b, kOffFukeRule);
  r.Rules.FukeSettlement = GetInt16(b, kOffFukeSettlement);
  r.Rules.Com1Strength = GetInt16(b, kOffCom1);
  r.Rules.Com2Strength = GetInt16(b, kOffCom2);
  r.OyaNo = GetInt16(b, kOffOya);
  r.TukiNo = GetInt16(b, kOffTuki);
  GetArray(b, kOffYamafuda, r.YamafudaCards);
  r.YamafudaCount = GetInt16(b, kOffYamafudaCount);
  GetArray(b, kOffBafuda, r.BafudaCards);
  for (int p = 0; p < kPlayerCount; ++p) {
    const std::size_t base = kOffPlayers + kPlayerBlock * static_cast<std::size_t>(p);
    SavedPlayerRecord& s = r.Players[p];
    GetArray(b, base + kOffTefuda, s.Tefuda);
    GetArray(b, base + kOffHikari, s.Hikari);
    GetArray(b, base + kOffTane, s.Tane);
    GetArray(b, base + kOffTanzaku, s.Tanzaku);
    GetArray(b, base + kOffKasu, s.Kasu);
    GetArray(b, base + kOffDekiyakuCount, s.DekiyakuCount);
    s.GameScore = GetInt16(b, base + kOffGameScore);
  }
  return r;
}

ProgressFileBytes EncodeProgressRecord(const ProgressFileRecord& r) {
  ProgressFileBytes bytes{};
  const std::span<std::uint8_t> b(bytes);
  PutInt16(b, kOffFlag, r.SavedGameFlag);
  for (int n = 0; n < kDekiyakuKinds; ++n) {
    PutInt16(b, OffEnabled(n), r.Rules.YakuRule[n].Enabled);
    PutInt16(b, OffPoints(n), r.Rules.YakuRule[n].Points);
  }
  PutInt16(b, kOffYonmai, r.Rules.YonmaiRule);
  PutInt16(b, kOffAmeSima, r.Rules.AmeSimaNagashi);
  PutInt16(b, kOffFukeRule, r.Rules.FukeRule);
  PutInt16(b, kOffFukeSettlement, r.Rules.FukeSettlement);
  PutInt16(b, kOffCom1, r.Rules.Com1Strength);
  PutInt16(b, kOffCom2, r.Rules.Com2Strength);
  PutInt16(b, kOffOya, r.OyaNo);
  PutInt16(b, kOffTuki, r.TukiNo);
  PutArray(b, kOffYamafuda, r.YamafudaCards);
  PutInt16(b, kOffYamafudaCount, r.YamafudaCount);
  PutArray(b, kOffBafuda, r.BafudaCards);
  for (int p = 0; p < kPlayerCount; ++p) {
    const std::size_t base = kOffPlayers + kPlayerBlock * static_cast<std::size_t>(p);
    const SavedPlayerRecord& s = r.Players[p];
    PutArray(b, base + kOffTefuda, s.Tefuda);
    PutArray(b, base + kOffHikari, s.Hikari);
    PutArray(b, base + kOffTane, s.Tane);
    PutArray(b, base + kOffTanzaku, s.Tanzaku);
    PutArray(b, base + kOffKasu, s.Kasu);
    PutArray(b, base + kOffDekiyakuCount, s.DekiyakuCount);
    PutInt16(b, base + kOffGameScore, s.GameScore);
  }
  return bytes;
}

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
    Flags();
    if (ok_) Numbers();
    if (ok_) Cards();
    if (ok_) Turns();
    if (ok_) Counters();
    if (ok_) Table();
    return ok_;
  }

 private:
  void Fail(const std::string& what) {
    if (ok_ && why_) *why_ = what;
    ok_ = false;
  }

  void Flag(std::int16_t v, const std::string& name) {
    if (v != kTrue && v != kFalse)
      Fail(name + "の値 " + std::to_string(v) + " が正しくありません。");
  }

  void Flags() {
    for (int n = 0; n < kDekiyakuKinds; ++n)
      Flag(r_.Rules.YakuRule[n].Enabled, "出来役「" + std::string(DekiyakuCaption(n)) + "」の採用");
    Flag(r_.Rules.YonmaiRule, "四枚札のルール");
    Flag(r_.Rules.AmeSimaNagashi, "雨シマの役流し");
    Flag(r_.Rules.FukeRule, "フケの採用");
    Flag(r_.Rules.FukeSettlement, "フケの精算");
    Flag(r_.Rules.Com1Strength, "弥次郎兵衛の強さ");
    Flag(r_.Rules.Com2Strength, "喜多八の強さ");
  }

  void Numbers() {
    if (r_.OyaNo < 0 || r_.OyaNo >= kPlayerCount)
      return Fail("親の番号 " + std::to_string(r_.OyaNo) + " が正しくありません。");
    if (r_.TukiNo < 1 || r_.TukiNo > 12)
      return Fail("月 " + std::to_string(r_.TukiNo) + " が正しくありません。");
    // The human is to play, so the month is not over: at least one card is left in the stock.
    if (r_.YamafudaCount < 1 || r_.YamafudaCount > kYamafudaSlots)
      return Fail("山札の枚数 " + std::to_string(r_.YamafudaCount) + " が正しくありません。");
  }

  void Count(FudaNo f, const std::string& where) {
    if (f == kNoFuda) return;
    if (!IsFuda(f)) return Fail(where + "に、ありえない札 " + std::to_string(f) + " があります。");
    if (seen_[f]++ > 0) Fail("札 " + std::to_string(f) + " が二か所にあります (" + where + ")。");
  }

  template <std::size_t N>
  void Slots(const std::array<FudaNo, N>& slots, const std::string& where) {
    for (FudaNo f : slots) Count(f, where);
  }

  template <std::size_t N>
  void Pile(const std::array<FudaNo, N>& pile, int points, const std::string& where) {
    bool ended = false;
    for (FudaNo f : pile) {
      if (f == kNoFuda) {
        ended = true;
        continue;
      }
      if (ended) return Fail(where + "の取り札に空きがあります。");
      Count(f, where);
      if (!ok_) return;
      if (FudaPointsOf(f) != points)
        return Fail(where + "の" + std::to_string(points) + "点札の所に、札 " + std::to_string(f) +
                    " があります。");
    }
  }

  void Cards() {
    for (int i = 0; i < kYamafudaSlots && ok_; ++i) {
      const FudaNo f = r_.YamafudaCards[i];
      if (i < r_.YamafudaCount) {
        if (f == kNoFuda) Fail("山札に空きがあります。");
        Count(f, "山札");
      } else if (f != kNoFuda) {
        Fail("山札の枚数より多くの札が山札にあります。");
      }
    }
    if (ok_) Slots(r_.BafudaCards, "場札");
    for (int p = 0; p < kPlayerCount && ok_; ++p) {
      const SavedPlayerRecord& s = r_.Players[p];
      const std::string who(PlayerNameOf(p));
      Slots(s.Tefuda, who + "の手札");
      if (ok_) Pile(s.Hikari, 20, who);
      if (ok_) Pile(s.Tane, 10, who);
      if (ok_) Pile(s.Tanzaku, 5, who);
      if (ok_) Pile(s.Kasu, 1, who);
    }
    for (int f = 0; f < kFudaCount && ok_; ++f)
      if (seen_[f] == 0) Fail("札 " + std::to_string(f) + " がどこにもありません。");
    if (!ok_) return;  // the counts below trust every card to be 0..47
    // The deal gives four of one month on the field to a player at once, and in play a card
    // always takes the field cards of its month, so the field never holds a whole month.
    std::array<int, 12> perTuki{};
    for (FudaNo f : r_.BafudaCards)
      if (f != kNoFuda && ++perTuki[f / 4] == 4)
        Fail("場札に" + std::to_string(f / 4 + 1) + "月の札が四枚あります。");
  }

  // Every turn plays one hand card and draws one stock card, in the order dealer, next,
  // next; the table is saved only when the human is the next to play.
  void Turns() {
    const int played = kYamafudaSlots - r_.YamafudaCount;
    if ((r_.OyaNo + played) % kPlayerCount != kHuman) return Fail("人間の番ではない局面です。");
    for (int p = 0; p < kPlayerCount; ++p) {
      int turns = 0;
      for (int i = 0; i < played; ++i)
        if ((r_.OyaNo + i) % kPlayerCount == p) ++turns;
      int held = 0;
      for (FudaNo f : r_.Players[p].Tefuda)
        if (f != kNoFuda) ++held;
      if (held != kTefudaSlots - turns)
        return Fail(std::string(PlayerNameOf(p)) + "の手札の枚数 " + std::to_string(held) +
                    " が、山札の枚数と合いません。");
    }
  }

  // A dekiyaku is counted at most once a month, and only months already settled count.
  void Counters() {
    for (int p = 0; p < kPlayerCount; ++p)
      for (int n = 0; n < kDekiyakuKinds; ++n) {
        const std::int16_t c = r_.Players[p].DekiyakuCount[n];
        if (c < 0 || c > r_.TukiNo - 1)
          return Fail(std::string(PlayerNameOf(p)) + "の出来役「" +
                      std::string(DekiyakuCaption(n)) + "」の回数 " + std::to_string(c) +
                      " が正しくありません。");
      }
  }

  // The same table as the game's own check sees it, so that a resumed game starts from a state
  // the play already accepts.
  void Table() {
    TableState t;
    RuleSet rules;
    RestoreSavedGame(r_, t, rules);
    std::string detail;
    if (!TableIsConsistent(t, &detail)) Fail("札の配置が正しくありません (" + detail + ")。");
  }

  const ProgressFileRecord& r_;
  std::string* why_;
  bool ok_ = true;
  std::array<int, kFudaCount> seen_{};
};

}  // namespace

bool ValidateSavedGame(const ProgressFileRecord& record, std::string* why) {
  return SavedGameCheck(record, why).Run();
}

void RestoreSavedGame(const ProgressFileRecord& r, TableState& t, RuleSet& rules) {
  rules = r.Rules;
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
}

std::filesystem::path ProgressFilePath(const std::filesystem::path& appPath) {
  return appPath / "Progress";
}

FileStatus ProbeSavedGame(const std::filesystem::path& appPath, bool& present) {
  present = false;
  ProgressFileBytes b{};
  if (FileStatus s = ReadProgressBytes(appPath, b); !s) return s;
  present = GetInt16(b, kOffFlag) == kTrue;
  return FileStatus::Ok();
}

FileStatus SaveGame(const std::filesystem::path& appPath, const TableState& table,
                    const RuleSet& rules) {
  const ProgressFileBytes b = EncodeProgressRecord(ProgressRecordOf(table, rules));
  return WriteRecord(ProgressFilePath(appPath), kProgressRecordLength, 1, b);
}

FileStatus LoadSavedGame(const std::filesystem::path& appPath, TableState& table, RuleSet& rules) {
  ProgressFileBytes b{};
  if (FileStatus s = ReadProgressBytes(appPath, b); !s) return s;
  const ProgressFileRecord r = DecodeProgressRecord(b);
  std::string why;
  if (!ValidateSavedGame(r, &why))
    return FileStatus::Fail("保存されたゲームのデータが壊れているため、再開できません。\n" + why);
  RestoreSavedGame(r, table, rules);
  return FileStatus::Ok();
}

FileStatus ClearSavedGame(const std::filesystem::path& appPath) {
  ProgressFileBytes b{};
  if (FileStatus s = ReadProgressBytes(appPath, b); !s) return s;
  PutInt16(b, kOffFlag, kFalse);
  return WriteRecord(ProgressFilePath(appPath), kProgressRecordLength, 1, b);
}

}  // namespace yamagara
