#include "flow/game.h"

#include <cassert>
#include <utility>

#include "computer/card_choice.h"
#include "computer/yaku_tracking.h"
#include "flow/saved_game.h"
#include "scoring/card_points.h"
#include "scoring/records.h"

namespace yamagara {

// ---- the field and the piles ----

BafudaMatch MatchBafuda(const TableState& t, FudaNo card) {
  BafudaMatch m;
  for (int slot = 0; slot < kBafudaSlots; ++slot)
    if (SameTuki(t.BafudaCards[slot], card) && m.Count < 4) m.Slots[m.Count++] = slot;
  return m;
}

int ComChooseBafuda(const TableState& t, int first, int second) {
  return FudaScore(t.BafudaCards[first]) > FudaScore(t.BafudaCards[second]) ? first : second;
}

void AppendToPile(TableState& t, int player, FudaNo card) {
  const std::span<FudaNo> pile = PileFor(t.Players[player], card);
  for (FudaNo& slot : pile) {
    if (slot == kNoFuda) {
      slot = card;
      return;
    }
  }
  // Each pile has a slot for every card of its value, so this cannot be reached.
  assert(false && "captured pile overflow");
}

void TakeFudas(TableState& t, int player, const std::vector<FudaNo>& cards) {
  for (FudaNo card : cards) AppendToPile(t, player, card);
}

namespace {

int LowestEmptyBafuda(const TableState& t) {
  for (int slot = 0; slot < kBafudaSlots; ++slot)
    if (t.BafudaCards[slot] == kNoFuda) return slot;
  return -1;
}

}  // namespace

// ---- the game ----

Game::Game(TableView& view, Random& random, std::filesystem::path appPath, double displaySpeed)
    : view_(view), random_(random), appPath_(std::move(appPath)), displaySpeed_(displaySpeed) {
  InitFudaOrder(table_.FudaOrder);
  table_.GameState = kStateNoGame;
}

void Game::Wait(double multiple) { view_.PaceWait(multiple * displaySpeed_); }

void Game::ReportFailure(const FileStatus& status, std::string_view whatWasLost) {
  if (!status) view_.ShowMessage("エラー", std::string(whatWasLost) + "\n" + status.message);
}

namespace {

// Marks a sequence of play as running, so that nothing nested inside its waits can start another.
class Running {
 public:
  explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
  ~Running() { flag_ = false; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  bool& flag_;
};

const FileStatus kBusy = FileStatus::Fail("ゲームの進行中は、この操作はできません。");

}  // namespace

FileStatus Game::NewGame(bool discardSavedGame) {
  if (running_) return kBusy;
  Running running(running_);
  RuleSet rules;
  const FileStatus loaded = LoadRuleSet(appPath_, rules);
  if (!loaded) {
    view_.ShowMessage(
        "エラー", "ルールを読み込めないため、新しいゲームを始められません。\n" + loaded.message);
    return loaded;
  }
  if (discardSavedGame) {
    // The saved game would come back later if the new game went ahead over it.
    const FileStatus cleared = ClearSavedGame();
    if (!cleared) {
      view_.ShowMessage("エラー", "保存されたゲームを破棄できませんでした。\n" + cleared.message);
      return cleared;
    }
  }
  table_.TukiNo = 1;
  view_.EnableMainWindow(false);
  view_.ClearTable();
  rules_ = rules;
  StartGame();
  return FileStatus::Ok();
}

void Game::NewGame(const RuleSet& rules) {
  if (running_) return;
  Running running(running_);
  table_.TukiNo = 1;
  view_.EnableMainWindow(false);
  view_.ClearTable();
  rules_ = rules;
  StartGame();
}

void Game::StartGame() {
  BuildYakuPriority(table_, rules_);
  StartOyaKime();
  view_.ShowOyaMark(table_.OyaNo);
  view_.SetTukiHyouzi("１月");
  for (PlayerRecord& r : table_.Players) {
    r.GameScore = 0;
    r.DekiyakuCount.fill(0);
  }
  StartMonth();
  table_.GameState = kStateHumanToPlay;
  view_.EnableMainWindow(true);
}

// ---- the dealer draw ----

void Game::StartOyaKime() {
  for (int i = 0; i < 4; ++i) table_.OyaKimeCards[i] = static_cast<std::int16_t>(i);
  random_.Reseed();
  for (int n = 0; n < 10; ++n) {
    const int c = random_.Below(4);
    const int d = random_.Below(4);
    std::swap(table_.OyaKimeCards[c], table_.OyaKimeCards[d]);
  }
  oyaKimeOpen_ = true;
  view_.RunOyaKime();
  // A view that closed the draw without a pick: draw for the human, so that a game always
  // has a dealer.
  if (oyaKimeOpen_) PickOyaKimeFuda(random_.Below(4));
}

void Game::PickOyaKimeFuda(int k) {
  if (!oyaKimeOpen_ || k < 0 || k > 3) return;
  oyaKimeOpen_ = false;
  const auto& cards = table_.OyaKimeCards;
  view_.DisableOyaKimeFudas();
  view_.ShowOyaKimeFuda(k, cards[k]);
  view_.SetOyaKimePlayer(k, PlayerNameOf(0));
  Wait(2);

  random_.Reseed();
  int b;
  do b = random_.Below(4);
  while (b == k);
  view_.ShowOyaKimeFuda(b, cards[b]);
  view_.SetOyaKimePlayer(b, PlayerNameOf(1));
  Wait(1);

  int c;
  do c = random_.Below(4);
  while (c == b || c == k);
  view_.ShowOyaKimeFuda(c, cards[c]);
  view_.SetOyaKimePlayer(c, PlayerNameOf(2));

  // The lowest card deals; the three cards are different, so exactly one is lowest.
  int oya;
  if (cards[k] < cards[b] && cards[k] < cards[c])
    oya = 0;
  else if (cards[b] < cards[k] && cards[b] < cards[c])
    oya = 1;
  else
    oya = 2;
  table_.OyaNo = static_cast<std::int16_t>(oya);
  if (events_) events_->OnOyaKime(cards, {k, b, c}, oya);
  view_.ShowMessage("親", std::string(PlayerNameOf(oya)) + "が親です");
  view_.CloseOyaKime();
}

// ---- the month start ----

void Game::ClearMonth() {
  table_.SelectedBafuda = -1;
  table_.BafudaCards.fill(kNoFuda);
  for (PlayerRecord& r : table_.Players) {
    r.Tefuda.fill(kNoFuda);
    r.Hikari.fill(kNoFuda);
    r.Tane.fill(kNoFuda);
    r.Tanzaku.fill(kNoFuda);
    r.Kasu.fill(kNoFuda);
    r.Dekiyaku.fill(0);
  }
  ResetYakuStatus(table_);
  view_.EmptyMonthPictures();
  view_.DrawYamafudaFaceDown();
}

void Game::DealMonth() {
  std::array<FudaNo, kFudaCount> deck;
  for (int i = 0; i < kFudaCount; ++i) deck[i] = static_cast<FudaNo>(i);
  random_.Reseed();
  for (int n = 0; n < 1000; ++n) {
    const int a = random_.Below(kFudaCount);
    const int b = random_.Below(kFudaCount);
    std::swap(deck[a], deck[b]);
  }
  table_.YamafudaCount = kYamafudaSlots;
  for (int j = 0; j < kTefudaSlots; ++j)
    for (int p = 0; p < kPlayerCount; ++p) table_.Players[p].Tefuda[j] = deck[3 * j + p];
  for (int i = 0; i < 6; ++i) table_.BafudaCards[i] = deck[21 + i];
  for (int i = 0; i < kYamafudaSlots; ++i) table_.YamafudaCards[i] = deck[27 + i];
  for (int i = 6; i < kBafudaSlots; ++i) table_.BafudaCards[i] = kNoFuda;
  if (events_) events_->OnDeal(table_.TukiNo, table_.OyaNo, deck);

  // Four of one month on the dealt field go at once to the dealer or the ビキ.
  for (int tuki = 1; tuki <= 12; ++tuki) {
    const BafudaMatch m = MatchBafuda(table_, FirstFudaOfTuki(tuki));
    if (m.Count < 4) continue;
    view_.DrawBafuda(table_);
    const int taker = rules_.YonmaiRule == kTrue ? table_.OyaNo : BikiOf(table_.OyaNo);
    std::vector<FudaNo> cards;
    std::array<FudaNo, 4> logged{};
    for (int i = 0; i < 4; ++i) {
      const int slot = m.Slots[i];
      cards.push_back(table_.BafudaCards[slot]);
      logged[i] = table_.BafudaCards[slot];
      view_.DrawBafudaFrame(slot, PlayerColor(taker));
      table_.BafudaCards[slot] = kNoFuda;
    }
    TakeFudas(table_, taker, cards);
    Wait(3);
    for (int i = 0; i < 4; ++i) view_.EraseBafuda(m.Slots[i]);
    view_.DrawBafuda(table_);
    view_.DrawToriFuda(table_, taker);
    Wait(2);
    if (events_) events_->OnYonmai(taker, logged);
    break;
  }
}

void Game::StartMonth() {
  ClearMonth();
  DealMonth();
  view_.DrawTefuda(table_);
  view_.DrawBafuda(table_);
  if (table_.OyaNo == 1 || table_.OyaNo == 2) ComOpeningTurns(table_.OyaNo);
}

void Game::ComOpeningTurns(int oya) {
  // The opening turns are always played at ordinary strength, whatever the settings say.
  if (oya == 1) {
    Wait(2);
    PlayTurn(1, ChooseFudaOrdinary(table_, rules_, 1));
    Wait(2);
    PlayTurn(2, ChooseFudaOrdinary(table_, rules_, 2));
  } else if (oya == 2) {
    Wait(2);
    PlayTurn(2, ChooseFudaOrdinary(table_, rules_, 2));
  }
}

// ---- the turns ----

void Game::OnTefudaDoubleClick(int slot) {
  if (slot < 0 || slot >= kTefudaSlots) return;
  // During a new game's dealer draw and deal the state may still read 0 from a discarded game.
  if (running_) return;
  if (table_.GameState != kStateHumanToPlay || table_.Players[0].Tefuda[slot] == kNoFuda) return;
  Running running(running_);
  table_.GameState = kStateBusy;
  view_.EnableGameMenu(false);
  PlayTurn(0, slot);
  Wait(2);
  view_.EnableMainWindow(false);
  if (table_.YamafudaCount != 0) {
    PlayTurn(1, ComChoose(1));
    Wait(2);
    if (table_.YamafudaCount != 0) PlayTurn(2, ComChoose(2));
  }
  if (table_.YamafudaCount != 0) {
    table_.GameState = kStateHumanToPlay;
    view_.EnableGameMenu(true);
    view_.EnableMainWindow(true);
    return;
  }
  view_.DrawYamafudaGone();
  SettleMonth();
  view_.EnableMainWindow(true);
  view_.EnableGameMenu(true);
}

void Game::OnBafudaClick(int slot) {
  if (table_.GameState != kStateChooseBafuda) return;
  if (slot < 0 || slot >= kBafudaSlots) return;
  table_.SelectedBafuda = static_cast<std::int16_t>(slot);
}

int Game::ComChoose(int player) {
  const std::int16_t strength = player == 1 ? rules_.Com1Strength : rules_.Com2Strength;
  const int slot = strength == kTrue ? ChooseFudaOrdinary(table_, rules_, player)
                                     : ChooseFudaChild(table_, rules_, player);
  assert(slot >= 0 && slot < kTefudaSlots && table_.Players[player].Tefuda[slot] != kNoFuda);
  return slot;
}

void Game::PlayTurn(int player, int slot) {
  const std::uint32_t colour = PlayerColor(player);
  PlayFromTefuda(player, slot, colour);
  DrawFromYamafuda(player, colour);
}

int Game::ChooseBafuda(int player, int first, int second) {
  if (player != kHuman) return ComChooseBafuda(table_, first, second);
  table_.GameState = kStateChooseBafuda;
  table_.SelectedBafuda = -1;
  // Clicks on other slots are recorded in SelectedBafuda but do not end the wait.
  while (table_.SelectedBafuda != first && table_.SelectedBafuda != second)
    view_.WaitBafudaChoice(table_, first, second);
  const int chosen = table_.SelectedBafuda;
  table_.SelectedBafuda = -1;
  table_.GameState = kStateBusy;
  return chosen;
}

// A card without a match when all twelve field slots are taken has nowhere to lie: the player
// keeps it among the captured cards, where it stays visible and is counted like any capture.
void Game::PutOnBafuda(int player, FudaNo card, HalfTurn& turn) {
  const int e = LowestEmptyBafuda(table_);
  if (e == -1) {
    TakeFudas(table_, player, {card});
    turn.FullField = true;
    ++fullFieldCount_;
    view_.DrawToriFuda(table_, player);
    Wait(1);
    return;
  }
  table_.BafudaCards[e] = card;
  turn.To = e;
  view_.DrawBafuda(table_);
  view_.DrawBafudaFrame(e, PlayerColor(player));
  Wait(1);
  view_.EraseBafuda(e);
}

void Game::PlayFromTefuda(int player, int slot, std::uint32_t colour) {
  PlayerRecord& r = table_.Players[player];
  const FudaNo card = r.Tefuda[slot];
  assert(IsFuda(card));
  HalfTurn turn{true, player, slot, card, {}, -1, false};
  if (player != kHuman) view_.EraseComTefuda(player, slot);
  const BafudaMatch m = MatchBafuda(table_, card);

  switch (m.Count) {
    case 0:
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      PutOnBafuda(player, card, turn);
      break;
    case 1: {
      const int s = m.Slots[0];
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(s);
      break;
    }
    case 2: {
      view_.DrawBafudaFrame(m.Slots[0], colour);
      view_.DrawBafudaFrame(m.Slots[1], colour);
      if (player == kHuman) view_.DrawTefudaFrame(slot, colour);
      const int s = ChooseBafuda(player, m.Slots[0], m.Slots[1]);
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(m.Slots[0]);
      view_.EraseBafuda(m.Slots[1]);
      break;
    }
    default: {
      r.Tefuda[slot] = kNoFuda;
      view_.DrawTefuda(table_);
      view_.ShowFudaOnBafuda(card, m.Slots[0], colour);
      Wait(1);
      std::vector<FudaNo> cards{card};
      for (int i = 0; i < 3; ++i) cards.push_back(table_.BafudaCards[m.Slots[i]]);
      turn.Took.assign(cards.begin() + 1, cards.end());
      TakeFudas(table_, player, cards);
      for (int i = 0; i < 3; ++i) {
        table_.BafudaCards[m.Slots[i]] = kNoFuda;
        view_.EraseBafuda(m.Slots[i]);
      }
      break;
    }
  }
  view_.DrawBafuda(table_);
  view_.DrawToriFuda(table_, player);
  FinishHalfTurn(turn);
}

void Game::DrawFromYamafuda(int player, std::uint32_t colour) {
  assert(table_.YamafudaCount > 0);
  const int top = table_.YamafudaCount - 1;
  const FudaNo card = table_.YamafudaCards[top];
  table_.YamafudaCards[top] = kNoFuda;
  table_.YamafudaCount = static_cast<std::int16_t>(top);
  HalfTurn turn{false, player, -1, card, {}, -1, false};
  const BafudaMatch m = MatchBafuda(table_, card);

  view_.ShowDrawnFuda(card, colour);
  Wait(1);
  for (int i = 0; i < m.Count; ++i) view_.DrawBafudaFrame(m.Slots[i], colour);
  Wait(1);

  switch (m.Count) {
    case 0:
      view_.DrawYamafudaFaceDown();
      PutOnBafuda(player, card, turn);
      break;
    case 1: {
      const int s = m.Slots[0];
      view_.DrawYamafudaFaceDown();
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(s);
      break;
    }
    case 2: {
      view_.DrawBafudaFrame(m.Slots[0], colour);
      view_.DrawBafudaFrame(m.Slots[1], colour);
      const int s = ChooseBafuda(player, m.Slots[0], m.Slots[1]);
      view_.DrawYamafudaFaceDown();
      view_.ShowFudaOnBafuda(card, s, colour);
      Wait(1);
      turn.Took = {table_.BafudaCards[s]};
      TakeFudas(table_, player, {card, table_.BafudaCards[s]});
      table_.BafudaCards[s] = kNoFuda;
      view_.EraseBafuda(m.Slots[0]);
      view_.EraseBafuda(m.Slots[1]);
      break;
    }
    default: {
      view_.DrawYamafudaFaceDown();
      view_.ShowFudaOnBafuda(card, m.Slots[0], colour);
      Wait(1);
      std::vector<FudaNo> cards{card};
      for (int i = 0; i < 3; ++i) cards.push_back(table_.BafudaCards[m.Slots[i]]);
      turn.Took.assign(cards.begin() + 1, cards.end());
      TakeFudas(table_, player, cards);
      for (int i = 0; i < 3; ++i) {
        view_.EraseBafuda(m.Slots[i]);
        table_.BafudaCards[m.Slots[i]] = kNoFuda;
      }
      break;
    }
  }
  view_.DrawBafuda(table_);
  view_.DrawToriFuda(table_, player);
  FinishHalfTurn(turn);
}

void Game::FinishHalfTurn(const HalfTurn& turn) {
  assert(TableIsConsistent(table_));
  if (events_) events_->OnHalfTurn(turn);
}

// ---- the month's end and the game's end ----

void Game::SettleMonth() {
  const MonthSettlement settled = SettleMonthScores(table_, rules_);
  const bool lastMonth = settled.SettledMonth >= 12;
  if (keepRecords_) {
    ReportFailure(RecordTukiScores(appPath_, settled.Score), "今月の得点を記録できませんでした。");
    if (lastMonth)
      ReportFailure(RecordGameResult(appPath_, table_, rules_),
                    "このゲームの結果を記録できませんでした。");
  }
  table_.TukiNo = static_cast<std::int16_t>(table_.TukiNo + 1);
  if (events_) events_->OnSettle(settled, NextOyaOf(settled.Score, table_.OyaNo));
  view_.ShowMonthResult(settled, lastMonth);
  // The window offers only the one button its month allows.
  if (lastMonth)
    EndGame();
  else
    NextMonth(settled);
}

void Game::NextMonth(const MonthSettlement& settled) {
  view_.EnableMainWindow(false);
  table_.OyaNo = static_cast<std::int16_t>(NextOyaOf(settled.Score, table_.OyaNo));
  for (int p = 0; p < kPlayerCount; ++p) view_.HideOyaMark(p);
  view_.ShowOyaMark(table_.OyaNo);
  view_.SetTukiHyouzi(TukiText(table_.TukiNo));
  view_.SetProgressResult(ScoreLineText(table_));
  view_.EnableMainWindow(true);
  StartMonth();
  table_.GameState = kStateHumanToPlay;
  view_.EnableMainWindow(true);
}

void Game::EndGame() {
  view_.SetTukiHyouzi("終了");
  view_.SetProgressResult(ScoreLineText(table_));
  table_.GameState = kStateNoGame;
  std::array<std::int16_t, kPlayerCount> totals{};
  for (int p = 0; p < kPlayerCount; ++p) totals[p] = table_.Players[p].GameScore;
  if (events_) events_->OnGameEnd(totals, GamePlacings(totals));
  const GameResultChoice choice = view_.ShowGameResult(MakeGameResultRows(totals));
  view_.ClearTable();
  if (choice == GameResultChoice::RecordRoom) view_.ShowRecordRoom();
}

// ---- the saved game ----

FileStatus Game::SaveGame() {
  if (running_ || table_.GameState != kStateHumanToPlay)
    return FileStatus::Fail("保存できるのは、人間が札を出す番のときだけです。");
  return yamagara::SaveGame(appPath_, table_, rules_);
}

FileStatus Game::ProbeSavedGame(bool& present) {
  const FileStatus status = yamagara::ProbeSavedGame(appPath_, present);
  view_.EnableResumeItem(status && present);
  return status;
}

FileStatus Game::ClearSavedGame() {
  const FileStatus status = yamagara::ClearSavedGame(appPath_);
  view_.EnableResumeItem(false);
  return status;
}

FileStatus Game::ResumeGame() {
  if (running_ || table_.GameState == kStateBusy || table_.GameState == kStateChooseBafuda)
    return kBusy;
  const FileStatus loaded = LoadSavedGame(appPath_, table_, rules_);
  if (!loaded) {
    view_.ShowMessage("エラー", loaded.message);
    // A record that can be read but holds no playable table is of no further use; one that
    // cannot be read at all is kept for a later try.
    ProgressFileBytes bytes{};
    if (ReadRecord(ProgressFilePath(appPath_), kProgressRecordLength, 1, bytes, OpenMode::ReadOnly))
      ClearSavedGame();
    return loaded;
  }
  BuildYakuPriority(table_, rules_);
  ResetYakuStatus(table_);
  for (PlayerRecord& r : table_.Players) r.Dekiyaku.fill(0);
  table_.SelectedBafuda = -1;
  for (int p = 0; p < kPlayerCount; ++p) {
    view_.HideOyaMark(p);
    view_.DrawToriFuda(table_, p);
  }
  view_.ShowOyaMark(table_.OyaNo);
  view_.SetTukiHyouzi(TukiText(table_.TukiNo));
  view_.SetProgressResult(ScoreLineText(table_));
  view_.DrawBafuda(table_);
  view_.DrawTefuda(table_);
  view_.CoverEmptyComTefuda(table_);
  view_.DrawYamafudaFaceDown();
  table_.GameState = kStateHumanToPlay;
  return ClearSavedGame();
}

}  // namespace yamagara
