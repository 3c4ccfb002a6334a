/*
 * Holds one translation function for the whole program and the filler that runs on its result.
 * Callers translate the pattern first and fill it after, so a translation may put %2 before %1.
 */
#include "model/words.h"

namespace yamagara {
namespace {
Translation installed = nullptr;
}

void SetTranslation(Translation translation) { installed = translation; }

std::string Translate(const char* context, const char* text) {
  return installed ? installed(context, text) : std::string(text);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string s;
  s.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A placeholder without an argument, such as %3 with two arguments, is copied as it stands.
      if (n < args.size()) {
        s += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    s += c;
  }
  return s;
}

}  // namespace yamagara
