// The table view on the main window: the game's drawing steps, waits and modal windows in Qt.
#pragma once

#include <memory>

#include "flow/data_folder.h"
#include "flow/table_view.h"

namespace yamagara {

class Form1;
class OyaKime;
class MonthResult;
class TableWidget;

class QtTableView : public TableView {
 public:
  // Draws on `table`; enables the menus of `form`, which owns the modal windows; the records
  // window reads the records of `folder`.
  QtTableView(Form1& form, TableWidget& table, DataFolder folder);
  ~QtTableView() override;

  // The game's table, which the pictures' accessible names are read from.
  void Watch(const TableState& table) { watched_ = &table; }

  void PaceWait(double seconds) override;

  void DrawBafuda(const TableState& t) override;
  void DrawTefuda(const TableState& t) override;
  void DrawToriFuda(const TableState& t, int player) override;
  void CoverEmptyComTefuda(const TableState& t) override;

  void DrawBafudaFrame(int slot, std::uint32_t colour) override;
  void DrawTefudaFrame(int slot, std::uint32_t colour) override;
  void EraseBafuda(int slot) override;
  void ShowDrawnFuda(FudaNo card, std::uint32_t colour) override;
  void ShowFudaOnBafuda(FudaNo card, int slot, std::uint32_t colour) override;

  void ClearTable() override;
  void EmptyMonthPictures() override;
  void DrawYamafudaFaceDown() override;
  void DrawYamafudaGone() override;
  void EraseComTefuda(int player, int slot) override;

  void ShowOyaMark(int player) override;
  void HideOyaMark(int player) override;
  void SetTukiHyouzi(std::string_view text) override;
  void SetProgressResult(std::string_view text) override;

  void EnableGameMenu(bool enabled) override;
  void EnableMainWindow(bool enabled) override;
  void EnableResumeItem(bool enabled) override;

  int AskBafudaChoice(int first, int second) override;

  int RunOyaKime() override;
  void ShowOyaKimeFuda(int index, FudaNo card) override;
  void SetOyaKimePlayer(int index, std::string_view name) override;
  void CloseOyaKime() override;

  MonthResultChoice ShowMonthResult(const MonthSettlement& result, bool lastMonth) override;
  GameResultChoice ShowGameResult(const GameResultRows& rows) override;
  void ShowRecordRoom() override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  void ReportFileFailure(FileTask task, const FileStatus& status) override;

  // The windows of the moment, for tests: null while not shown.
  OyaKime* OyaKimeWindow() const { return oyaKime_.get(); }
  MonthResult* MonthResultWindow() const { return monthResult_.get(); }

 private:
  void Describe();

  Form1& form_;
  TableWidget& table_;
  const TableState* watched_ = nullptr;
  DataFolder folder_;
  std::unique_ptr<OyaKime> oyaKime_;
  std::unique_ptr<MonthResult> monthResult_;
};

}  // namespace yamagara
