// Every text of every window inside its control, in Japanese and in English, at every display
// size: the table's labels and turn line, the dealer draw, the month and game results, the
// records, the rule settings with each explanation, the display speed and the version windows.
#include "windows/shared/text_fit.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "scoring/game_result.h"
#include "scoring/month_settlement.h"
#include "support/gui_support.h"
#include "windows/dialogs/game_result_window.h"
#include "windows/dialogs/month_result_window.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/dialogs/record_room_window.h"
#include "windows/dialogs/rule_establish_window.h"
#include "windows/dialogs/settings_windows.h"
#include "windows/dialogs/sokudo_window.h"
#include "windows/dialogs/ver_info_window.h"
#include "windows/main/display_scale.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/game_language.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// A month whose columns hold the most the game can show: many dekiyaku for one player, fuke for
// another, the widest scores.
MonthSettlement CrowdedMonth(int fukePlayer) {
  MonthSettlement m;
  m.Mode = SettlementMode::Ordinary;
  m.SettledMonth = 12;
  m.Torifuda = {-32768, 176, -88};
  m.Score = {-32768, 32767, -1000};
  m.Total = {-32768, 32767, -9999};
  for (int n : {2, 3, 5, 6, 7, 10, 11, 12, 13})
    m.Dekiyaku[0].push_back(MadeDekiyaku{n, std::int16_t{300}});
  m.FukePlayer = fukePlayer;
  m.AmeSimaPlayer = fukePlayer < 0 ? 2 : -1;
  return m;
}

// The designed Japanese layout's own texts that reach past their controls at some sizes, kept
// as they are: the two-digit months, the rule window's four-card sentence, its 松桐坊主 box and
// fuke choices, example line and 雨シマ explanation, and the version line at some roundings.
bool DesignedJapaneseOverflow(const QString& found) {
  static const QStringList kKnown{"TukiHyouzi ", "Check1_2 ", "Label4_0 ", "Option2 ",
                                  "Option3 ",    "Label2 ",   "Label1 ",   "Label5 "};
  for (const QString& known : kKnown)
    if (found.startsWith(known)) return true;
  return false;
}

QString Failures(const QString& where, QStringList found, bool japanese) {
  found.removeDuplicates();
  if (japanese) found.removeIf(DesignedJapaneseOverflow);
  return found.isEmpty() ? QString() : where + QStringLiteral(":\n  ") + found.join("\n  ");
}

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(2560, 1600); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void cleanup() {
    UseLanguage(QStringLiteral("ja"));
    SetDisplayScale(1.0);
  }

  void everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("percent");
    for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")})
      for (int percent : kDisplayScaleSteps)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2%").arg(language).arg(percent)))
            << language << percent;
  }
  void everyTextFitsItsControl() {
    QFETCH(QString, language);
    QFETCH(int, percent);
    UseLanguage(language);
    QStringList failures;
    const bool japanese = language == QLatin1String("ja");
    auto check = [&failures, japanese](const QString& where, QWidget* window) {
      const QString found = Failures(where, TextsNotFitting(window), japanese);
      if (!found.isEmpty()) failures << found;
    };

    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    form.SetDisplayScale(percent);
    // The table as it reads in each of its moments: the widest month, the widest scores, the
    // longest turn lines.
    for (int month : {1, 11, 12}) {
      form.View().ShowMonth(month, false);
      check(QStringLiteral("table, month %1").arg(month), form.Table());
    }
    form.View().ShowGameOver();
    form.View().ShowScores(GameScores{-32768, -32768, -32768});
    check(QStringLiteral("table, game over"), form.Table());

    double speed = 0.3;
    OyaKime draw(&form);
    draw.SetPlayer(0, "弥次郎兵衛");
    draw.show();
    check(QStringLiteral("dealer draw"), &draw);

    for (int fuke : {-1, 1}) {
      MonthResult month(&form);
      month.LayoutMonthResult();
      month.Fill(CrowdedMonth(fuke), fuke < 0);
      month.show();
      check(QStringLiteral("month result"), &month);
    }
    GameResult game(&form);
    game.Fill(MakeGameResultRows({std::int16_t{-32768}, std::int16_t{-32768}, std::int16_t{120}}));
    game.show();
    check(QStringLiteral("game result"), &game);

    RecordRoom records(&form, dir.Path());
    records.show();
    check(QStringLiteral("records"), &records);
    Sokudo speedWindow(&form, dir.Path(), speed);
    speedWindow.show();
    check(QStringLiteral("display speed"), &speedWindow);
    VerInfo version(&form);
    version.show();
    check(QStringLiteral("version"), &version);

    OpenRuleEstablish(&form, dir.Path(), speed);
    RuleEstablish* rules = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* r = qobject_cast<RuleEstablish*>(w)) rules = r;
    QVERIFY(rules);
    check(QStringLiteral("rule settings"), rules);
    // Each explanation as its button shows it.
    for (QPushButton* button : rules->findChildren<QPushButton*>()) {
      const QString name = button->objectName();
      if (!name.startsWith(QLatin1String("DekiyakuExplain")) &&
          name != QLatin1String("AmesimaExplain") && name != QLatin1String("Command4"))
        continue;
      button->click();
      check(QStringLiteral("rule settings, %1").arg(name), rules);
    }
    rules->close();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
