// The game in Japanese or English: the desktop's language chosen as the player expects, the
// switch of 言語 / Language in the middle of a game (the game itself untouched, every text said
// again), and a whole game in English with nothing Japanese left to read.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "model/words.h"
#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/dialogs/rule_establish_window.h"
#include "windows/dialogs/settings_windows.h"
#include "windows/help/play_log_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/play_hint_frames.h"
#include "windows/main/startup.h"
#include "windows/shared/game_language.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/text_fit.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// Kana, kanji and the full-width forms: what a reader of English only cannot read.
bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(japanese);
}

// The few words that are the same in both languages on purpose: the language menu names
// Japanese in its own script, so that a reader of Japanese finds it from English.
bool IsListedTerm(const QString& text) { return text == QStringLiteral("日本語"); }

// Every text a window shows or a screen reader hears that is Japanese, named by its control.
QStringList JapaneseShown(const QWidget* root) {
  QStringList found;
  QList<const QWidget*> widgets{root};
  for (const QWidget* w : root->findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    QStringList texts{w->accessibleName(), w->accessibleDescription(), w->windowTitle()};
    if (auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    for (const QString& t : texts)
      if (HasJapanese(t) && !IsListedTerm(t)) found << w->objectName() + QStringLiteral(": ") + t;
  }
  return found;
}

QStringList MenuTexts(const MainWindow& form) {
  QStringList texts;
  for (QAction* top : form.menuBar()->actions()) {
    texts << top->text();
    if (!top->menu()) continue;
    for (QAction* item : top->menu()->actions()) {
      texts << item->text();
      if (item->menu())
        for (QAction* sub : item->menu()->actions()) texts << sub->text();
    }
  }
  return texts;
}

QAction* LanguageItem(MainWindow& form, const char* name) {
  return form.LanguageMenu()->findChild<QAction*>(QString::fromUtf8(name));
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void cleanup() {
    KeepLanguage(QString());
    UseLanguage(QStringLiteral("ja"));
  }

  void theDesktopsFirstLanguageDecides_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("Japanese first") << QStringList{"ja", "en-US"} << "ja";
    QTest::newRow("English first") << QStringList{"en-GB", "ja-JP"} << "en";
    QTest::newRow("another language") << QStringList{"fr-FR", "ja-JP"} << "en";
    QTest::newRow("underscore form") << QStringList{"ja_JP"} << "ja";
    QTest::newRow("upper case") << QStringList{"JA"} << "ja";
    QTest::newRow("a language starting like Japanese") << QStringList{"jv-ID"} << "en";
    QTest::newRow("none set") << QStringList{} << "ja";
    QTest::newRow("C locale") << QStringList{"C"} << "ja";
    QTest::newRow("POSIX locale") << QStringList{"POSIX"} << "ja";
    QTest::newRow("empty name") << QStringList{""} << "ja";
  }
  void theDesktopsFirstLanguageDecides() {
    QFETCH(QStringList, languages);
    QFETCH(QString, spoken);
    QCOMPARE(DesktopLanguage(languages), spoken);
  }

  // Started under a desktop's locale (the environment's LANG, as a test run sets it), the game
  // speaks what that desktop asks for.
  void theDesktopsLanguageIsSpokenAtStart() {
    const QString expected = QString::fromLocal8Bit(qgetenv("YAMAGARA_EXPECTED_LANGUAGE"));
    if (expected.isEmpty()) QSKIP("run with YAMAGARA_EXPECTED_LANGUAGE and a LANG to check");
    UseChosenLanguage();
    QCOMPARE(CurrentLanguage(), expected);
  }

  // The core's patterns take their words in any order and leave every other "%" alone.
  void patternsAreFilled_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("filled");
    QTest::newRow("in order") << "%1を出して、%2"
                              << "松に鶴を出して、桜に幕";
    QTest::newRow("the other way round") << "%2 after %1"
                                         << "桜に幕 after 松に鶴";
    QTest::newRow("one left out") << "Month %2"
                                  << "Month 桜に幕";
    QTest::newRow("beyond the words") << "%1 and %3"
                                      << "松に鶴 and %3";
    QTest::newRow("a percent sign") << "%1％ 100%"
                                    << "松に鶴％ 100%";
    QTest::newRow("at the end") << "50%"
                                << "50%";
  }
  void patternsAreFilled() {
    QFETCH(QString, pattern);
    QFETCH(QString, filled);
    const std::string made = Fill(pattern.toStdString(), {"松に鶴", "桜に幕"});
    QCOMPARE(QString::fromStdString(made), filled);
  }

  // The choice is kept in the settings and comes back at the next start; the desktop's choice
  // keeps nothing.
  void theChoiceIsKept() {
    ChooseLanguage(LanguageChoice::English);
    QCOMPARE(KeptLanguage(), QStringLiteral("en"));
    QCOMPARE(ChosenLanguage(), LanguageChoice::English);
    QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
    ChooseLanguage(LanguageChoice::Japanese);
    QCOMPARE(ChosenLanguage(), LanguageChoice::Japanese);
    QCOMPARE(CurrentLanguage(), QStringLiteral("ja"));
    ChooseLanguage(LanguageChoice::Desktop);
    QCOMPARE(KeptLanguage(), QString());
    QCOMPARE(ChosenLanguage(), LanguageChoice::Desktop);
  }

  // Switched in the middle of a game, the game goes on as it was: the same table, the same
  // saved game byte for byte, the same kept log; only the words change, and switched back they
  // are the Japanese of before, character for character.
  void aSwitchMidGameKeepsTheGame() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 7);
    QVERIFY(program);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    // Three of the human's cards played, the table waiting for the fourth.
    QVERIFY(PlayHumanCards(form, player, 3));
    form.Guide().PlayLogCommand();
    PlayLogWindow* log = form.Guide().PlayLogWindowShown();
    QVERIFY(log);

    const TableState table = form.TheGame().Table();
    const std::vector<std::string> japaneseLines = form.Guide().Log().Lines();
    const std::string kept = form.Guide().Record().Text();
    const QString status = form.Guide().StatusLine()->text();
    const QString scores = form.Table()->ProgressResult()->text();
    const QStringList menus = MenuTexts(form);
    QVERIFY(form.TheGame().SaveGame());
    const QByteArray saved = dir.Read("Progress");
    QVERIFY(!japaneseLines.empty());

    LanguageItem(form, "mnuLanguageEnglish")->trigger();
    QTRY_COMPARE(form.menuBar()->actions()[0]->text(), QStringLiteral("Game"));
    QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
    QCOMPARE(KeptLanguage(), QStringLiteral("en"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Yamagara"));
    QCOMPARE(form.Guide().StatusLine()->text(),
             QStringLiteral("Your turn. Double-click a hand card to play it"));
    QVERIFY(form.Table()->ProgressResult()->text().startsWith(QStringLiteral("You: ")));
    for (const QString& text : MenuTexts(form))
      QVERIFY2(!HasJapanese(text) || IsListedTerm(text) || text.isEmpty(), qPrintable(text));
    QCOMPARE(form.Guide().Log().Lines().size(), japaneseLines.size());
    for (const std::string& line : form.Guide().Log().Lines())
      QVERIFY2(!HasJapanese(QString::fromStdString(line)), line.c_str());
    QCOMPARE(log->Lines()->count(), static_cast<int>(japaneseLines.size()));
    QCOMPARE(log->Lines()->item(0)->text(), QStringLiteral("New game started"));
    QCOMPARE(log->windowTitle(), QStringLiteral("Play log"));
    QVERIFY2(JapaneseShown(&form).isEmpty(), qPrintable(JapaneseShown(&form).join('\n')));

    // The game itself: untouched.
    QVERIFY(form.TheGame().Table() == table);
    QCOMPARE(form.Guide().Record().Text(), kept);
    QVERIFY(form.TheGame().SaveGame());
    QCOMPARE(dir.Read("Progress"), saved);

    LanguageItem(form, "mnuLanguageJapanese")->trigger();
    QTRY_COMPARE(form.menuBar()->actions()[0]->text(), QStringLiteral("ゲーム"));
    QCOMPARE(form.Guide().Log().Lines(), japaneseLines);
    QCOMPARE(log->Lines()->item(0)->text(), QStringLiteral("新しいゲームを始めました"));
    QCOMPARE(form.Guide().StatusLine()->text(), status);
    QCOMPARE(form.Table()->ProgressResult()->text(), scores);
    QCOMPARE(MenuTexts(form), menus);
    QVERIFY(form.TheGame().Table() == table);
    QCOMPARE(form.Guide().Record().Text(), kept);
  }

  // The rule settings open while the language changes: every caption follows, the player's edits
  // and the explanation on show stay, and back in Japanese each control has its designed text and
  // font again.
  void theOpenRuleWindowFollowsTheLanguage() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    OpenRuleEstablish(&form, dir.Path(), 0.3);
    RuleEstablish* rules = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* r = qobject_cast<RuleEstablish*>(w)) rules = r;
    QVERIFY(rules);
    auto* goko = Find<QCheckBox>(rules, "Check1_0");
    auto* points = Find<QLineEdit>(rules, "Text1_0");
    auto* title = Find<QLabel>(rules, "Label1");
    QVERIFY(goko && points && title);
    goko->setChecked(false);
    points->setText(QStringLiteral("150"));
    Find<QPushButton>(rules, "DekiyakuExplain2")->click();
    QCOMPARE(title->text(), QStringLiteral("松桐坊主"));
    struct Look {
      QString text;
      QFont font;
    };
    auto looks = [rules] {
      std::vector<Look> all;
      for (QWidget* w : rules->findChildren<QWidget*>()) all.push_back({TextOf(w), w->font()});
      return all;
    };
    const std::vector<Look> japanese = looks();

    ChooseLanguage(LanguageChoice::English);
    QTRY_COMPARE(rules->windowTitle(), QStringLiteral("Rules"));
    QCOMPARE(goko->text(), QStringLiteral("Gokō"));
    QCOMPARE(title->text(), QStringLiteral("Matsu-Kiri-Bōzu"));
    QVERIFY(!goko->isChecked());
    QCOMPARE(points->text(), QStringLiteral("150"));
    QVERIFY2(TextsNotFitting(rules).isEmpty(), qPrintable(TextsNotFitting(rules).join('\n')));
    QVERIFY2(JapaneseShown(rules).isEmpty(), qPrintable(JapaneseShown(rules).join('\n')));

    ChooseLanguage(LanguageChoice::Japanese);
    QTRY_COMPARE(rules->windowTitle(), QStringLiteral("ルール設定"));
    const std::vector<Look> back = looks();
    QCOMPARE(back.size(), japanese.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
      QCOMPARE(back[i].text, japanese[i].text);
      QCOMPARE(back[i].font, japanese[i].font);
    }
    QVERIFY(!goko->isChecked());
    rules->close();
  }

  // A whole game in English through the real windows: every window the player meets, the
  // table at each month's end included, shows and speaks no Japanese.
  void aWholeGameInEnglish() {
    // Under an English desktop the game's own choice at start, elsewhere English by hand.
    if (qgetenv("YAMAGARA_EXPECTED_LANGUAGE") == "en")
      UseChosenLanguage();
    else
      UseLanguage(QStringLiteral("en"));
    QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 3);
    QVERIFY(program);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    QStringList japanese;
    QStringList titles;
    player.Driver().AddFirst([&](QWidget* w) {
      if (!titles.contains(w->windowTitle())) {
        titles << w->windowTitle();
        japanese << JapaneseShown(w);
        japanese << JapaneseShown(&form);
      }
      return false;
    });
    // At each of the human's turns the table's texts, the turn line with its hint included, fit.
    QStringList notFitting;
    player.beforeMove = [&] {
      if (form.TheGame().Table().GameState == kStateHumanToPlay) {
        form.Guide().Hints().Refresh();
        notFitting << TextsNotFitting(form.Table());
      }
      return true;
    };
    QVERIFY(NewGameThroughTheDraw(form));
    QVERIFY(RunUntil(
        [&] {
          return form.TheGame().Table().GameState == kStateNoGame &&
                 !QApplication::activeModalWidget() && titles.contains("Month 12 result");
        },
        120000));
    player.Driver().Stop();
    for (const char* title : {"Choosing the dealer", "Dealer", "Month 1 result", "Month 12 result",
                              "Result of this game"})
      QVERIFY2(titles.contains(QString::fromUtf8(title)), qPrintable(titles.join(" | ")));
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
    notFitting.removeDuplicates();
    QVERIFY2(notFitting.isEmpty(), qPrintable(notFitting.join('\n')));
    QCOMPARE(form.Table()->ProgressResult()->text(),
             QStringLiteral("You: 0    Yajirobē: 0    Kitahachi: 0"));
    QCOMPARE(dir.Read("Record").size(), 246);
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
