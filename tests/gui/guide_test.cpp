// What helps a player beside the table, through the windows: 遊び方 and 札の一覧 with the rules'
// points, the hint over a hand card, the turn line, 役の進み and 対局の記録 following a whole
// game, and every finished game kept in games/ (also across a save and a resume, and with a
// folder that cannot be written). With YAMAGARA_SHOTS set to a folder, the windows are saved
// there as pictures for the player's guide.
#include <QAction>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "flow/game_log_check.h"
#include "flow/game_record.h"
#include "flow/play_hint.h"
#include "model/card_names.h"
#include "model/record_file.h"
#include "model/rules.h"
#include "scoring/dekiyaku.h"
#include "scoring/records.h"
#include "support/gui_support.h"
#include "windows/form1.h"
#include "windows/fuda_text_browser.h"
#include "windows/game_guide.h"
#include "windows/help_window.h"
#include "windows/play_hint_frames.h"
#include "windows/play_log_window.h"
#include "windows/startup.h"
#include "windows/table_widget.h"
#include "windows/window_support.h"
#include "windows/yaku_progress_window.h"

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

void Trigger(Form1& form, const char* action) {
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

void Hover(Form1& form, int slot, bool enter) {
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
    Form1& form = program->Window();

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

  void theHintFramesWhatAHandCardWouldTake() {
    // A deal in which a hand card meets two field cards.
    DealtGame dealt = StartGameWithHandCard([](const PlayHint& h) { return h.Count == 2; }, 60);
    const int twoMatch = dealt.slot;
    QVERIFY(twoMatch != -1);
    Form1& form = dealt.program->Window();
    GameGuide& guide = form.Guide();
    const TableState& t = form.TheGame().Table();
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

    // Played: the frames go, and the line asks for the choice.
    Hover(form, twoMatch, true);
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
    QCOMPARE(asked, QStringLiteral("取る札を選んでください（枠で囲んだ場札のどちらかをクリック）"));
    // The player goes on clicking round the field until the choice is made.
    QTRY_COMPARE(t.GameState, std::int16_t{kStateHumanToPlay});
    dealt.player->SetPlaying(false);
  }

  void aWholeGameIsFollowedAndKept_data() {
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
    Form1& form = program->Window();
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
