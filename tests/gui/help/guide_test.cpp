// What helps a player beside the table, through the windows: 遊び方 and 札の一覧 with the rules'
// points, the hint over a hand card, the turn line, 役の進み and 対局の記録 following a whole
// game, and every finished game kept in games/ (also across a save and a resume, and with a
// folder that cannot be written). With YAMAGARA_SHOTS set to a folder, the windows are saved
// there as pictures for the player's guide.
#include <QAction>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "files/game_log_check.h"
#include "files/game_record.h"
#include "files/record_file.h"
#include "files/records_file.h"
#include "files/rule_file.h"
#include "flow/play_hint.h"
#include "flow/saved_game.h"
#include "model/card_names.h"
#include "scoring/dekiyaku.h"
#include "support/gui_support.h"
#include "windows/help/fuda_text_browser.h"
#include "windows/help/help_text.h"
#include "windows/help/help_window.h"
#include "windows/help/play_log_window.h"
#include "windows/help/yaku_progress_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/play_hint_frames.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"
#include "windows/table/picture_box.h"
#include "windows/table/table_widget.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

void Shot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("YAMAGARA_SHOTS");
  if (dir.isEmpty() || !w) return;
  QApplication::processEvents();
  w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name) +
                 QStringLiteral(".png"));
}

void Trigger(MainWindow& form, const char* action) {
  auto* a = form.findChild<QAction*>(QLatin1String(action));
  QVERIFY2(a, action);
  a->trigger();
}

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<fs::path> GameFiles(const DataDir& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(GamesFolder(dir.Path()), ec))
    if (e.path().extension() == ".jsonl") files.push_back(e.path());
  return files;
}

// The hint frames showing, field slot by slot.
std::vector<int> FramedSlots(GameGuide& guide) {
  std::vector<int> framed;
  for (int s = 0; s < kBafudaSlots; ++s)
    if (guide.Hints().Framed(s)) framed.push_back(s);
  return framed;
}

void Hover(MainWindow& form, int slot, bool enter) {
  QEvent e(enter ? QEvent::Enter : QEvent::Leave);
  QCoreApplication::sendEvent(form.Table()->MyTefudas(slot), &e);
}

}  // namespace

class GuideTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void howToPlayTeachesTheGameWithTheRulesPoints() {
    DataDir dir;
    RuleFileRecord rule = DefaultRuleRecord(0);
    rule.YakuPoints[kAkaTan] = 55;
    rule.YakuEnabled[kKusa] = 0;
    QVERIFY(WriteRecord(RuleFilePath(dir.Path()), kRuleRecordLength, 1, EncodeRuleRecord(rule)));
    auto program = StartIn(dir);
    MainWindow& form = program->Window();

    Trigger(form, "mnuHowToPlay");
    HelpWindow* help = form.Guide().HelpWindowShown();
    QVERIFY(help && help->isVisible());
    QVERIFY(!help->isModal());
    QVERIFY(help->minimumSize() != help->maximumSize());
    QCOMPARE(help->Text()->verticalScrollBar()->value(), 0);
    const QString text = help->Text()->toPlainText();
    for (FudaNo f = 0; f < kFudaCount; ++f) {
      QVERIFY2(text.contains(Q(FudaName(f))), FudaName(f).data());
      QVERIFY2(text.contains(Q(FudaReading(f))), FudaReading(f).data());
    }
    for (int n = 0; n < kDekiyakuKinds; ++n) QVERIFY(text.contains(Q(DekiyakuCaption(n))));
    // The points come from the rules in the Rule file, and a dekiyaku switched off says so.
    QVERIFY(text.contains(QStringLiteral("55点")));
    QVERIFY(text.contains(QStringLiteral("使わない")));
    QVERIFY(text.contains(QStringLiteral("人並み")) && text.contains(QStringLiteral("お子様")));
    QVERIFY(text.contains(QStringLiteral("ダブルクリック")));
    // The card pictures come from the card sheet.
    const QImage card =
        help->Text()->loadResource(QTextDocument::ImageResource, QUrl("fuda:0")).value<QImage>();
    QCOMPARE(card.size(), QSize(60, 80));
    QVERIFY(help->Text()->loadResource(QTextDocument::ImageResource, QUrl("fuda:48")).isNull());
    Shot(help, "help-start");

