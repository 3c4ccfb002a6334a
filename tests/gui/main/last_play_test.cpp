// The last play marked and worded, through the windows: the line's words for every kind of half
// turn against the kept game's log of the same seeded game, as a screen reader hears them; the
// marks of each player's last half turn, placed where its cards lie and gone at that player's
// next one; 直前の手を示す off leaving the table as it was; and step by step, the game waiting
// after each computer half turn until a click on the table, Space or Enter.
#include <QAccessible>
#include <QMenuBar>
#include <QSettings>
#include <QToolTip>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "files/progress_file.h"
#include "files/record_file.h"
#include "model/card_names.h"
#include "scoring/card_points.h"
#include "support/gui_support.h"
#include "windows/main/game_guide.h"
#include "windows/main/last_play_marks.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// What a screen reader is told of the line: each new name as it comes, with the field as it
// lay then.
struct Heard {
  QString name;
  std::array<FudaNo, kBafudaSlots> field;
};
// Listens to the line of `form`'s table: each text it takes, as a screen reader is given it.
void Listen(MainWindow& form, std::vector<Heard>& heard) {
  LastPlayMarks& marks = form.Guide().LastPlay();
  QObject::connect(&marks, &LastPlayMarks::LineChanged, &form, [&form, &heard, &marks] {
    // The name as the accessibility layer hands it to a screen reader.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(marks.Line());
    const QString name = line ? line->text(QAccessible::Name) : QString();
    if (name.isEmpty()) return;
    const QString first = name.section(QLatin1Char('\n'), 0, 0);
    // The same play told again with the word to go on is not a new play.
    if (!heard.empty() && heard.back().name == first) return;
    heard.push_back({first, form.TheGame().Table().BafudaCards});
  });
}

// Both options as a test wants them, whatever an earlier test left in the settings.
void SetOptions(MainWindow& form, bool shown, bool stepByStep);

// The numbers of a log line's field, e.g. "card" in {"ev":"play",...,"card":27,...}.
int Number(const std::string& line, const std::string& key) {
  const std::size_t at = line.find("\"" + key + "\":");
  return at == std::string::npos ? -100 : std::stoi(line.substr(at + key.size() + 3));
}
std::vector<int> Numbers(const std::string& line, const std::string& key) {
  std::vector<int> out;
  std::size_t at = line.find("\"" + key + "\":[");
  if (at == std::string::npos) return out;
  at += key.size() + 4;
  while (line[at] != ']') {
    std::size_t used = 0;
    out.push_back(std::stoi(line.substr(at), &used));
    at += used;
    if (line[at] == ',') ++at;
  }
  return out;
}

std::vector<std::string> HalfTurnLines(const fs::path& folder) {
  std::vector<std::string> lines;
  for (const auto& e : fs::directory_iterator(folder / "games")) {
    std::ifstream in(e.path());
    for (std::string l; std::getline(in, l);)
      if (l.starts_with("{\"ev\":\"play\"") || l.starts_with("{\"ev\":\"draw\""))
        lines.push_back(l);
  }
  return lines;
}

enum class Kind { NoMatch, One, TwoChosen, Three, FullField };

// The words a half turn of the log is told in, and which kind of half turn it was.
QString WordsOf(const std::string& line, const std::array<FudaNo, kBafudaSlots>& fieldAfter,
                Kind& kind) {
  const int player = Number(line, "player");
  const auto card = static_cast<FudaNo>(Number(line, "card"));
  const std::vector<int> took = Numbers(line, "took");
  QString s = Q(PlayerNameOf(player)) + QStringLiteral("：");
  s += line.starts_with("{\"ev\":\"play\"")
           ? Q(FudaName(card)) + QStringLiteral("を出して、")
           : QStringLiteral("山札から") + Q(FudaName(card)) + QStringLiteral("を引いて、");
  if (took.empty()) {
    kind = Number(line, "to") == -1 ? Kind::FullField : Kind::NoMatch;
    return s + (kind == Kind::FullField ? QStringLiteral("場に空きがないので取り札にしました")
                                        : QStringLiteral("場に置きました"));
  }
  QStringList names;
  for (int f : took) names << Q(FudaName(static_cast<FudaNo>(f)));
  // One card taken while another of its month stays on the field: it was chosen of two.
  bool other = false;
  for (FudaNo f : fieldAfter) other = other || (f != kNoFuda && TukiOf(f) == TukiOf(card));
  kind = took.size() == 3 ? Kind::Three : other ? Kind::TwoChosen : Kind::One;
  return s + names.join(QStringLiteral("と")) + QStringLiteral("を取りました");
}

