// The table view on the main window: the game's drawing steps, waits and modal windows in Qt.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "flow/data_folder.h"
#include "flow/game.h"
#include "flow/table_view.h"

namespace yamagara {

class CardFlight;
class MainWindow;
class OyaKime;
class MonthResult;
class TableWidget;

class QtTableView : public TableView {
 public:
  // Draws on `table`; enables the menus of `form`, which owns the modal windows; the records
  // window reads the records of `folder`.
  QtTableView(MainWindow& form, TableWidget& table, DataFolder folder);
  ~QtTableView() override;

  // The game the view answers, whose table the pictures' accessible names are read from.
  void Attach(Game& game) {
    game_ = &game;
    watched_ = &game.Table();
  }
  // The game's table, which the pictures' accessible names are read from.
  void Watch(const TableState& table) { watched_ = &table; }

  void Pace(double seconds) override;
  // Whether a pacing step is under way, for tests.
  bool PaceUnderWay() const { return paceUnderWay_; }
  // The cards travelling over the table.
  CardFlight& Flight() { return *flight_; }

  void DrawBafuda(const TableState& t) override;
  void DrawTefuda(const TableState& t) override;
  void DrawToriFuda(const TableState& t, int player) override;
  void CoverEmptyComTefuda(const TableState& t) override;

  void DrawBafudaFrame(int slot, int player) override;
  void DrawTefudaFrame(int slot, int player) override;
  void MoveFuda(FudaNo card, Place from, Place to, int framedFor) override;

  void ClearTable() override;
  void EmptyMonthPictures() override;
  void DrawYamafudaFaceDown() override;
  void DrawYamafudaGone() override;

  void ShowOyaMark(int player) override;
  void HideOyaMark(int player) override;
  void ShowMonth(int tukiNo, bool firstOfGame) override;
  void ShowGameOver() override;
  void ShowScores(const GameScores& scores) override;

  void EnableGameMenu(bool enabled) override;
  void EnableMainWindow(bool enabled) override;
  void EnableResumeItem(bool enabled) override;

  void AskBafudaChoice(int first, int second, int focus) override;
  void EndBafudaChoice() override;
  // Step by step: `asked` waits for the human's word and passes it to Game::OnStepGo; without
  // one the game goes on at once.
  void AskStepGo(int player) override;
  void OnStepAsked(std::function<void(int)> asked) { stepAsked_ = std::move(asked); }

  void RunOyaKime() override;
  void ShowOyaKimeFuda(int index, FudaNo card) override;
  void ShowOyaKimeTaker(int index, int player) override;
  void AnnounceOya(int player) override;
  void CloseOyaKime() override;

  void ShowMonthResult(const MonthSettlement& result, bool lastMonth) override;
  void ShowGameResult(const GameResultRows& rows) override;
  void ShowRecordRoom() override;
  void ReportFileFailure(FileTask task, const FileStatus& status) override;

  // The windows of the moment, for tests: null while not shown.
  OyaKime* OyaKimeWindow() const { return oyaKime_.get(); }
  MonthResult* MonthResultWindow() const { return monthResult_.get(); }

  // The month, the score line and the table's names said again in the player's language.
  void Retranslate();

 private:
  void Describe();
  // A modal message with an OK button, over the dealer draw while it is open; a failure carries
  // the exclamation icon.
  void ShowMessage(const QString& title, const QString& text, bool failure);
  void ShowMonthText();

  MainWindow& form_;
  TableWidget& table_;
  Game* game_ = nullptr;
  const TableState* watched_ = nullptr;
  int paceStep_ = 0;  // the number of the latest pacing step
  bool paceUnderWay_ = false;
  DataFolder folder_;
  std::unique_ptr<CardFlight> flight_;
  std::unique_ptr<OyaKime> oyaKime_;
  std::unique_ptr<MonthResult> monthResult_;
  std::function<void(int)> stepAsked_;
  // What the month label and the score line show, to be said again in another language.
  int shownMonth_ = 0;
  bool shownFirstOfGame_ = false;
  bool shownGameOver_ = false;
  GameScores shownScores_{};
};

// The score line: "人間： 0点    弥次朗兵衛： 0点    喜多八： 0点", in the player's language.
std::string ScoreLineText(const GameScores& scores);

// The month in plain digits followed by "月" ("5月"), in the player's language.
std::string TukiText(int tukiNo);

}  // namespace yamagara
