// A table view that shows nothing and waits for nothing, for the fuzz targets and the seed
// maker: the human's choices come from a byte string, round and round.
#pragma once

#include <cstdint>
#include <string_view>

#include "flow/game.h"
#include "flow/table_view.h"
#include "fuzz/fuzz_support.h"

namespace yamagara::fuzz {

class QuietView : public TableView {
 public:
  QuietView(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  void Attach(Game& game) { game_ = &game; }
  int NextByte() { return size_ == 0 ? 0 : data_[next_++ % size_]; }
  int Messages() const { return messages_; }

  void PaceWait(double) override {}
  void DrawBafuda(const TableState&) override {}
  void DrawTefuda(const TableState&) override {}
  void DrawToriFuda(const TableState&, int) override {}
  void CoverEmptyComTefuda(const TableState&) override {}
  void DrawBafudaFrame(int, std::uint32_t) override {}
  void DrawTefudaFrame(int, std::uint32_t) override {}
  void EraseBafuda(int) override {}
  void ShowDrawnFuda(FudaNo, std::uint32_t) override {}
  void ShowFudaOnBafuda(FudaNo, int, std::uint32_t) override {}
  void ClearTable() override {}
  void EmptyMonthPictures() override {}
  void DrawYamafudaFaceDown() override {}
  void DrawYamafudaGone() override {}
  void EraseComTefuda(int, int) override {}
  void ShowOyaMark(int) override {}
  void HideOyaMark(int) override {}
  void SetTukiHyouzi(std::string_view) override {}
  void SetProgressResult(std::string_view) override {}
  void EnableGameMenu(bool) override {}
  void EnableMainWindow(bool) override {}
  void EnableResumeItem(bool) override {}
  void WaitBafudaChoice(const TableState&, int first, int second) override {
    // A stray click on some other slot first, as a person might make.
    game_->OnBafudaClick(NextByte() % kBafudaSlots);
    game_->OnBafudaClick(NextByte() % 2 ? first : second);
  }
  void RunOyaKime() override { game_->PickOyaKimeFuda(NextByte() % 4); }
  void DisableOyaKimeFudas() override {}
  void ShowOyaKimeFuda(int, FudaNo) override {}
  void SetOyaKimePlayer(int, std::string_view) override {}
  void CloseOyaKime() override {}
  MonthResultChoice ShowMonthResult(const MonthSettlement&, bool lastMonth) override {
    return lastMonth ? MonthResultChoice::EndGame : MonthResultChoice::NextMonth;
  }
  GameResultChoice ShowGameResult(const GameResultRows&) override { return GameResultChoice::Ok; }
  void ShowRecordRoom() override {}
  void ShowMessage(std::string_view, std::string_view text) override {
    Check(!text.empty(), "a message says something");
    ++messages_;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
  Game* game_ = nullptr;
  int messages_ = 0;
};

}  // namespace yamagara::fuzz
