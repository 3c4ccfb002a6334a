// The words a player reads that the core makes. The core words everything in Japanese; the
// desktop game installs a translation that gives them in the player's language. The files, the
// kept games and the simulator never install one, so what they write is the same in any language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace yamagara {

// Gives `text` of `context` in the player's language, or null to keep the Japanese.
using Translation = std::string (*)(const char* context, const char* text);
void SetTranslation(Translation translation);

// `text` through the installed translation; `text` itself with none installed.
std::string Translate(const char* context, const char* text);

// `pattern` with "%1" .. "%9" replaced by `args` in order; any other "%" stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace yamagara

// A text to be read by the player, translated where it is made. The translators' tools list every
// text marked with YG_TR or YG_TR_NOOP under its context.
#define YG_TR(context, text) ::yamagara::Translate(context, text)
// A text marked for the translators' lists and translated later, where it is shown.
#define YG_TR_NOOP(context, text) text
