// A table that shows nothing and answers every question at once, for the simulator, the
// benchmarks, the fuzzers and the tests: each pacing step ends as it begins, the result windows
// are closed by the one button the game needs, and the human's choices (a field card of two, a
// card of the dealer draw) are made by overridable strategies, by default the computer players'
// own field choice and the first card.
#pragma once

#include <string_view>

#include "flow/game.h"
#include "flow/table_view.h"

namespace yamagara {

class SilentView : public TableView {
 public:
  void Attach(Game& game) { game_ = &game; }

  // The field slot the human clicks, of the two that match.
  virtual int ChooseBafuda(const TableState& t, int first, int second) {
    return ComChooseBafuda(t, first, second);
  }
  // The card 0..3 the human takes in the dealer draw.
  virtual int ChooseOyaKimeFuda() { return 0; }
  // A failure the game tells, under "エラー".
  virtual void OnMessage(std::string_view /*title*/, std::string_view /*text*/) {}

  void Pace(double) override { game_->OnPaceDone(); }
  void DrawBafuda(const TableState&) override {}
  void DrawTefuda(const TableState&) override {}
  void DrawToriFuda(const TableState&, int) override {}
  void CoverEmptyComTefuda(const TableState&) override {}
  void DrawBafudaFrame(int, int) override {}
  void DrawTefudaFrame(int, int) override {}
  void MoveFuda(FudaNo, Place, Place, int) override {}
  void ClearTable() override {}
  void EmptyMonthPictures() override {}
  void DrawYamafudaFaceDown() override {}
  void DrawYamafudaGone() override {}
  void ShowOyaMark(int) override {}
  void HideOyaMark(int) override {}
  void ShowMonth(int, bool) override {}
  void ShowGameOver() override {}
  void ShowScores(const GameScores&) override {}
  void EnableGameMenu(bool) override {}
  void EnableMainWindow(bool) override {}
  void EnableResumeItem(bool) override {}
  void AskBafudaChoice(int first, int second, int) override {
    game_->OnBafudaClick(ChooseBafuda(game_->Table(), first, second));
  }
  void EndBafudaChoice() override {}
  void AskStepGo(int) override { game_->OnStepGo(); }
  void RunOyaKime() override { game_->OnOyaKimePick(ChooseOyaKimeFuda()); }
  void ShowOyaKimeFuda(int, FudaNo) override {}
  void ShowOyaKimeTaker(int, int) override {}
  void AnnounceOya(int) override {}
  void CloseOyaKime() override {}
  void ShowMonthResult(const MonthSettlement&, bool lastMonth) override {
    game_->OnMonthResultDone(lastMonth ? MonthResultChoice::EndGame : MonthResultChoice::NextMonth);
  }
  void ShowGameResult(const GameResultRows&) override {
    game_->OnGameResultDone(GameResultChoice::Ok);
  }
  void ShowRecordRoom() override {}
  void ReportFileFailure(FileTask, const FileStatus& status) override {
    OnMessage("エラー", status.message);
  }

 protected:
  Game* game_ = nullptr;
};

}  // namespace yamagara
