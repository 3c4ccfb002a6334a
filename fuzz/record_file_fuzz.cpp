// The "Record" file from any bytes: the codec, the two writers' arithmetic at the 16-bit limits,
// the win rate, and reading and writing through the file whatever its length.
#include "files/record_file.h"
#include "files/records_file.h"
#include "fuzz/fuzz_support.h"
#include "model/int16.h"

using namespace yamagara;
using fuzz::Check;

namespace {

// Values for the writers taken from the bytes after the three records (zeros when short).
struct Tail {
  const std::uint8_t* data;
  std::size_t size;
  // Starts past the record bytes, so the writers' values vary independently of the records they
  // are applied to.
  std::size_t at = kRecordFileLength;

  // Reads two bytes, low byte first, as a signed value: 0xf0 0xff gives -16. The position moves on
  // even past the end, where each missing byte counts as zero.
  std::int16_t Next() {
    std::uint16_t v = 0;
    for (int i = 0; i < 2; ++i, ++at)
      v = static_cast<std::uint16_t>(v | (at < size ? data[at] : 0) << (8 * i));
    return static_cast<std::int16_t>(v);
  }
};

}  // namespace

// Applies the month's scores and the game's result each to its own copy of the decoded records, so
// neither check sees the other's changes. The month's copy is compared again at the end with what
// the file writer produces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const RecordFileBytes bytes = fuzz::Padded<kRecordFileLength>(data, size);
  const RecordFileRecords before = DecodeRecords(bytes);
  Check(EncodeRecords(before) == bytes, "the Record file encodes back to its bytes");

  Tail tail{data, size};
  // Braces evaluate left to right, so the tail bytes always reach the same players in the same
  // order.
  const std::array<std::int16_t, 3> month{tail.Next(), tail.Next(), tail.Next()};
  RecordFileRecords afterMonth = before;
  AddTukiScores(afterMonth, month);
  for (int i = 0; i < kRecordCount; ++i) {
    const auto& was = before[i].HighLow;
    const auto& now = afterMonth[i].HighLow;
    Check(now[kTukiHigh] == std::max(was[kTukiHigh], month[i]), "a month high only rises");
    Check(now[kTukiLow] == std::min(was[kTukiLow], month[i]), "a month low only falls");
  }

  TableState t;
  RuleSet rules;
  // Bit j switches dekiyaku j on, letting one value mix enabled and disabled kinds.
  const std::int16_t enabledBits = tail.Next();
  for (int j = 0; j < kDekiyakuKinds; ++j)
    rules.YakuRule[j].Enabled = (enabledBits >> j) & 1 ? kTrue : kFalse;
  for (auto& p : t.Players) {
    p.GameScore = tail.Next();
    // The mask keeps each count within 0 to 15, while the stored totals they are added to can lie
    // anywhere in the 16-bit range.
    for (auto& c : p.DekiyakuCount) c = static_cast<std::int16_t>(tail.Next() & 0x0f);
  }
  RecordFileRecords afterGame = before;
  AddGameResult(afterGame, t, rules);
  const std::array<std::int16_t, 3> totals{t.Players[0].GameScore, t.Players[1].GameScore,
                                           t.Players[2].GameScore};
  const std::array<int, 3> placing = GamePlacings(totals);
  for (int i = 0; i < kRecordCount; ++i) {
    const RecordFileRecord& was = before[i];
    const RecordFileRecord& now = afterGame[i];
    Check(placing[i] >= 1 && placing[i] <= 4, "a placing is 1..4");
    // Placing 2 must raise only the count at index 1 and leave the other three alone.
    for (int k = 0; k < 4; ++k)
      Check(now.TyakujunCount[k] ==
                (k == placing[i] - 1 ? Add16(was.TyakujunCount[k], 1) : was.TyakujunCount[k]),
            "one placing counted, saturating");
    Check(now.TotalScore == Add16(was.TotalScore, totals[i]), "the total saturates");
    Check(now.HighLow[kGameHigh] == std::max(was.HighLow[kGameHigh], totals[i]), "game high");
    Check(now.HighLow[kGameLow] == std::min(was.HighLow[kGameLow], totals[i]), "game low");
    for (int j = 0; j < kDekiyakuKinds; ++j) {
      // What was made is added whether or not the rule is enabled; only the month count below
      // depends on the flag.
      Check(now.DekiyakuMade[j] == Add16(was.DekiyakuMade[j], t.Players[i].DekiyakuCount[j]),
            "dekiyaku made");
      // A finished game adds twelve months for each enabled kind.
      Check(now.DekiyakuTuki[j] == (FlagIsOn(rules.YakuRule[j].Enabled)
                                        ? Add16(was.DekiyakuTuki[j], 12)
                                        : was.DekiyakuTuki[j]),
            "months counted only for enabled dekiyaku");
    }
    const int rate = WinRatePercent(was);
    // Stored counts can be negative or near the 16-bit limit, hence the wide sum and the zero rate
    // when it is not positive. Counts of 3, 2, 1 and 1 give 300 / 7, cut to 42.
    long long n = 0;
    for (std::int16_t c : was.TyakujunCount) n += c;
    Check(n > 0 ? rate == was.TyakujunCount[0] * 100LL / n : rate == 0,
          "a win rate is the first places per hundred of the four placings' sum");
    Check(WinRateText(was) == std::to_string(rate) + "％", "the rate's text");
  }

  // Through the file: a read sees the decoded records, a write keeps a longer file's tail.
  const std::filesystem::path& dir = fuzz::ScratchDir();
  // Writes the raw input rather than the padded copy, so short, empty and overlong files all reach
  // the reader.
  fuzz::WriteFile(RecordFilePath(dir), data, size);
  RecordFileRecords read;
  Check(static_cast<bool>(ReadRecords(dir, read)), "any regular Record file reads");
  Check(read == before, "ReadRecords gives the decoded records");
  // Works on the file just written, so its result must match the month's scores applied in memory
  // above.
  Check(static_cast<bool>(RecordTukiScores(dir, month)), "a month's scores are recorded");
  const std::vector<std::uint8_t> after = fuzz::ReadFile(RecordFilePath(dir));
  // A shorter file grows to the full three records; a longer one keeps its size.
  Check(after.size() == std::max(size, kRecordFileLength), "the file keeps its length");
  // Runs only when the input was longer than the records; the length check above then keeps the
  // index within the input.
  for (std::size_t i = kRecordFileLength; i < after.size(); ++i)
    Check(after[i] == data[i], "bytes past the three records are kept");
  Check(DecodeRecords(fuzz::Padded<kRecordFileLength>(after.data(), after.size())) == afterMonth,
        "the file holds the month's records");
  return 0;
}