// The card a half turn's words name first: the one played or drawn.
FudaNo PlayedCard(const QString& words) {
  for (FudaNo f = 0; f < kFudaCount; ++f) {
    const QString name = Q(FudaName(f));
    if (words.contains(QStringLiteral("：") + name + QStringLiteral("を出して")) ||
        words.contains(QStringLiteral("山札から") + name + QStringLiteral("を引いて")))
      return f;
  }
  return kNoFuda;
}

int MoverOf(const QString& words) {
  for (int p = 0; p < kPlayerCount; ++p)
    if (words.startsWith(Q(PlayerNameOf(p)) + QStringLiteral("："))) return p;
  return -1;
}

int HandCount(const TableState& t, int player) {
  return static_cast<int>(std::count_if(t.Players[player].Tefuda.begin(),
                                        t.Players[player].Tefuda.end(),
                                        [](FudaNo f) { return f != kNoFuda; }));
}

QRect CardRect(const TableWidget& table, int slot) {
  const QWidget* p = table.Bafuda(slot);
  const int w = p->width() * 60 / 70;
  return {p->x(), p->y(), w, w * 80 / 60};
}

void SetStepByStep(MainWindow& form, bool on) {
  auto* item = form.findChild<QAction*>(QStringLiteral("mnuStepByStep"));
  QVERIFY(item);
  if (item->isChecked() != on) item->trigger();
}

void SetShown(MainWindow& form, bool on) {
  auto* item = form.findChild<QAction*>(QStringLiteral("mnuLastPlay"));
  QVERIFY(item);
  if (item->isChecked() != on) item->trigger();
}

void SetOptions(MainWindow& form, bool shown, bool stepByStep) {
  SetShown(form, shown);
  SetStepByStep(form, stepByStep);
}

}  // namespace

class LastPlayTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // Whole seeded games by the mouse: every half turn is told in the line as the kept game's log
  // records it, until each kind of half turn has been heard.
  void everyHalfTurnIsToldAsTheGameLogHasIt() {
    std::map<Kind, int> kinds;
    for (std::uint64_t seed = 1; seed <= 6 && kinds.size() < 4; ++seed) {
      DataDir dir;
      std::unique_ptr<GameProgram> program = StartIn(dir, seed);
      QVERIFY(program);
      MainWindow& form = program->Window();
      SetOptions(form, true, false);
      std::vector<Heard> told;
      Listen(form, told);
      AutoPlayer player(form);
      QVERIFY(NewGameThroughTheDraw(form));
      QVERIFY(RunUntil([&] { return form.TheGame().Table().GameState == kStateNoGame; }, 60000));
      player.SetPlaying(false);
      const std::vector<std::string> lines = HalfTurnLines(dir.Path());
      QCOMPARE(told.size(), lines.size());
      QCOMPARE(lines.size(), std::size_t{12 * 42});
      for (std::size_t i = 0; i < lines.size(); ++i) {
        Kind kind{};
        const QString expected = WordsOf(lines[i], told[i].field, kind);
        QCOMPARE(told[i].name, expected);
        ++kinds[kind];
      }
    }
    QVERIFY(kinds[Kind::NoMatch] > 0);
    QVERIFY(kinds[Kind::One] > 0);
    QVERIFY(kinds[Kind::TwoChosen] > 0);
    QVERIFY(kinds[Kind::Three] > 0);
  }

  // A whole seeded game by the mouse, step by step: at every computer half turn the game waits
  // for a click on the table; there the mover's marks stand where its cards now lie (round the
  // card it put on the field, or inside its captured panel), its half turn before is no longer
  // marked, nobody else gains a mark, and a new month starts unmarked.
  void aWholeGameStepByStepByTheMouseMarksEachHalfTurn() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 3);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const TableWidget& table = *form.Table();
    LastPlayMarks& marks = form.Guide().LastPlay();
    SetOptions(form, true, true);
    AutoPlayer player(form);
    std::array<QRegion, kPlayerCount> before{};
    std::array<bool, kPlayerCount> movedThisMonth{};
    int month = 0;
    int humanHand = -1;
    int stops = 0;
    QStringList faults;
    auto fault = [&faults](const QString& what) {
      if (!faults.contains(what)) faults << what;
    };
    player.beforeMove = [&] {
      const TableState& t = form.TheGame().Table();
      if (!marks.StepWaiting()) return true;
      ++stops;
      if (t.TukiNo != month) {
        month = t.TukiNo;
        movedThisMonth = {};
        before = {};
        humanHand = HandCount(t, kHuman);
        movedThisMonth[kHuman] = humanHand < kTefudaSlots;
      }
      if (HandCount(t, kHuman) != humanHand) movedThisMonth[kHuman] = true;
      humanHand = HandCount(t, kHuman);
      const QString words = marks.Line()->text().section(QLatin1Char('\n'), 0, 0);
      const int p = MoverOf(words);
      if (p < 1 || words != marks.WordsOf(p)) fault(QStringLiteral("the line: ") + words);
      if (!marks.Line()->text().endsWith(
              QStringLiteral("クリックするか、Space か Enter で次へ進みます")))
        fault(QStringLiteral("no word of the wait"));
      if (form.menuBar()->isEnabled() || form.GameMenu()->isEnabled())
        fault(QStringLiteral("the menus take input while the game waits"));
      if (p >= 1) {
        movedThisMonth[p] = true;
        const QRegion now = marks.MarksOf(p);
        const FudaNo card = PlayedCard(words);
        if (now.isEmpty()) fault(QStringLiteral("no marks for ") + words);
        if (words.endsWith(QStringLiteral("場に置きました"))) {
          // The two cards of a month that share a name are told apart by the outline itself.
          bool ringed = false;
          for (int s = 0; s < kBafudaSlots; ++s) {
            if (t.BafudaCards[s] == kNoFuda || FudaName(t.BafudaCards[s]) != FudaName(card))
              continue;
            const QRect c = CardRect(table, s);
            ringed = ringed || (now.intersects(c.adjusted(-6, -6, 6, 6)) && !now.intersects(c) &&
                                now.boundingRect().contains(c));
          }
          if (!ringed)
            fault(QStringLiteral("no outline round the card put on the field: ") + words);
        } else if (!table.ToriFudas(p)->geometry().contains(now.boundingRect())) {
          fault(QStringLiteral("marks outside the captured panel: ") + words);
        }
        // What its half turn before marked is gone, unless it is this one's too.
        if (!before[p].isEmpty() && (before[p] & now) == before[p] && before[p] != now)
          fault(QStringLiteral("the half turn before is still marked: ") + words);
        before[p] = now;
      }
      for (int q = 0; q < kPlayerCount; ++q) {
        if (q == p) continue;
        if (!movedThisMonth[q] && !marks.MarksOf(q).isEmpty())
          fault(QStringLiteral("marks before a first half turn of the month"));
        // Nobody else's marks grow; a field card another player took loses its outline.
        if (!marks.MarksOf(q).subtracted(before[q]).isEmpty() && !before[q].isEmpty())
          fault(QStringLiteral("another player's marks changed"));
        if (!before[q].isEmpty()) before[q] = marks.MarksOf(q);
      }
      QTest::mouseClick(form.Table()->Bafuda(stops % kBafudaSlots), Qt::LeftButton);
      return false;
    };
    QVERIFY(NewGameThroughTheDraw(form));
    QVERIFY(RunUntil([&] { return form.TheGame().Table().GameState == kStateNoGame; }, 90000));
    player.SetPlaying(false);
    QCOMPARE(faults.join(QLatin1Char('|')), QString());
    // Every computer half turn of the twelve months waited once: 28 of the 42 in each month.
    QCOMPARE(stops, 12 * 28);
  }

  // The game waits after a computer half turn until the table is clicked or Space or Enter is
  // pressed; a double-click on a hand card, a right click or another key does not go on.
  void stepByStepGoesOnByAClickSpaceOrEnter_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("a click on the field") << QStringLiteral("click");
    QTest::newRow("a click on the stock") << QStringLiteral("stock");
    QTest::newRow("Space") << QStringLiteral("Space");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("Enter of the keypad") << QStringLiteral("Enter");
  }
  void stepByStepGoesOnByAClickSpaceOrEnter() {
    QFETCH(QString, way);
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 5);
    QVERIFY(program);
    MainWindow& form = program->Window();
    LastPlayMarks& marks = form.Guide().LastPlay();
    SetOptions(form, true, true);
    AutoPlayer player(form);
    player.SetPlaying(false);
    QVERIFY(NewGameThroughTheDraw(form));
    const Game& game = form.TheGame();
    // A computer dealer's opening turns wait too; each is let go by the way under test.
    auto go = [&] {
      QWidget* table = form.Table();
      if (way == QLatin1String("click"))
        QTest::mouseClick(form.Table()->Bafuda(3), Qt::LeftButton);
      else if (way == QLatin1String("stock"))
        QTest::mouseClick(form.Table()->Yamafuda(), Qt::LeftButton);
      else {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : table;
        if (way == QLatin1String("Space")) QTest::keyClick(target, Qt::Key_Space);
        if (way == QLatin1String("Return")) QTest::keyClick(target, Qt::Key_Return);
        if (way == QLatin1String("Enter"))
          QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
      }
    };
    int words = 0;
    for (int guard = 0; guard < 10 && game.Table().GameState != kStateHumanToPlay; ++guard) {
      QTRY_VERIFY(marks.StepWaiting() || game.Table().GameState == kStateHumanToPlay);
      if (marks.StepWaiting()) go();
    }
    QCOMPARE(game.Table().GameState, std::int16_t{kStateHumanToPlay});
    int slot = 0;
    while (game.Table().Players[kHuman].Tefuda[slot] == kNoFuda) ++slot;
    QTest::mouseDClick(form.Table()->MyTefudas(slot), Qt::LeftButton);
    // 弥次郎兵衛's hand card, its draw, then 喜多八's.
    for (int half = 0; half < 4; ++half) {
      QVERIFY(marks.StepWaiting());
      QCOMPARE(game.Pending(), Awaiting::StepGo);
      QCOMPARE(MoverOf(marks.Line()->text()), half < 2 ? 1 : 2);
      QVERIFY(marks.Line()->isVisible());
      QVERIFY(marks.Line()->accessibleName().endsWith(
          QStringLiteral("クリックするか、Space か Enter で次へ進みます")));
      const TableState held = game.Table();
      QTest::mouseClick(form.Table()->Bafuda(0), Qt::RightButton);
      QTest::mouseClick(form.menuBar(), Qt::LeftButton);
      QTest::keyClick(form.Table(), Qt::Key_A);
      QTest::keyClick(form.Table(), Qt::Key_Space, Qt::ControlModifier);
      QCOMPARE(game.Pending(), Awaiting::StepGo);
      QVERIFY(game.Table() == held);
      go();
      ++words;
      QVERIFY(!(game.Table() == held));
    }
    QCOMPARE(words, 4);
    QCOMPARE(game.Table().GameState, std::int16_t{kStateHumanToPlay});
    QVERIFY(!marks.StepWaiting());
    // Without the wait the line keeps only the last play's words.
    QCOMPARE(marks.Line()->text(), marks.WordsOf(2));
    QVERIFY(form.InputEnabled());
  }

  // With 直前の手を示す off nothing of it is on the table: no marks, no line, no notes; the
  // computers' turns run through as before unless step by step is on, which still says so.
  void offTheTableIsAsItWas() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir, 5);
    QVERIFY(program);
    MainWindow& form = program->Window();
    LastPlayMarks& marks = form.Guide().LastPlay();
    SetOptions(form, true, false);
    AutoPlayer player(form);
    player.SetPlaying(false);
    QVERIFY(NewGameThroughTheDraw(form));
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    QTest::mouseDClick(form.Table()->MyTefudas(0), Qt::LeftButton);
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    auto* layer = form.Table()->findChild<QWidget*>(QStringLiteral("LastPlayMarks"));
    QVERIFY(layer);
    QVERIFY(layer->isVisible());
    QVERIFY(marks.Line()->isVisible());
    QVERIFY(!marks.MarksOf(1).isEmpty() && !marks.MarksOf(2).isEmpty());

    SetShown(form, false);
    QVERIFY(!layer->isVisible());
    QVERIFY(!marks.Line()->isVisible());
    for (int p = 0; p < kPlayerCount; ++p) {
      QVERIFY(marks.MarksOf(p).isEmpty());
      QVERIFY(!form.Table()->ToriFudas(p)->accessibleDescription().contains(
          QStringLiteral("直前の手")));
    }
    for (int s = 0; s < kBafudaSlots; ++s) {
      QVERIFY(form.Table()->Bafuda(s)->toolTip().isEmpty());
      QVERIFY(
          !form.Table()->Bafuda(s)->accessibleDescription().contains(QStringLiteral("直前の手")));
    }
    QVERIFY(!QSettings(QStringLiteral("yamagara"), QStringLiteral("yamagara"))
                 .value(QStringLiteral("help/lastPlay"), true)
                 .toBool());
    // Step by step with the marks off: the wait still says what was played and how to go on.
    SetStepByStep(form, true);
    QVERIFY(QSettings(QStringLiteral("yamagara"), QStringLiteral("yamagara"))
                .value(QStringLiteral("play/stepByStep"), false)
                .toBool());
    QTest::mouseDClick(form.Table()->MyTefudas(1), Qt::LeftButton);
    QVERIFY(marks.StepWaiting());
    QVERIFY(marks.Line()->isVisible());
    QCOMPARE(MoverOf(marks.Line()->text()), 1);
    QVERIFY(!layer->isVisible());
    SetStepByStep(form, false);  // a wait under way goes on
    QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    QVERIFY(!marks.Line()->isVisible());

    // On again, the marks of the last half turns are back where their cards lie, and a marked
    // field card says what put it there.
    SetShown(form, true);
    QVERIFY(layer->isVisible());
    const TableState& t = form.TheGame().Table();
    bool noted = false;
    for (int s = 0; s < kBafudaSlots; ++s) {
      const QString tip = form.Table()->Bafuda(s)->toolTip();
      if (tip.isEmpty()) continue;
      noted = true;
      QVERIFY(tip.contains(Q(FudaName(t.BafudaCards[s]))));
      QVERIFY(form.Table()->Bafuda(s)->accessibleDescription().contains(
          QStringLiteral("、直前の手：") + tip));
    }
    QVERIFY(noted || marks.WordsOf(1).endsWith(QStringLiteral("取りました")));
  }

  // The card that finds all twelve field slots taken stays with its player, and the line says
  // so as the play log does; it is marked among the player's captured cards.
  void aCardThatFindsTheFieldFullIsToldAndMarkedInThePile() {
    ProgressFileRecord r = LastTurnWonBy(1, 3);
    // Two of each of the first six months fill the field; the human's 24 (month 7) and the
    // stock's 47 find no slot.
    const std::array<FudaNo, kBafudaSlots> field{0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21};
    r.BafudaCards = field;
    r.Players[kHuman].Tefuda[0] = 24;
    std::vector<FudaNo> taken;
    for (FudaNo f = 0; f < 47; ++f)
      if (f != 24 && std::find(field.begin(), field.end(), f) == field.end()) taken.push_back(f);
    CaptureInto(r.Players[1], taken);
    DataDir dir;
    QVERIFY(WriteRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1,
                        EncodeProgressRecord(r)));
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    form.ResumeGameCommand();
    QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    SetOptions(form, true, false);
    std::vector<Heard> told;
    Listen(form, told);
    LastPlayMarks& marks = form.Guide().LastPlay();
    // The month's end is looked at with its result window up, and then answered.
    ModalDriver driver;
    bool seen = false;
    QRegion humanMarks;
    QString panelDescription;
    QStringList tips;
    driver.Add([&](QWidget* w) {
      if (w->objectName() != QLatin1String("MonthResult")) return false;
      seen = true;
      humanMarks = marks.MarksOf(kHuman);
      panelDescription = form.Table()->ToriFudas(0)->accessibleDescription();
      // Resting the pointer on the panel says nothing, on the marked card the play.
      PictureBox* panel = form.Table()->ToriFudas(0);
      for (const QPoint& at :
           {QPoint(panel->x() + 2, panel->y() + 2), humanMarks.boundingRect().center()}) {
        const QPoint local = panel->mapFrom(form.Table(), at);
        QHelpEvent help(QEvent::ToolTip, local, panel->mapToGlobal(local));
        QCoreApplication::sendEvent(panel, &help);
        tips << (QToolTip::isVisible() ? QToolTip::text() : QString());
      }
      w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
      return true;
    });
    QTest::mouseDClick(form.Table()->MyTefudas(0), Qt::LeftButton);
    QVERIFY(RunUntil([&] { return seen; }, 10000));
    const std::vector<std::string>& log = form.Guide().Log().Lines();
    QVERIFY(told.size() >= 2);
    QCOMPARE(told[0].name, QStringLiteral("人間：") + Q(FudaName(24)) +
                               QStringLiteral("を出して、場に空きがないので取り札にしました"));
    const auto kept = std::find(log.begin(), log.end(), told[0].name.toStdString());
    QVERIFY(kept != log.end());
    QCOMPARE(told[1].name, Q(*(kept + 1)));
    // The stock's card, the later half turn, is the one marked, among the captured cards.
    const QRect panel = form.Table()->ToriFudas(0)->geometry();
    QVERIFY(!humanMarks.isEmpty());
    QVERIFY(panel.contains(humanMarks.boundingRect()));
    // After what the panel holds, the play that left the card there.
    QVERIFY2(panelDescription.endsWith(QStringLiteral("。直前の手：") + told[1].name),
             qPrintable(panelDescription));
    QCOMPARE(tips, (QStringList{QString(), told[1].name}));
  }
};

QTEST_MAIN(LastPlayTest)
#include "last_play_test.moc"
