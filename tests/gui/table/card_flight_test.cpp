// 札の動きを見せる: the cards travelling over the table. A paced month's table at the end of every
// step is the same picture with the movement on and off, at 100 % and 200 %; a card on its way
// leaves the place it goes to as it was until it arrives; at display speed 0 nothing travels;
// and the option is kept in the game's settings file across runs.
#include "windows/table/card_flight.h"

#include <QAction>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include "flow/play_hint.h"
#include "support/gui_support.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

void Shot(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("YAMAGARA_SHOTS");
  if (dir.isEmpty() || !w) return;
  w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QAction* CardMovesItem(MainWindow& form) {
  return form.findChild<QAction*>(QStringLiteral("mnuCardMoves"));
}

// What a paced first month showed at the end of each of its steps.
struct PacedMonth {
  std::vector<QImage> steps;
  std::vector<std::string> log;
  int flights = 0;
  int frames = 0;
  bool coverSeenAtAStepsEnd = false;
};

PacedMonth PlayFirstMonth(std::uint64_t seed, int percent, bool moving) {
  PacedMonth month;
  DataDir dir(true, 3);
  std::unique_ptr<GameProgram> program = StartIn(dir, seed);
  if (!program) return month;
  MainWindow& form = program->Window();
  form.SetDisplayScale(percent);
  CardMovesItem(form)->setChecked(moving);
  CardFlight& flight = form.View().Flight();
  QObject::connect(&flight, &CardFlight::StepEnded, [&] {
    if (flight.Layer()->isVisible()) month.coverSeenAtAStepsEnd = true;
    month.steps.push_back(form.Table()->grab().toImage());
  });
  AutoPlayer player(form);
  bool settled = false;
  player.Driver().AddFirst([&](QWidget* w) {
    if (w->objectName() != QLatin1String("MonthResult")) return false;
    settled = true;
    player.SetPlaying(false);
    return false;
  });
  if (!NewGameThroughTheDraw(form)) return month;
  RunUntil(
      [&] {
        return settled && form.TheGame().Table().GameState == kStateHumanToPlay &&
               !QApplication::activeModalWidget();
      },
      120000);
  month.log = form.Guide().Log().Lines();
  month.flights = flight.Flights();
  month.frames = flight.FramesShown();
  return month;
}

}  // namespace

class CardFlightTest : public QObject {
  Q_OBJECT

