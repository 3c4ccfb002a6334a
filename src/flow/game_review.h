// 名人's verdict on a kept game: every choice seat 0 made (each hand card played out of two or
// more, each choice between two field cards) valued from what seat 0 could see at that moment,
// option by option (computer/option_values.h), with the chosen option's loss against the best
// and a mark; month by month the points given away by choices and the month's result against
// its expectation. A log of several games (the simulator's) is reviewed game by game. The same
// log and settings give the same review, whatever the number of threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "computer/option_values.h"

namespace yamagara {

enum class ChoiceMark {
  Best,     // within the estimate's noise of the best option
  Inexact,  // beyond the noise, less than a 疑問手
  Dubious,  // 疑問手
  Blunder,  // 悪手
};

// "best", "inexact", "疑問手", "悪手".
std::string_view ChoiceMarkName(ChoiceMark mark);

struct ReviewThresholds {
  // A loss within this many of its standard errors is the best option's noise.
  double Noise = 2.0;
  double Dubious = 8.0;   // points lost from which a choice is a 疑問手
  double Blunder = 20.0;  // and a 悪手
};

ChoiceMark MarkOfLoss(double loss, double lossError, const ReviewThresholds& thresholds);

struct ReviewedChoice {
  std::int64_t Line = 0;  // the log's line of the half turn
  int Month = 0;
  int Half = 0;              // the half turn of the month, from 1
  bool FieldChoice = false;  // between two field cards; otherwise a hand card
  OptionValues Values;
  int Chosen = 0;  // the option played, an index into Values.Options
  ChoiceMark Mark = ChoiceMark::Best;

  const OptionValue& ChosenOption() const { return Values.Options[Chosen]; }
  const OptionValue& BestOption() const { return Values.Options[Values.Best]; }
};

struct ReviewedMonth {
  int Month = 0;
  int Result = 0;        // seat 0's month points
  double Expected = 0;   // what its first choice of the month could expect at best
  double GivenAway = 0;  // the losses of its choices this month
  // What the cards did beyond the choices: Result = Expected - GivenAway + Luck.
  double Luck = 0;
};

struct ReviewedGame {
  std::int64_t Game = 0;  // the number on its game line
  std::int64_t Line = 0;  // the game line's
  std::string Seat0;      // "human", "ordinary", ...
  std::vector<ReviewedChoice> Choices;
  std::vector<ReviewedMonth> Months;
  int Final = 0;  // seat 0's final total
  double GivenAway = 0;
  double Luck = 0;  // the months' luck together
};

struct ReviewSettings {
  OptionValueSettings Values;
  int Jobs = 1;  // threads valuing the choices of a game
  ReviewThresholds Thresholds;
};

struct ReviewControl {
  // Set from any thread to stop the review at the next choice.
  const std::atomic<bool>* Cancel = nullptr;
  // Choices valued so far of the game being reviewed, and its choices in all; called from the
  // working threads, one call at a time.
  std::function<void(int done, int total)> Progress;
};

enum class ReviewOutcome { Done, Refused, Cancelled };

// Reviews the log `in` from its start: first the whole log is replayed by the game's rules, and a
// log that does not replay is refused with `why` naming its first bad line; then each game is
// reviewed and handed to `each` in the log's order. `in` is read twice (it must be seekable).
ReviewOutcome ReviewGameLog(std::istream& in, const ReviewSettings& settings,
                            const std::function<void(const ReviewedGame&)>& each, std::string& why,
                            const ReviewControl& control = {});

// One choice as a JSON object on one line, and a game's summary; numbers with two decimals.
std::string ChoiceJson(const ReviewedGame& game, const ReviewedChoice& choice);
std::string GameSummaryJson(const ReviewedGame& game);

}  // namespace yamagara
