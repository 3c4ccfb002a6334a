// What the "説明" buttons of the rule settings window show: for each dekiyaku a title, example
// cards and a sentence naming its cards; for 雨シマ voiding and for fuke a title and a text.
#pragma once

#include <span>
#include <string_view>

#include "model/cards.h"

namespace yamagara {

// The example area holds at most this many cards side by side.
inline constexpr int kMaxExampleFudas = 7;

struct DekiyakuExplanation {
  std::string_view Title;         // the rule window's caption ("松桐坊主", not "松桐坊")
  std::span<const FudaNo> Fudas;  // drawn left to right
  std::string_view Text;          // shown under the cards; may hold a line feed
};

struct TextExplanation {
  std::string_view Title;
  std::string_view Text;  // lines joined by line feeds; starts with one, so line 1 is empty
};

DekiyakuExplanation ExplainDekiyaku(int dekiyakuNo);

// "役流し": 雨シマ voiding.
TextExplanation ExplainAmeSimaNagashi();

// "フケ".
TextExplanation ExplainFuke();

}  // namespace yamagara