 public:
  // Room for the table at 200 %.
  static void initMain() { UseScreen(2560, 1600); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // Every step of a paced month, dealt by the human and by a computer, ends on the same table
  // whether the cards travel or not; with the movement on they did travel, and nothing of theirs is
  // left on the table when a step ends.
  void everyStepEndsOnTheSameTable_data() {
    QTest::addColumn<std::uint64_t>("seed");
    QTest::addColumn<int>("percent");
    QTest::newRow("dealer 0 at 100 %") << std::uint64_t{1} << 100;
    QTest::newRow("dealer 1 at 200 %") << std::uint64_t{3} << 200;
  }
  void everyStepEndsOnTheSameTable() {
    QFETCH(std::uint64_t, seed);
    QFETCH(int, percent);
    const PacedMonth still = PlayFirstMonth(seed, percent, false);
    const PacedMonth moving = PlayFirstMonth(seed, percent, true);
    QVERIFY(!still.steps.empty());
    QCOMPARE(still.flights, 0);
    QVERIFY(moving.flights > 20);
    QVERIFY(moving.frames > moving.flights);
    QVERIFY(!moving.coverSeenAtAStepsEnd);
    QVERIFY(moving.log == still.log);
    QCOMPARE(moving.steps.size(), still.steps.size());
    for (std::size_t i = 0; i < still.steps.size(); ++i) {
      QCOMPARE(moving.steps[i].size(), still.steps[i].size());
      QVERIFY2(moving.steps[i] == still.steps[i], qPrintable(QStringLiteral("step %1").arg(i)));
    }
  }

  // A hand card on its way: it has left its slot, lies between the slot and the field, and the
  // field slot it goes to still shows what it showed before, until it arrives there framed;
  // the cards it takes then travel to the pile in the same way.
  void aCardOnItsWayLeavesItsPlaceAsItWas_data() {
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("percent");
    QTest::newRow("to an empty slot at 100 %") << 0 << 100;
    QTest::newRow("over the card it takes at 100 %") << 1 << 100;
    QTest::newRow("over the card it takes at 200 %") << 1 << 200;
  }
  void aCardOnItsWayLeavesItsPlaceAsItWas() {
    QFETCH(int, matches);
    QFETCH(int, percent);
    DealtGame dealt = StartGameWithHandCard(
        [matches](const PlayHint& hint) { return hint.Count == matches; }, 40);
    QVERIFY(dealt.slot != -1);
    MainWindow& form = dealt.program->Window();
    form.SetDisplayScale(percent);
    Game& game = form.TheGame();
    const TableState& t = game.Table();
    const PlayHint hint = HintForTefuda(t, dealt.slot);
    int target = hint.Slots[0];
    if (matches == 0)
      for (target = 0; t.BafudaCards[target] != kNoFuda;) ++target;
    TableWidget& table = *form.Table();
    QWidget* hand = table.MyTefudas(dealt.slot);
    QWidget* field = table.Bafuda(target);
    const QImage before = field->grab().toImage();
    CardFlight& flight = form.View().Flight();

    game.SetDisplaySpeed(1.0);
    QTest::mouseDClick(hand, Qt::LeftButton);
    QVERIFY(flight.Flying());
    // Half of its way: the step is a second long, the flight less than half of it.
    RunUntil([] { return false; }, 225);
    QVERIFY(flight.Flying());
    QVERIFY(flight.FramesShown() > 5);
    Shot(&form, QStringLiteral("card-in-flight-%1").arg(percent));

    const QImage shown = table.grab().toImage();
    QCOMPARE(shown.copy(field->geometry()), before);
    QCOMPARE(flight.CardsOnTheirWay().size(), std::size_t{1});
    const QRect card = flight.CardsOnTheirWay()[0];
    const QPointF from = QRectF(hand->geometry()).center();
    const QPointF to = QRectF(field->geometry()).center();
    const QPointF at = QRectF(card).center();
    const double along =
        QPointF::dotProduct(at - from, to - from) / QPointF::dotProduct(to - from, to - from);
    QVERIFY2(along > 0.2 && along < 0.8, qPrintable(QString::number(along)));

    // Arrived before the step ends, framed in the human's colour, and the table no longer
    // shows the flight.
    QVERIFY(RunUntil([&] { return !flight.Flying(); }, 5000));
    QVERIFY(game.Pending() == Awaiting::Pace);
    QVERIFY(flight.CardsOnTheirWay().empty() && !flight.Layer()->isVisible());
    // Everywhere but where the card was on its way and where it arrived, the table looked
    // then as it does now.
    const QImage now = table.grab().toImage();
    auto without = [&](QImage image) {
      QPainter p(&image);
      p.fillRect(card, Qt::black);
      p.fillRect(field->geometry(), Qt::black);
      return image;
    };
    QVERIFY(without(shown) == without(now));
    const QImage arrived = now.copy(field->geometry());
    QVERIFY(arrived != before);
    const QPoint edge = matches == 0 ? QPoint(1, 40) : QPoint(11, 55);
    QCOMPARE(arrived.pixelColor(edge * percent / 100), ColorFromBgr(PlayerColor(kHuman)));

    if (matches == 1) {
      // In the next step the card and the one it took travel to the human's pile, which shows
      // what it held before until they are there.
      QWidget* pile = table.ToriFudas(kHuman);
      const QImage pileBefore = pile->grab().toImage();
      QVERIFY(RunUntil([&] { return flight.CardsOnTheirWay().size() == 2; }, 5000));
      RunUntil([] { return false; }, 225);
      QVERIFY(flight.Flying());
      Shot(&form, QStringLiteral("cards-captured-in-flight-%1").arg(percent));
      QCOMPARE(table.grab().toImage().copy(pile->geometry()), pileBefore);
      for (const QRect& way : flight.CardsOnTheirWay()) QVERIFY(!way.intersects(field->geometry()));
      QVERIFY(RunUntil([&] { return !flight.Flying(); }, 5000));
      QVERIFY(pile->grab().toImage() != pileBefore);
    }
    game.SetDisplaySpeed(0);
  }

  // At display speed 0 every step is over at once and no card ever travels, whether the
  // movement is on or not; a speed set to 0 in the middle of a game stops the travelling too.
  void atSpeedZeroNothingTravels() {
    DataDir dir(true, 0);
    std::unique_ptr<GameProgram> program = StartIn(dir, 2);
    QVERIFY(program);
    MainWindow& form = program->Window();
    QVERIFY(CardMovesItem(form)->isChecked());
    CardFlight& flight = form.View().Flight();
    bool everShown = false;
    QObject::connect(&flight, &CardFlight::FrameShown, [&] { everShown = true; });
    AutoPlayer player(form);
    int months = 0;
    player.Driver().AddFirst([&](QWidget* w) {
      if (w->objectName() == QLatin1String("MonthResult") && ++months == 2)
        player.SetPlaying(false);
      return false;
    });
    QVERIFY(NewGameThroughTheDraw(form));
    QVERIFY(RunUntil([&] { return months >= 2 && !QApplication::activeModalWidget(); }, 60000));
    QCOMPARE(flight.Flights(), 0);
    QVERIFY(!everShown);
    QVERIFY(flight.CardsOnTheirWay().empty() && !flight.Layer()->isVisible());
  }

  // Turned off, the choice is in the game's settings file, the next run starts with it off and
  // its cards do not travel; turned on again, it is kept on.
  void theOptionIsKeptAcrossRuns() {
    DataDir dir(true, 5);
    {
      std::unique_ptr<GameProgram> program = StartIn(dir, 2);
      QVERIFY(program);
      QAction* item = CardMovesItem(program->Window());
      QVERIFY(item && item->isCheckable() && item->isChecked());
      QCOMPARE(item->text(), QStringLiteral("札の動きを見せる"));
      item->trigger();
      QCOMPARE(QSettings("yamagara", "yamagara").value("table/cardMoves").toBool(), false);
      QVERIFY(!program->Window().View().Flight().Enabled());
    }
    {
      std::unique_ptr<GameProgram> program = StartIn(dir, 2);
      QVERIFY(program);
      MainWindow& form = program->Window();
      QVERIFY(!CardMovesItem(form)->isChecked());
      AutoPlayer player(form);
      QVERIFY(NewGameThroughTheDraw(form));
      // The human's first turn and the computers' after it: paced steps, none travelling.
      QVERIFY(RunUntil([&] { return form.TheGame().Table().Players[kHuman].Tefuda[0] == kNoFuda; },
                       20000));
      player.SetPlaying(false);
      QVERIFY(
          RunUntil([&] { return form.TheGame().Table().GameState == kStateHumanToPlay; }, 20000));
      QCOMPARE(form.View().Flight().Flights(), 0);
      CardMovesItem(form)->trigger();
      QCOMPARE(QSettings("yamagara", "yamagara").value("table/cardMoves").toBool(), true);
    }
    std::unique_ptr<GameProgram> program = StartIn(dir, 2);
    QVERIFY(program);
    QVERIFY(CardMovesItem(program->Window())->isChecked());
    QVERIFY(program->Window().View().Flight().Enabled());
  }
};

QTEST_MAIN(CardFlightTest)
#include "card_flight_test.moc"
