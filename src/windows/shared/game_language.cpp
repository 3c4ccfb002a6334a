/*
 * Holds the one language the program speaks and changes it while the program runs. A choice is
 * brought down to "ja" or "en" by LanguageOf, and UseLanguage then swaps the translators, records
 * the language and sets the core's translation function. ChooseLanguage writes the settings before
 * it switches; UseChosenLanguage goes the other way, from settings to speech. Menu items carry
 * their source text as properties, so that RetranslateItems can word them again after a switch.
 */
#include "windows/shared/game_language.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "model/words.h"
#include "windows/shared/game_settings.h"

namespace yamagara {
namespace {

QString spoken = QStringLiteral("ja");
// Installing a translator does not hand over ownership, so these two keep the installed ones
// alive. Non-null means loaded and installed.
std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> qtTranslator;

std::string TranslateForCore(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

QString DesktopLanguage(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return QStringLiteral("ja");
  // Only the most wanted language counts: a list of "fr", "ja" gives "en".
  const QString& first = uiLanguages.front();
  if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX"))
    return QStringLiteral("ja");
  // Cuts off the region in either spelling: "ja-JP" and "ja_JP" both leave "ja".
  const QString language = first.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
  return language.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ja")
                                                                         : QStringLiteral("en");
}

QString LanguageOf(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::Japanese:
      return QStringLiteral("ja");
    case LanguageChoice::English:
      return QStringLiteral("en");
    case LanguageChoice::Desktop:
      break;
  }
  // The C locale is no language at all: QLocale calls it English, the game calls it Japanese.
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) return QStringLiteral("ja");
  return DesktopLanguage(system.uiLanguages());
}

void UseLanguage(const QString& language) {
  const QString wanted =
      language == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("ja");
  if (gameTranslator) QCoreApplication::removeTranslator(gameTranslator.get());
  if (qtTranslator) QCoreApplication::removeTranslator(qtTranslator.get());
  gameTranslator.reset();
  qtTranslator.reset();
  // The game's texts are Japanese as written; only English needs a translation of them.
  if (wanted == QLatin1String("en")) {
    auto game = std::make_unique<QTranslator>();
    // A translator that fails to load is dropped here and its pointer stays null, which the test
    // at the end of UseLanguage relies on.
    if (game->load(QStringLiteral(":/i18n/yamagara_en.qm"))) {
      QCoreApplication::installTranslator(game.get());
      gameTranslator = std::move(game);
    }
  }
  // Qt's own texts are English as written, so its translation is looked for in Japanese too, as
  // "qtbase_ja".
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + wanted,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTranslator = std::move(qt);
  }
  spoken = wanted;
  SetTranslation(wanted == QLatin1String("en") ? &TranslateForCore : nullptr);
  // Installing nothing tells no window: a switch back to Japanese is told all the same.
  if (!gameTranslator && !qtTranslator) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
}

QString CurrentLanguage() { return spoken; }

LanguageChoice ChosenLanguage() {
  const QString kept = KeptLanguage();
  if (kept == QLatin1String("ja")) return LanguageChoice::Japanese;
  if (kept == QLatin1String("en")) return LanguageChoice::English;
  return LanguageChoice::Desktop;
}

void ChooseLanguage(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::Japanese:
      KeepLanguage(QStringLiteral("ja"));
      break;
    case LanguageChoice::English:
      KeepLanguage(QStringLiteral("en"));
      break;
    case LanguageChoice::Desktop:
      // The empty string removes the setting, so each later start asks the desktop again.
      KeepLanguage(QString());
      break;
  }
  const QString language = LanguageOf(choice);
  // A new choice may come to the same language, such as Desktop after Japanese on a Japanese
  // desktop; then nothing is reloaded.
  if (language != spoken) UseLanguage(language);
}

// Does not compare with `spoken` first: that begins as "ja" before any translator is installed,
// and Qt's Japanese texts would never be loaded.
void UseChosenLanguage() { UseLanguage(LanguageOf(ChosenLanguage())); }

void SetTranslatedText(QAction* item, const char* context, const char* source) {
  // QByteArray copies the characters, so the caller's strings need not outlive the call.
  item->setProperty("translationContext", QByteArray(context));
  item->setProperty("translationSource", QByteArray(source));
  item->setText(QCoreApplication::translate(context, source));
}

void RetranslateItems(QObject* root) {
  for (QAction* item : root->findChildren<QAction*>()) {
    const QByteArray context = item->property("translationContext").toByteArray();
    const QByteArray source = item->property("translationSource").toByteArray();
    // Items worded in another way have no source property and keep their text.
    if (!source.isEmpty())
      item->setText(QCoreApplication::translate(context.constData(), source.constData()));
  }
}

}  // namespace yamagara
