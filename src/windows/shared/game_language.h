// The language the game speaks: Japanese or English, as the player chose in 言語 / Language or as
// the desktop asks. Its texts are written in Japanese; English comes from the translations built
// into the program, with Qt's own for its standard dialogs.
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QObject;

namespace yamagara {

enum class LanguageChoice { Desktop, Japanese, English };

// The language a desktop's list of languages (most wanted first, as QLocale::uiLanguages gives
// it) asks for: "ja" where Japanese comes first, "ja" where none is set (an empty list, or the
// C or POSIX locale), "en" for any other language.
QString DesktopLanguage(const QStringList& uiLanguages);

// The language a choice comes to on this desktop: "ja" or "en".
QString LanguageOf(LanguageChoice choice);

// Speaks `language` ("ja" or "en") from now on: the translations are put in place, every window
// is told (QEvent::LanguageChange) and the core's texts follow.
void UseLanguage(const QString& language);

// The language spoken now: "ja" or "en".
QString CurrentLanguage();

// The chosen language, kept in the game's settings (the desktop's when none was chosen).
LanguageChoice ChosenLanguage();

// Keeps `choice` in the settings and speaks it at once.
void ChooseLanguage(LanguageChoice choice);

// At start: speaks the language the settings hold.
void UseChosenLanguage();

// `item` shows `source` (a text of translation context `context`, marked for lupdate with
// QT_TRANSLATE_NOOP at the call) in the language spoken now, and again in the new one at each
// RetranslateItems over a parent of it.
void SetTranslatedText(QAction* item, const char* context, const char* source);
// Every item under `root` given its text by SetTranslatedText says it again.
void RetranslateItems(QObject* root);

}  // namespace yamagara
