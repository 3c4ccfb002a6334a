#include "model/fuda_order.h"

#include <cassert>

namespace yamagara {
namespace {

constexpr std::array<FudaNo, kFudaCount> kRanking = {
    0,  28, 44, 8,  40,                                // the 20-point cards
    32, 4,                                             // sake cup, bush warbler
    1,  5,  9,                                         // poetry ribbons
    21, 33, 37,                                        // blue ribbons
    24, 36, 20,                                        // boar, deer, butterflies
    13, 17, 25,                                        // plain red ribbons
    41, 42, 12, 16, 29,                                // the rest of the 10s and the willow ribbon
    2,  3,  10, 11, 46, 47, 45, 30, 31, 43, 6, 7, 22,  // the 1-point cards
    23, 34, 35, 38, 39, 14, 15, 26, 27, 18, 19};

constexpr std::array<int, kFudaCount> MakePositions() {
  std::array<int, kFudaCount> pos{};
  for (int i = 0; i < kFudaCount; ++i) pos[kRanking[i]] = i + 1;
  return pos;
}

constexpr std::array<int, kFudaCount> kPositions = MakePositions();

}  // namespace

void InitFudaOrder(FudaOrderTable& order) {
  order[0] = kNoFuda;
  for (int i = 0; i < kFudaCount; ++i) order[i + 1] = kRanking[i];
}

const FudaOrderTable& StandardFudaOrder() {
  static const FudaOrderTable table = [] {
    FudaOrderTable t{};
    InitFudaOrder(t);
    return t;
  }();
  return table;
}

int FudaOrderPos(FudaNo f) {
  assert(IsFuda(f));
  return kPositions[f];
}

}  // namespace yamagara