    // 札の一覧 opens the same window at the card chart.
    help->Text()->verticalScrollBar()->setValue(0);
    Trigger(form, "mnuFudaChart");
    QCOMPARE(form.Guide().HelpWindowShown(), help);
    QTRY_VERIFY(help->Text()->verticalScrollBar()->value() > 0);
    const QTextCursor top = help->Text()->cursorForPosition(QPoint(10, 10));
    QVERIFY2(top.block().text().contains(QStringLiteral("札の一覧")) ||
                 top.block().previous().text().contains(QStringLiteral("札の一覧")),
             qPrintable(top.block().text()));
    Shot(help, "help-chart");
  }

  // 遊び方 says what the game does: the dealer draw as it is drawn, the order of play, the keys,
  // the dekiyaku counted at the month's end, the table's places by their names, a contents list
  // whose links lead to the sections, and a month settled as the Part's worked example settles
  // it. At 150 % its text fits the window's width.
  void howToPlaySaysWhatTheGameDoes() {
    DataDir dir;
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    Trigger(form, "mnuHowToPlay");
    HelpWindow* help = form.Guide().HelpWindowShown();
    QVERIFY(help);
    const QString text = help->Text()->toPlainText();
    QVERIFY(!text.contains(QStringLiteral("いちばん小さい月の札")));
    QVERIFY(
        text.contains(QStringLiteral("４枚とも１月（松）の札で、松に鶴・松に赤短・松のカス２枚")));
    QVERIFY(
        text.contains(QStringLiteral("良い札の順は、松に鶴（光）、松に赤短（短冊）、松のカス")));
    QVERIFY(text.contains(QStringLiteral("あなた（人間）→弥次郎兵衛→喜多八")));
    QVERIFY(text.contains(QStringLiteral("出来役は月の終わりに数えます。")));
    QVERIFY(text.contains(QStringLiteral("こいこい")));
    for (const char* keys : {"矢印キー", "Enter か Space", "Tab", "Alt+G", "F10", "Ctrl+N",
                             "Ctrl+Q", "F1", "Ctrl+プラス", "Ctrl+マイナス"})
      QVERIFY2(text.contains(QString::fromUtf8(keys)), keys);
    QVERIFY(!text.contains(QStringLiteral("どちらの強さ")));
    QVERIFY(text.contains(QStringLiteral("どの強さでも")));
    QVERIFY(!text.contains(QStringLiteral("下の欄")));
    QVERIFY(text.contains(QStringLiteral("場と手札のあいだの行には、だれの番か")));
    // How to follow the play and look back on a game, with the verdict's marks.
    for (const char* words :
         {"直前の手を示す", "コンピュータの手を一手ずつ見る", "対局の一覧", "振り返り…",
          "8点以上なら疑問手", "20点以上なら悪手", "ここから打ち直す", "名人の手を示す"})
      QVERIFY2(text.contains(QString::fromUtf8(words)), words);

    // The contents: every entry leads to a section there is, and following one scrolls to it.
    const QString html = HelpHtml(DefaultRuleSet());
    static const QRegularExpression link(QStringLiteral("<a href=\"#([a-z]+)\">"));
    QStringList targets;
    for (auto m = link.globalMatch(html); m.hasNext();) targets << m.next().captured(1);
    QCOMPARE(targets, (QStringList{"turn", "keys", "fuda", "settle", "example", "yaku", "strength",
                                   "lookback"}));
    for (const QString& target : targets)
      QVERIFY2(html.contains(QStringLiteral("<a name=\"%1\">").arg(target)), qPrintable(target));
    help->Text()->verticalScrollBar()->setValue(0);
    emit help->Text()->anchorClicked(QUrl(QStringLiteral("#example")));
    QTRY_VERIFY(help->Text()->verticalScrollBar()->value() > 0);
    const QTextCursor top = help->Text()->cursorForPosition(QPoint(10, 10));
    QVERIFY2(top.block().text().contains(QStringLiteral("精算の例")) ||
                 top.block().previous().text().contains(QStringLiteral("精算の例")),
             qPrintable(top.block().text()));

    // The worked month: totals 120, 100 and 44; 赤短 and 花見 with the human, 猪鹿蝶 with
    // 弥次郎兵衛. Card points 32, 12, -44; payments 2 x 60 - 30 - 0 = 90, 2 x 30 - 0 - 60 = 0,
    // 2 x 0 - 60 - 30 = -90; month scores 122, 12, -134, which sum to 0.
    for (const char* shown :
         {"（合計 120点）", "（合計 100点）", "（合計 44点）", ">32</td>", ">12</td>", ">-44</td>",
          "赤短（40点）、花見（20点）", "猪鹿蝶（30点）", "2×60−30−0＝+90", "2×30−0−60＝0",
          "2×0−60−30＝-90", "<b>122</b>", "<b>12</b>", "<b>-134</b>", "122+12-134＝0",
          "120＋100＋44＝264点", "いちばん多い人間です"})
      QVERIFY2(html.contains(QString::fromUtf8(shown)), shown);
    Shot(help, "help-example");

    // At every size the text is as wide as the window lets it be: no scroll bar across.
    help->close();
    for (int percent : {100, 125, 150, 175}) {
      Find<QAction>(&form, qPrintable(QStringLiteral("mnuDisplayScale%1").arg(percent)))->trigger();
      QCOMPARE(form.DisplayScalePercent(), percent);
      delete form.Guide().HelpWindowShown();
      Trigger(form, "mnuHowToPlay");
      help = form.Guide().HelpWindowShown();
      QVERIFY(help);
      QVERIFY(QTest::qWaitForWindowExposed(help));
      QCoreApplication::processEvents();
      QVERIFY2(help->Text()->horizontalScrollBar()->maximum() == 0,
               qPrintable(QStringLiteral("%1 %: %2 pixels too wide")
                              .arg(percent)
                              .arg(help->Text()->horizontalScrollBar()->maximum())));
      if (percent == 150) Shot(help, "help-150");
      help->close();
    }
    Find<QAction>(&form, "mnuDisplayScale100")->trigger();
  }

  void theHintFramesWhatAHandCardWouldTake() {
    // A deal in which a hand card meets two field cards.
    DealtGame dealt = StartGameWithHandCard([](const PlayHint& h) { return h.Count == 2; }, 60);
    const int twoMatch = dealt.slot;
    QVERIFY(twoMatch != -1);
    MainWindow& form = dealt.program->Window();
    GameGuide& guide = form.Guide();
    const TableState& t = form.TheGame().Table();
    // A player of the mouse.
    QTest::mouseClick(form.Table()->Yamafuda(), Qt::LeftButton);
    QCOMPARE(guide.StatusLine()->text(),
             QStringLiteral("あなたの番です。手札をダブルクリックして出してください"));

    // Every hand card: the frames and the line the core's hint gives, gone with the pointer.
    for (int s = 0; s < kTefudaSlots; ++s) {
      const PlayHint hint = HintForTefuda(t, s);
      Hover(form, s, true);
      QCOMPARE(FramedSlots(guide),
               std::vector<int>(hint.Slots.begin(), hint.Slots.begin() + hint.Count));
      QCOMPARE(guide.StatusLine()->text().section(QLatin1Char('\n'), 1),
               QString::fromStdString(hint.Text));
      Hover(form, s, false);
      QVERIFY(FramedSlots(guide).empty());
      QVERIFY(!guide.StatusLine()->text().contains(QLatin1Char('\n')));
    }
    // The keyboard's focus on a hand card gives the same hint as the pointer.
    {
      QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
      QCoreApplication::sendEvent(form.Table()->MyTefudas(twoMatch), &in);
      QCOMPARE(FramedSlots(guide).size(), std::size_t{2});
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(form.Table()->MyTefudas(twoMatch), &out);
      QVERIFY(FramedSlots(guide).empty());
    }
    Hover(form, twoMatch, true);
    QCOMPARE(FramedSlots(guide).size(), std::size_t{2});
    for (int s : FramedSlots(guide)) {
      // A ring just outside the 60 x 80 card, clear of the players' frames inside its edge.
      auto* frame = form.findChild<QWidget*>(QStringLiteral("HintFrame%1").arg(s));
      QVERIFY(frame);
      QCOMPARE(frame->geometry(),
               QRect(form.Table()->Bafuda(s)->pos() - QPoint(4, 4), QSize(68, 88)));
      QVERIFY(!frame->mask().contains(QPoint(34, 44)));
      QVERIFY(frame->mask().contains(QPoint(1, 1)));
    }
    // The frame lies outside the card, in a colour none of the players uses.
    Shot(&form, "hint-two-matches");
    Hover(form, twoMatch, false);

    // Switched off, nothing is framed and the setting is kept in the game's own file.
    Trigger(form, "mnuPlayHints");
    Hover(form, twoMatch, true);
    QVERIFY(FramedSlots(guide).empty());
    QCOMPARE(QSettings("yamagara", "yamagara").value("help/playHints").toBool(), false);
    Hover(form, twoMatch, false);
    Trigger(form, "mnuPlayHints");
    QCOMPARE(QSettings("yamagara", "yamagara").value("help/playHints").toBool(), true);

    // Played with the mouse (its press comes before the double click): the frames go, and
    // the line asks for the choice.
    QTest::mouseClick(form.Table()->Yamafuda(), Qt::LeftButton);
    Hover(form, twoMatch, true);
    const std::vector<int> pair = FramedSlots(guide);
    QCOMPARE(pair.size(), std::size_t{2});
    QString asked;
    dealt.player->beforeMove = [&] {
      if (t.GameState == kStateChooseBafuda && asked.isEmpty()) {
        asked = guide.StatusLine()->text();
        if (!FramedSlots(guide).empty()) asked = QStringLiteral("frames left");
      }
      return true;
    };
    QTimer::singleShot(0, [&] { dealt.player->SetPlaying(true); });
    QTest::mouseDClick(form.Table()->MyTefudas(twoMatch), Qt::LeftButton);
    QTRY_VERIFY(!asked.isEmpty());
    // The line names the two cards the frames hold, so that a blind choice gives nothing away.
    QCOMPARE(asked, QStringLiteral(
                        "取る札を選んでください：%1か%2か（枠で囲んだ場札のどちらかをクリック）")
                        .arg(QString::fromUtf8(FudaName(t.BafudaCards[pair[0]]).data(),
                                               FudaName(t.BafudaCards[pair[0]]).size()),
                             QString::fromUtf8(FudaName(t.BafudaCards[pair[1]]).data(),
                                               FudaName(t.BafudaCards[pair[1]]).size())));
    // The player goes on clicking round the field until the choice is made.
    QTRY_COMPARE(t.GameState, std::int16_t{kStateHumanToPlay});
    dealt.player->SetPlaying(false);
  }

  // The hint describes only the hand card under the pointer, or the one the keyboard's focus
  // is on once the keys are in use; nothing otherwise: not the focus a player using the mouse
  // never sees, at the first turn of a month or after a play, and not a slot the play emptied.
  void theHintIsOnlyForTheCardPointedAt() {
    DataDir dir;
    QVERIFY(WriteRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1,
                        EncodeProgressRecord(LastTurnWonBy(kHuman, 3))));
    auto program = StartIn(dir, 5);
    QVERIFY(program);
    MainWindow& form = program->Window();
    GameGuide& guide = form.Guide();
    const TableState& t = form.TheGame().Table();
    auto hint = [&guide] {
      const QString text = guide.StatusLine()->text();
      return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1) : QString();
    };
    auto nothingShown = [&] { return hint().isEmpty() && FramedSlots(guide).empty(); };
    // The pointer on the menu bar; a card it comes to hears it come and go.
    auto pointAtBar = [&form] {
      QCursor::setPos(form.menuBar()->mapToGlobal(form.menuBar()->rect().center()));
    };
    auto pointAt = [&form](int slot) {
      QWidget* card = form.Table()->MyTefudas(slot);
      QCursor::setPos(card->mapToGlobal(card->rect().center()));
      Hover(form, slot, true);
    };

    form.ResumeGameCommand();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A player of the mouse: a click, and the keyboard's focus is not shown.
    QTest::mouseClick(form.Table()->Yamafuda(), Qt::LeftButton);
    QVERIFY(!PictureBox::KeyboardInUse());
    pointAt(0);
    QCOMPARE(hint(), QString::fromStdString(HintForTefuda(t, 0).Text));
    pointAtBar();
    Hover(form, 0, false);
    QVERIFY2(nothingShown(), qPrintable(hint()));

    // The month's last card played; the next month's first turn comes with the pointer on the
    // menu bar and the window active again, as a window manager makes it.
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    driver.AddFirst([&](QWidget* w) {
      if (w->objectName() != QLatin1String("MonthResult")) return false;
      Find<QPushButton>(w, "Command1")->click();
      QTimer::singleShot(0, &form, [&form] { QApplication::setActiveWindow(&form); });
      return true;
    });
    QTest::mouseDClick(form.Table()->MyTefudas(0), Qt::LeftButton);
    QTRY_VERIFY(t.TukiNo == 4 && t.GameState == kStateHumanToPlay &&
                !QApplication::activeModalWidget());
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY2(nothingShown(), qPrintable(hint()));
    // The hand takes the focus as the table hands the input back; unseen, it describes nothing.
    form.Table()->FocusHand();
    guide.Hints().Refresh();
    QVERIFY2(nothingShown(), qPrintable(hint()));

    // A card played with the pointer on it: left on its empty slot, the pointer describes
    // nothing, and neither does the focus the play moved to a neighbour.
    int slot = -1;
    for (int s = 0; s < kTefudaSlots && slot == -1; ++s)
      if (HintForTefuda(t, s).Count == 1) slot = s;
    QVERIFY(slot != -1);
    pointAt(slot);
    QCOMPARE(hint(), QString::fromStdString(HintForTefuda(t, slot).Text));
    QTest::mouseDClick(form.Table()->MyTefudas(slot), Qt::LeftButton);
    QTRY_VERIFY(t.GameState == kStateHumanToPlay);
    QCOMPARE(t.Players[kHuman].Tefuda[slot], kNoFuda);
    QVERIFY2(nothingShown(), qPrintable(hint()));
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Table()->FocusHand();
    guide.Hints().Refresh();
    QVERIFY2(nothingShown(), qPrintable(hint()));
    Hover(form, slot, false);
    QVERIFY2(nothingShown(), qPrintable(hint()));

    // The keys: an arrow shows the focus, whose card is described wherever the pointer is.
    pointAtBar();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Table()->FocusHand();
    QWidget* focus = form.focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Right);
    QVERIFY(PictureBox::KeyboardInUse());
    int focused = -1;
    for (int s = 0; s < kTefudaSlots; ++s)
      if (form.Table()->MyTefudas(s)->hasFocus()) focused = s;
    QVERIFY(focused != -1);
    QCOMPARE(hint(), QString::fromStdString(HintForTefuda(t, focused).Text));
    // The turn line says which keys to press.
    auto turnLine = [&guide] {
      return guide.StatusLine()->text().section(QLatin1Char('\n'), 0, 0);
    };
    QCOMPARE(turnLine(),
             QStringLiteral("あなたの番です。矢印キーで手札を選び、Enter で出してください"));
    // Back to the mouse: a click, and only the card pointed at is described, and the line
    // asks for a double click again.
    QTest::mouseClick(form.Table()->Yamafuda(), Qt::LeftButton);
    QVERIFY2(nothingShown(), qPrintable(hint()));
    QCOMPARE(turnLine(), QStringLiteral("あなたの番です。手札をダブルクリックして出してください"));
  }

  // Whole games take the most time: ctest runs them as a slow test of their own, apart from
  // the quick rows.
  void aWholeGameIsFollowedAndKept_data() {
    if (!qEnvironmentVariableIsEmpty("YAMAGARA_SKIP_WHOLE_GAMES"))
      QSKIP("the whole games run as gui_guide_test_whole_games");
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<bool>("readOnlyGames");
    QTest::addColumn<int>("speedHundredths");
    QTest::newRow("straight through") << false << false << 0;
    // Every step then waits for its timer: the log and the file must come out the same.
    QTest::newRow("straight through, paced") << false << false << 1;
    QTest::newRow("saved and resumed") << true << false << 0;
    QTest::newRow("games folder read-only") << false << true << 0;
  }
  void aWholeGameIsFollowedAndKept() {
    QFETCH(bool, resumed);
    QFETCH(bool, readOnlyGames);
    QFETCH(int, speedHundredths);
    DataDir dir(true, speedHundredths);
    if (readOnlyGames) {
      fs::create_directory(GamesFolder(dir.Path()));
      fs::permissions(GamesFolder(dir.Path()), fs::perms::owner_read | fs::perms::owner_exec);
    }
    auto program = StartIn(dir, 5);
    auto player = std::make_unique<AutoPlayer>(program->Window());
    bool left = false;
    if (resumed) {
      player->Driver().AddFirst([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        return box && box->text().startsWith(QStringLiteral("現在ゲームが進行中です。\nはい")) &&
               ClickButton(box, QStringLiteral("はい"));
      });
      player->beforeMove = [&] {
        const TableState& t = program->Window().TheGame().Table();
        if (t.TukiNo == 4 && t.GameState == kStateHumanToPlay && !left) {
          left = true;
          player->SetPlaying(false);
          QTimer::singleShot(0, [&] { program->Window().ExitCommand(); });
          return false;
        }
        return true;
      };
    }
    NewGameThroughTheDraw(program->Window());
    if (resumed) {
      QTRY_VERIFY_WITH_TIMEOUT(left && !program->Window().isVisible(), 60000);
      QVERIFY(fs::exists(SavedGameLogPath(dir.Path())));
      player.reset();
      program.reset();
      program = StartIn(dir, 6);
      player = std::make_unique<AutoPlayer>(program->Window());
      program->Window().ResumeGameCommand();
    }
    MainWindow& form = program->Window();
    GameGuide& guide = form.Guide();
    Trigger(form, "mnuPlayLog");
    Trigger(form, "mnuYakuProgress");
    bool shotMidMonth = false;
    player->beforeMove = [&] {
      const TableState& t = form.TheGame().Table();
      int held = 0;
      for (FudaNo f : t.Players[0].Tefuda) held += f != kNoFuda;
      if (!shotMidMonth && t.GameState == kStateHumanToPlay && held == 3) {
        shotMidMonth = true;
        Shot(guide.YakuProgressWindowShown(), "yaku-progress");
      }
      return true;
    };
    int monthsSeen = 0;
    player->Driver().AddFirst([&](QWidget* w) {
      if (w->objectName() != QLatin1String("MonthResult")) return false;
      if (++monthsSeen == 1) Shot(guide.PlayLogWindowShown(), "play-log");
      return false;
    });
    QTRY_VERIFY_WITH_TIMEOUT(form.TheGame().Table().GameState == kStateNoGame &&
                                 !QApplication::activeModalWidget() && monthsSeen > 0,
                             120000);
    std::vector<SeenMessage> errors;
    for (const SeenMessage& m : player->Driver().Messages())
      if (m.title == QStringLiteral("エラー")) errors.push_back(m);
    player.reset();

    RecordFileRecords records{};
    QVERIFY(ReadRecords(dir.Path(), records));
    const std::vector<fs::path> files = GameFiles(dir);
    if (readOnlyGames) {
      // Told, and nothing else lost: the records hold the game.
      QCOMPARE(errors.size(), std::size_t{1});
      QVERIFY(errors[0].text.startsWith(
          QStringLiteral("このゲームの対局の記録をファイルに残せませんでした。")));
      QVERIFY(files.empty());
      QCOMPARE(dir.Read("Record").size(), 246);
      fs::permissions(GamesFolder(dir.Path()), fs::perms::owner_all);
      return;
    }
    QVERIFY(errors.empty());
    QCOMPARE(files.size(), std::size_t{1});
    {
      // The game's rules, replayed over the file, agree with every line of it.
      std::ifstream in(files[0], std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      GameLogSummary summary;
      std::string why;
      QVERIFY2(CheckGameLog(text, summary, why), why.c_str());
      QCOMPARE(summary.Games, 1);
      for (int p = 0; p < kPlayerCount; ++p)
        QCOMPARE(int{summary.LastTotals[p]}, int{records[p].TotalScore});
    }
    if (!resumed && !qEnvironmentVariableIsEmpty("YAMAGARA_SHOTS"))
      fs::copy_file(files[0], fs::path(qgetenv("YAMAGARA_SHOTS").toStdString()) / "game.jsonl",
                    fs::copy_options::overwrite_existing);
    const std::vector<std::string> lines = LinesOf(files[0]);
    QVERIFY(!lines.empty());
    QVERIFY(
        lines.front().starts_with("{\"ev\":\"game\",\"game\":1,\"seat0\":\"human\",\"rules\":{"));
    int deals = 0, settles = 0, halfTurns = 0;
    for (const std::string& l : lines) {
      deals += l.starts_with("{\"ev\":\"deal\",");
      settles += l.starts_with("{\"ev\":\"settle\",");
      halfTurns += l.starts_with("{\"ev\":\"play\",") || l.starts_with("{\"ev\":\"draw\",");
    }
    // The whole game, also when it was resumed half way.
    QCOMPARE(deals, 12);
    QCOMPARE(settles, 12);
    QCOMPARE(halfTurns, 12 * 42);
    const QRegularExpressionMatch end =
        QRegularExpression(
            QStringLiteral("^\\{\"ev\":\"end\",\"total\":\\[(-?\\d+),(-?\\d+),(-?\\d+)\\]"))
            .match(QString::fromStdString(lines.back()));
    QVERIFY2(end.hasMatch(), lines.back().c_str());
    for (int p = 0; p < kPlayerCount; ++p)
      QCOMPARE(end.captured(p + 1).toInt(), int{records[p].TotalScore});
    QVERIFY(!fs::exists(SavedGameLogPath(dir.Path())));

    // The play log window kept the game's lines, newest last, and the chart its months.
    PlayLogWindow* log = guide.PlayLogWindowShown();
    QVERIFY(log);
    QCOMPARE(std::size_t(log->Lines()->count()), guide.Log().Lines().size());
    QVERIFY(guide.Log().Lines().back().starts_with("１２月の結果"));
    QCOMPARE(guide.Log().TotalsByMonth().size(), std::size_t(resumed ? 10 : 13));
    for (int p = 0; p < kPlayerCount; ++p)
      QCOMPARE(int{guide.Log().TotalsByMonth().back()[p]}, int{records[p].TotalScore});
  }
};

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
