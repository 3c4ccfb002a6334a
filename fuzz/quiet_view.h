// A table view that shows nothing and waits for nothing, for the fuzz targets and the seed
// maker: the human's choices come from a byte string, round and round.
#pragma once

#include <cstdint>
#include <string_view>

#include "flow/game.h"
#include "flow/silent_view.h"
#include "fuzz/fuzz_support.h"

namespace yamagara::fuzz {

class QuietView : public SilentView {
 public:
  QuietView(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int NextByte() { return size_ == 0 ? 0 : data_[next_++ % size_]; }
  int Messages() const { return messages_; }

  void AskBafudaChoice(int first, int second, int) override {
    // Every other click a stray slot, as a person's click beside the two might give: the game
    // must pass it over and wait on until it has one of the two.
    while (game_->Pending() == Awaiting::Bafuda) {
      stray_ = !stray_;
      game_->OnBafudaClick(stray_ ? NextByte() % kBafudaSlots : NextByte() % 2 ? first : second);
    }
  }
  int ChooseOyaKimeFuda() override { return NextByte() % 4; }
  void OnMessage(std::string_view, std::string_view text) override {
    Check(!text.empty(), "a message says something");
    ++messages_;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
  int messages_ = 0;
  bool stray_ = false;
};

}  // namespace yamagara::fuzz
