#include "model/dekiyaku_table.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

namespace yamagara {
namespace {

// The texts the player reads, by number: the rule window's and records window's caption and the
// month result's name. A typo or two rows swapped here shows in four windows at once.
TEST(DekiyakuTable, CaptionsAndResultNamesByNumber) {
  struct Names {
    int no;
    std::string_view caption;
    std::string_view resultName;
  };
  const Names expected[] = {
      {0, "五光", "五光"},     {1, "四光", "四光"},      {2, "松桐坊主", "松桐坊"},
      {3, "七短", "七短"},     {4, "六短", "六短"},      {5, "青短", "青短"},
      {6, "赤短", "赤短"},     {7, "のみ", "のみ"},      {8, "月見", "月見"},
      {9, "花見", "花見"},     {10, "表菅原", "表菅原"}, {11, "猪鹿蝶", "猪鹿蝶"},
      {12, "くさ", "くさ"},    {13, "藤シマ", "藤シマ"}, {14, "雨シマ", "雨シマ"},
      {15, "桐シマ", "桐シマ"}};
  ASSERT_EQ(std::size(expected), static_cast<std::size_t>(kDekiyakuKinds));
  for (const Names& e : expected) {
    EXPECT_EQ(DekiyakuCaption(e.no), e.caption) << e.no;
    EXPECT_EQ(DekiyakuName(e.no), e.resultName) << e.no;
    EXPECT_EQ(IndexOf(DekiyakuOf(e.no).No), e.no);
  }
}

// Card lists hold real cards, each once; a tracked dekiyaku leaves its holder something to
// capture but never nothing to hold.
TEST(DekiyakuTable, CardListsAreSoundSets) {
  for (const DekiyakuEntry& e : DekiyakuTable()) {
    SCOPED_TRACE(e.Caption);
    for (const FudaList* list : {&e.Fudas, &e.ExampleFudas, &e.ReachFudas, &e.WantedFudas}) {
      const std::set<FudaNo> distinct(list->begin(), list->end());
      EXPECT_EQ(distinct.size(), list->size());
      for (FudaNo f : *list) EXPECT_TRUE(IsFuda(f)) << f;
    }
    EXPECT_FALSE(e.WantedFudas.empty());
    if (!e.ReachFudas.empty()) {
      EXPECT_GE(e.ReachAllowance, 1);
      EXPECT_LT(e.ReachAllowance, static_cast<int>(e.ReachFudas.size()));
    }
  }
}

// The wanted list of 100 entries takes every dekiyaku's wanted cards at once: 67 of them.
TEST(DekiyakuTable, AllWantedCardsFitTheWantedList) {
  const auto& table = DekiyakuTable();
  const std::size_t total = std::accumulate(
      table.begin(), table.end(), std::size_t{0},
      [](std::size_t sum, const DekiyakuEntry& e) { return sum + e.WantedFudas.size(); });
  EXPECT_EQ(total, 67u);
}

TEST(DekiyakuTable, FudaListKeepsItsCardsInOrder) {
  const FudaList list = {32, 28, 8};
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], 32);
  EXPECT_EQ(list[2], 8);
  EXPECT_EQ(std::vector<FudaNo>(list.Span().begin(), list.Span().end()),
            (std::vector<FudaNo>{32, 28, 8}));
  EXPECT_TRUE(FudaList{}.empty());
}

}  // namespace
}  // namespace yamagara
