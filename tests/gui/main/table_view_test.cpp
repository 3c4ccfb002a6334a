// The table's drawing steps on the main window's pictures, pixel by pixel, and the pacing step.
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "model/players.h"
#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

const QColor kBack(255, 224, 192);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A card as the panels show it, shrunk to 57 x 76.
QImage Shrunk(FudaNo card) {
  QImage image(57, 76, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter p(&image);
  TheCardSheet().Draw(p, card, QRect(0, 0, 57, 76));
  return image;
}

QImage Whole(FudaNo card) {
  QImage image(60, 80, QImage::Format_RGB32);
  QPainter p(&image);
  TheCardSheet().Draw(p, card, QRect(0, 0, 60, 80));
  return image;
}

}  // namespace

class TableViewTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() {
    InstallFontSubstitutions();
    dir_ = std::make_unique<DataDir>();
    program_ = StartIn(*dir_);
    QVERIFY(program_);
    form_ = &program_->Window();
    view_ = &form_->View();
    QVERIFY(TheCardSheet().IsLoaded());
  }
  void cleanupTestCase() {
    program_.reset();
    dir_.reset();
  }
  void init() { view_->ClearTable(); }

  // Three outlines from (i, i) to (60 - i, 80 - i): on the card's edge and one pixel beyond.
  void aFrameLiesOnAndJustOutsideTheCard() {
    TableState t = ClearedTable();
    t.BafudaCards[4] = 13;
    view_->DrawBafuda(t);
    view_->DrawBafudaFrame(4, 1);
    const QImage slot = form_->Table()->Bafuda(4)->Snapshot();
    for (QPoint on : {QPoint(0, 0), QPoint(2, 2), QPoint(60, 80), QPoint(58, 78), QPoint(60, 0),
                      QPoint(0, 80), QPoint(30, 1), QPoint(59, 40)})
      QCOMPARE(slot.pixelColor(on), kRed);
    const QImage card = Whole(13);
    for (QPoint inside : {QPoint(3, 3), QPoint(57, 77), QPoint(30, 40)})
      QCOMPARE(slot.pixelColor(inside), card.pixelColor(inside));
    for (QPoint beyond : {QPoint(61, 40), QPoint(30, 81), QPoint(65, 90)})
      QCOMPARE(slot.pixelColor(beyond), kBack);

    // Around a hand card the outer line falls outside the 60 x 80 picture.
    t.Players[0].Tefuda[2] = 20;
    view_->DrawTefuda(t);
    view_->DrawTefudaFrame(2, 0);
    const QImage hand = form_->Table()->MyTefudas(2)->Snapshot();
    for (QPoint on : {QPoint(0, 0), QPoint(59, 79), QPoint(58, 78), QPoint(2, 50)})
      QCOMPARE(hand.pixelColor(on), kGreen);
    QCOMPARE(hand.pixelColor(3, 3), Whole(20).pixelColor(3, 3));
  }

  void aDrawnCardLiesOverTheStock() {
    view_->DrawYamafudaFaceDown();
    QImage stock = form_->Table()->Yamafuda()->Snapshot();
    QCOMPARE(stock.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(stock.pixelColor(60, 80), QColor(Qt::black));
    QCOMPARE(stock.pixelColor(61, 40), kBack);
    QCOMPARE(stock.pixelColor(30, 81), kBack);

    view_->MoveFuda(44, Place::OnStock(), Place::OnStock(), 2);
    stock = form_->Table()->Yamafuda()->Snapshot();
    for (QPoint on : {QPoint(5, 10), QPoint(7, 12), QPoint(64, 89), QPoint(63, 88)})
      QCOMPARE(stock.pixelColor(on), kBlue);
    QCOMPARE(stock.pixelColor(8, 13), Whole(44).pixelColor(3, 3));
    QCOMPARE(stock.pixelColor(4, 9), QColor(Qt::black));

    view_->DrawYamafudaGone();
    stock = form_->Table()->Yamafuda()->Snapshot();
    for (QPoint p : {QPoint(0, 0), QPoint(30, 40), QPoint(64, 89)})
      QCOMPARE(stock.pixelColor(p), kBack);
  }

  void aPlayedCardLiesOverTheFieldCard() {
    TableState t = ClearedTable();
    t.BafudaCards[0] = 8;
    view_->DrawBafuda(t);
    view_->MoveFuda(9, Place::InHand(0, 0), Place::OverFieldCard(0), 0);
    const QImage slot = form_->Table()->Bafuda(0)->Snapshot();
    for (QPoint on : {QPoint(10, 15), QPoint(12, 17), QPoint(69, 94), QPoint(68, 93)})
      QCOMPARE(slot.pixelColor(on), kGreen);
    QCOMPARE(slot.pixelColor(13, 18), Whole(9).pixelColor(3, 3));
    QCOMPARE(slot.pixelColor(5, 5), Whole(8).pixelColor(5, 5));

    view_->MoveFuda(9, Place::OverFieldCard(0), Place::PileOf(0), kNoFrame);
    QCOMPARE(form_->Table()->Bafuda(0)->Snapshot().pixelColor(30, 40), kBack);
  }

  // Rows at 0, 61 and 122; each card covers the right part of the one before, the lower rows
  // cover the upper, and the 1-point row is cut off at the panel's right edge.
  void theCapturedPanel() {
    TableState t = ClearedTable();
    PlayerRecord& r = t.Players[1];
    const FudaNo hikari[5] = {0, 8, 28, 40, 44};
    const FudaNo tane[9] = {4, 12, 16, 20, 24, 29, 32, 36, 41};
    const FudaNo tanzaku[10] = {1, 5, 9, 13, 17, 21, 25, 33, 37, 42};
    std::copy(std::begin(hikari), std::end(hikari), r.Hikari.begin());
    std::copy(std::begin(tane), std::end(tane), r.Tane.begin());
    std::copy(std::begin(tanzaku), std::end(tanzaku), r.Tanzaku.begin());
    const FudaNo kasu[24] = {2,  3,  6,  7,  10, 11, 14, 15, 18, 19, 22, 23,
                             26, 27, 30, 31, 34, 35, 38, 39, 43, 45, 46, 47};
    std::copy(std::begin(kasu), std::end(kasu), r.Kasu.begin());
    view_->DrawToriFuda(t, 1);
    const QImage panel = form_->Table()->ToriFudas(1)->Snapshot();

    // The last 20-point card ends at 176, the first 10-point card starts at 190.
    QCOMPARE(panel.pixelColor(176, 30), Shrunk(44).pixelColor(56, 30));
    for (int x = 177; x < 190; ++x) QCOMPARE(panel.pixelColor(x, 30), kBack);
    QCOMPARE(panel.pixelColor(190, 30), Shrunk(4).pixelColor(0, 30));
    // A later card covers the one before: x = 35 is in 8's picture, not 0's.
    QCOMPARE(panel.pixelColor(35, 20), Shrunk(8).pixelColor(5, 20));
    // The ribbon row covers the bottom of the top row, the 1-point row the ribbon row.
    QCOMPARE(panel.pixelColor(10, 70), Shrunk(1).pixelColor(10, 9));
    QCOMPARE(panel.pixelColor(10, 130), Shrunk(2).pixelColor(10, 8));
    // Slot 19 of the 1-point row starts at 456 and is cut at 494.
    QCOMPARE(panel.pixelColor(460, 150), Shrunk(39).pixelColor(4, 28));
    QCOMPARE(panel.pixelColor(494, 150), Shrunk(43).pixelColor(14, 28));
    QCOMPARE(panel.size(), QSize(495, 198));

    view_->DrawToriFuda(ClearedTable(), 1);
    QCOMPARE(form_->Table()->ToriFudas(1)->Snapshot().pixelColor(10, 10), kBack);
  }

  void computerHands() {
    TableState t = ClearedTable();
    for (int p = 1; p <= 2; ++p) t.Players[p].Tefuda.fill(7);
    t.Players[1].Tefuda[2] = kNoFuda;
    t.Players[2].Tefuda[6] = kNoFuda;
    view_->CoverEmptyComTefuda(t);
    for (int p = 1; p <= 2; ++p)
      for (int i = 0; i < 7; ++i) {
        const bool empty = t.Players[p].Tefuda[i] == kNoFuda;
        QCOMPARE(form_->Table()->ComTefudas(p, i)->Snapshot().pixelColor(56, 75),
                 empty ? kBack : QColor(Qt::black));
      }
    view_->MoveFuda(7, Place::InHand(1, 4), Place::OnField(5), 1);
    QCOMPARE(form_->Table()->ComTefudas(1, 4)->Snapshot().pixelColor(0, 0), kBack);
    view_->EmptyMonthPictures();
    for (int i = 0; i < 7; ++i)
      QCOMPARE(form_->Table()->ComTefudas(1, i)->Snapshot().pixelColor(0, 0), QColor(Qt::black));
  }

  void clearTableEmptiesEverything() {
    TableState t = ClearedTable();
    t.BafudaCards.fill(3);
    t.Players[0].Tefuda.fill(5);
    t.Players[2].Kasu[0] = 2;
    view_->DrawBafuda(t);
    view_->DrawTefuda(t);
    view_->DrawToriFuda(t, 2);
    view_->DrawYamafudaFaceDown();
    view_->ShowOyaMark(1);
    view_->ShowMonth(5, false);
    QCOMPARE(form_->Table()->TukiHyouzi()->text(), QStringLiteral("5月"));
    view_->ShowScores({-12, 4, 8});
    QCOMPARE(form_->Table()->ProgressResult()->text(),
             QStringLiteral("人間： -12点    弥次朗兵衛： 4点    喜多八： 8点"));
    QVERIFY(form_->Table()->OyaMark(1)->isVisible());

    view_->ClearTable();
    for (int i = 0; i < 12; ++i)
      QCOMPARE(form_->Table()->Bafuda(i)->Snapshot().pixelColor(30, 40), kBack);
    for (int i = 0; i < 7; ++i)
      QCOMPARE(form_->Table()->MyTefudas(i)->Snapshot().pixelColor(30, 40), kBack);
    QCOMPARE(form_->Table()->ToriFudas(2)->Snapshot().pixelColor(10, 130), kBack);
    QCOMPARE(form_->Table()->Yamafuda()->Snapshot().pixelColor(30, 40), kBack);
    for (int p = 0; p < 3; ++p) QVERIFY(!form_->Table()->OyaMark(p)->isVisible());
    QCOMPARE(form_->Table()->TukiHyouzi()->text(), QStringLiteral("0月"));
    QCOMPARE(form_->Table()->ProgressResult()->text(),
             QStringLiteral("人間： 0点    弥次朗兵衛： 0点    喜多八： 0点"));
  }

  // The dealer mark: black on white, clipped to 30 x 32.
  void theDealerMark() {
    view_->ShowOyaMark(2);
    const QImage mark = form_->Table()->OyaMark(2)->Snapshot();
    QCOMPARE(mark.size(), QSize(30, 32));
    int dark = 0, light = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 30; ++x) (qGray(mark.pixel(x, y)) < 96 ? dark : light)++;
    QVERIFY(dark > 20);
    QVERIFY(light > dark);
  }

  // The dealer draw names each card's taker as the game's texts spell them.
  void theDealerDrawNamesEachTaker() {
    view_->RunOyaKime();
    OyaKime* draw = view_->OyaKimeWindow();
    QVERIFY(draw);
    const char* names[] = {"人間", "弥次郎兵衛", "喜多八"};
    for (int player = 0; player < 3; ++player) {
      const int card = 3 - player;
      view_->ShowOyaKimeFuda(card, static_cast<FudaNo>(card));
      view_->ShowOyaKimeTaker(card, player);
      QCOMPARE(TextOf(Find<QLabel>(draw, QStringLiteral("Player%1").arg(card))),
               QString::fromUtf8(names[player]));
    }
    QCOMPARE(TextOf(Find<QLabel>(draw, QStringLiteral("Player0"))), QString());
    view_->CloseOyaKime();
    QVERIFY(!view_->OyaKimeWindow());
  }

  // Drawing persists: a picture covered and shown again repaints what was drawn into it.
  void drawingSurvivesBeingHidden() {
    TableState t = ClearedTable();
    t.BafudaCards[7] = 30;
    view_->DrawBafuda(t);
    form_->Table()->Bafuda(7)->hide();
    form_->Table()->Bafuda(7)->show();
    QTest::qWait(10);
    const QImage shown =
        form_->Table()->Bafuda(7)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixelColor(30, 40), Whole(30).pixelColor(30, 40));
  }

  // The table's own words and colours: the score line, the month, the players' frames and the
  // places of the cards on the card sheet.
  void theTablesTextsColoursAndSheet() {
    struct Case {
      GameScores scores;
      const char* line;
    };
    for (const Case& c : {
             Case{{0, 0, 0}, "人間： 0点    弥次朗兵衛： 0点    喜多八： 0点"},
             Case{{12, -3, 457}, "人間： 12点    弥次朗兵衛： -3点    喜多八： 457点"},
             Case{{-120, 85, 35}, "人間： -120点    弥次朗兵衛： 85点    喜多八： 35点"},
         })
      QCOMPARE(ScoreLineText(c.scores), std::string(c.line));
    QCOMPARE(TukiText(2), std::string("2月"));
    QCOMPARE(TukiText(12), std::string("12月"));
    view_->ShowMonth(1, true);
    QCOMPARE(form_->Table()->TukiHyouzi()->text(), QStringLiteral("１月"));
    view_->ShowGameOver();
    QCOMPARE(form_->Table()->TukiHyouzi()->text(), QStringLiteral("終了"));

    QCOMPARE(PlayerColor(0), 65280u);
    QCOMPARE(PlayerColor(1), 255u);
    QCOMPARE(PlayerColor(2), 16711680u);
    QCOMPARE(PlayerColor(3), 0u);

    const SheetRect r47 = SheetRectOf(47);
    QCOMPARE(r47.x, 660);
    QCOMPARE(r47.y, 240);
    const SheetRect r29 = SheetRectOf(29);
    QCOMPARE(r29.x, 420);
    QCOMPARE(r29.y, 80);
    QCOMPARE(r29.width, 60);
    QCOMPARE(r29.height, 80);
  }

  // A pacing step returns at once and lasts its length while the window goes on answering.
  void aPacingStepLastsItsLengthWithTheWindowAnswering() {
    QElapsedTimer clock;
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    clock.start();
    view_->Pace(0.25);
    QVERIFY(view_->PaceUnderWay());
    QVERIFY(!fired);
    QTRY_VERIFY(!view_->PaceUnderWay());
    QVERIFY(clock.elapsed() >= 250);
    QVERIFY(fired);

    // A step of 0 ends at once.
    view_->Pace(0);
    QVERIFY(!view_->PaceUnderWay());
  }

  // What is drawn before a wait shows during it: the window paints while the game waits.
  void theTablePaintsDuringAWait() {
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
      }
    } counter;
    QTest::qWait(20);
    form_->Table()->Bafuda(3)->installEventFilter(&counter);
    TableState t = ClearedTable();
    t.BafudaCards[3] = 17;
    view_->DrawBafuda(t);
    QCOMPARE(counter.paints, 0);
    view_->Pace(0.1);
    QTRY_VERIFY(!view_->PaceUnderWay());
    QVERIFY(counter.paints > 0);
    form_->Table()->Bafuda(3)->removeEventFilter(&counter);
  }

 private:
  std::unique_ptr<DataDir> dir_;
  std::unique_ptr<GameProgram> program_;
  MainWindow* form_ = nullptr;
  QtTableView* view_ = nullptr;
};

QTEST_MAIN(TableViewTest)
#include "table_view_test.moc"
