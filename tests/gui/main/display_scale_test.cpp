// 表示の大きさ: the size the game starts at on the screens that matter, the steps through the
// menu and the keys, a change in the middle of a game, and cards as sharp at 200 % as their
// vector pictures.
#include "windows/main/display_scale.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSvgRenderer>
#include <QtTest>
#include <cstdio>
#include <map>

#include "files/record_file.h"
#include "flow/play_hint.h"
#include "flow/saved_game.h"
#include "support/gui_support.h"
#include "windows/help/fuda_text_browser.h"
#include "windows/help/help_window.h"
#include "windows/help/play_log_window.h"
#include "windows/help/yaku_progress_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/play_hint_frames.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// A run of this program on a screen of its own: "width height dpr remembered".
constexpr const char* kProbeScreen = "YAMAGARA_PROBE_SCREEN";

QString ProbeLine(const QByteArray& output) {
  for (const QByteArray& line : output.split('\n'))
    if (line.startsWith("PROBE ")) return QString::fromUtf8(line.mid(6)).trimmed();
  return QStringLiteral("no probe line in: ") + QString::fromUtf8(output);
}

// Every named control of the window but the menus, with where it lies in its parent.
std::map<QString, QRect> Places(MainWindow& form) {
  std::map<QString, QRect> places;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (qobject_cast<QMenu*>(w) || w->objectName().isEmpty() ||
        w->objectName().startsWith(QLatin1String("qt_")))
      continue;
    places[w->objectName()] = w->geometry();
  }
  return places;
}

// What every picture of the table says it shows.
QStringList Spoken(MainWindow& form) {
  QStringList names;
  for (auto* picture : form.Table()->findChildren<PictureBox*>())
    names << picture->objectName() + QLatin1Char('=') + picture->accessibleName() +
                 (picture->isVisible() ? QString() : QStringLiteral(" (hidden)"));
  return names;
}

// The mean difference per channel of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 255;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
             std::abs(p.blue() - q.blue());
    }
  return sum / (3.0 * a.width() * a.height());
}

// A resumed game on the human's last turn of month 3: the dealer's mark shown, a card in hand,
// player 1's panel full.
std::unique_ptr<GameProgram> ResumedGame(const DataDir& dir) {
  if (!WriteRecord(ProgressFilePath(dir.Path()), kProgressRecordLength, 1,
                   EncodeProgressRecord(LastTurnWonBy(1, 3))))
    return nullptr;
  auto program = StartIn(dir);
  if (program) program->Window().ResumeGameCommand();
  return program;
}

}  // namespace

class DisplayScaleTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() {
    const QList<QByteArray> probe = qgetenv(kProbeScreen).split(' ');
    if (probe.size() == 4)
      UseScreen(probe[0].toInt(), probe[1].toInt(), probe[2].toDouble(), probe[3].toInt());
    else
      UseScreen(2560, 1600);
  }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  // Each test starts as a player who plays at 100 %.
  void init() {
    if (qEnvironmentVariableIsEmpty(kProbeScreen)) RememberDisplayScale(100);
  }

  // Run in a program of its own by startUpOnScreensThatMatter: starts the game and tells what
  // it chose.
  void probeStartUp() {
    if (qEnvironmentVariableIsEmpty(kProbeScreen)) QSKIP("only run on a screen of its own");
    DataDir dir;
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    auto program = StartIn(dir);
    if (!program) {
      const bool apology = driver.Messages().size() == 1 &&
                           driver.Messages()[0].title == QStringLiteral("謝罪") &&
                           !dir.Exists("Progress");
      std::printf("PROBE %s\n", apology ? "apology" : "no window and no apology");
      return;
    }
    MainWindow& form = program->Window();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    int offered = 0;
    emit form.DisplayScaleMenu()->aboutToShow();
    for (QAction* item : form.DisplayScaleMenu()->actions())
      if (item->isEnabled()) offered = item->text().chopped(1).toInt();
    form.Guide().HowToPlayCommand();
    QWidget* help = form.Guide().HelpWindowShown();
    QVERIFY(help && QTest::qWaitForWindowExposed(help));
    const QSize helpFrame = help->frameGeometry().size();
    const bool helpFits = helpFrame.width() <= area.width() && helpFrame.height() <= area.height();
    std::printf("PROBE %d%% %s, offers up to %d%%, help %s\n", form.DisplayScalePercent(),
                area.contains(frame) ? "inside" : "outside", offered,
                helpFits ? "fits" : "does not fit");
    std::fflush(stdout);
  }

  // With nothing remembered the largest size whose whole window fits the screen's free area;
  // a remembered size too large for the screen is lowered; only a screen too small for 75 %
  // gets the apology.
  void startUpOnScreensThatMatter_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("1280x1024 at 1") << "1280 1024 1 0"
                                    << "125% inside, offers up to 125%, help fits";
    QTest::newRow("1920x1080 at 1.5") << "1920 1080 1.5 0"
                                      << "100% inside, offers up to 100%, help fits";
    QTest::newRow("1920x1080 at 1.75") << "1920 1080 1.75 0"
                                       << "80% inside, offers up to 80%, help fits";
    QTest::newRow("2560x1600 at 2") << "2560 1600 2 0"
                                    << "110% inside, offers up to 110%, help fits";
    QTest::newRow("1024x600 netbook") << "1024 600 1 0"
                                      << "80% inside, offers up to 80%, help fits";
    QTest::newRow("800x480") << "800 480 1 0"
                             << "apology";
    QTest::newRow("200% remembered, 1280x1024") << "1280 1024 1 200"
                                                << "125% inside, offers up to 125%, help fits";
    QTest::newRow("90% remembered, 1280x1024") << "1280 1024 1 90"
                                               << "90% inside, offers up to 125%, help fits";
    QTest::newRow("200% remembered, 1024x600") << "1024 600 1 200"
                                               << "80% inside, offers up to 80%, help fits";
  }
  void startUpOnScreensThatMatter() {
    QFETCH(QString, screen);
    QFETCH(QString, outcome);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kProbeScreen), screen);
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("probeStartUp")});
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(ProbeLine(run.readAllStandardOutput()), outcome);
  }

  // The menu's items and the keys go one step at a time, stop at the ends, and the choice is
  // there again at the next start.
  void stepsThroughTheMenuAndTheKeys() {
    DataDir dir;
    auto program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.DisplayScalePercent(), 100);
    QStringList captions;
    for (QAction* item : form.DisplayScaleMenu()->actions()) captions << item->text();
    QCOMPARE(captions,
             (QStringList{"75%", "80%", "90%", "100%", "110%", "125%", "150%", "175%", "200%"}));
    auto checked = [&form] {
      QStringList on;
      for (QAction* item : form.DisplayScaleMenu()->actions())
        if (item->isChecked()) on << item->text();
      return on.join(QLatin1Char(','));
    };
    QCOMPARE(checked(), QStringLiteral("100%"));

    Find<QAction>(&form, "mnuDisplayScale150")->trigger();
    QCOMPARE(form.DisplayScalePercent(), 150);
    QCOMPARE(checked(), QStringLiteral("150%"));
    QCOMPARE(form.Table()->size(), QSize(1500, 1020));
    QCOMPARE(RememberedDisplayScale(), 150);

    struct Press {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int after;
    };
    // Each key as an X server delivers it: Ctrl+plus on a US keyboard is Shift with =, and comes
    // as Key_Plus with Control and Shift. (How X11 offers it to the shortcuts is checked on a
    // real X display by x11/size_keys_check.py.)
    const Press presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 175},
        {Qt::Key_Equal, Qt::ControlModifier, 200},
        {Qt::Key_Plus, Qt::ControlModifier, 200},  // the largest already
        {Qt::Key_Minus, Qt::ControlModifier, 175},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 150},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175},
        {Qt::Key_Minus, Qt::ControlModifier, 150},
        {Qt::Key_Plus, Qt::ControlModifier, 175},  // a keyboard with a key of its own for +
        {Qt::Key_Minus, Qt::ControlModifier, 150},
        {Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier, 175},
        {Qt::Key_Minus, Qt::ControlModifier, 150},
        {Qt::Key_Plus, Qt::NoModifier, 150},  // a plus alone is no shortcut
    };
    for (const Press& p : presses) {
      QTest::keyClick(&form, p.key, p.modifiers);
      QCOMPARE(form.DisplayScalePercent(), p.after);
      QCOMPARE(checked(), QStringLiteral("%1%").arg(p.after));
    }
    for (int i = 0; i < 9; ++i) QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.DisplayScalePercent(), 75);
    QCOMPARE(form.Table()->size(), QSize(750, 510));
    Find<QAction>(&form, "mnuDisplayScale175")->trigger();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(area.contains(form.frameGeometry()));

    // The next start takes the size chosen last.
    program.reset();
    program = StartIn(dir);
    QVERIFY(program);
    QCOMPARE(program->Window().DisplayScalePercent(), 175);
    QCOMPARE(program->Window().Table()->size(), QSize(1750, 1190));
    RememberDisplayScale(100);
  }

  // A size chosen where the settings file cannot be written is said to be lost, once a run; the
  // table still takes the size. Here a file named like the settings folder keeps it from being
  // made.
  void aSizeThatCannotBeKeptIsSaidOnce() {
    QDir config(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
    QVERIFY(config.exists());
    QVERIFY(config.rename(QStringLiteral("yamagara"), QStringLiteral("yamagara.kept")));
    const auto restore = qScopeGuard([&config] {
      config.remove(QStringLiteral("yamagara"));
      config.rename(QStringLiteral("yamagara.kept"), QStringLiteral("yamagara"));
    });
    QFile inTheWay(config.filePath(QStringLiteral("yamagara")));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    {
      DataDir dir;
      auto program = StartIn(dir);
      QVERIFY(program);
      MainWindow& form = program->Window();
      ModalDriver driver;
      driver.AnswerMessages(QStringLiteral("OK"));
      Find<QAction>(&form, "mnuDisplayScale110")->trigger();
      QCOMPARE(form.DisplayScalePercent(), 110);
      Find<QAction>(&form, "mnuDisplayScale100")->trigger();
      QCOMPARE(form.DisplayScalePercent(), 100);
      QCOMPARE(driver.Messages().size(), std::size_t{1});
      const SeenMessage& told = driver.Messages()[0];
      QCOMPARE(told.title, QStringLiteral("注意"));
      QVERIFY2(told.text.startsWith(QStringLiteral("設定ファイルに書き込めないため、変えた設定は次"
                                                   "に起動したときには元に戻ります。\n")),
               qPrintable(told.text));
      QVERIFY(told.text.contains(QStringLiteral("yamagara/yamagara.conf")));
    }
  }

  // In the middle of a game: the same table, every control at the factor's place and size, the
  // fonts at the factor's size; and back at 100 % every picture as it was, pixel for pixel.
  void aChangeInTheMiddleOfAGameKeepsTheTable() {
    DataDir dir;
    auto program = ResumedGame(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
    const auto before =
        EncodeProgressRecord(ProgressRecordOf(form.TheGame().Table(), form.TheGame().Rules()));
    const QStringList spoken = Spoken(form);
    const std::map<QString, QRect> places = Places(form);
    std::map<QString, QImage> pictures;
    for (auto* picture : form.Table()->findChildren<PictureBox*>())
      pictures[picture->objectName()] = picture->Snapshot();
    std::map<QString, double> points;
    for (auto* label : form.Table()->findChildren<QLabel*>())
      points[label->objectName()] = label->font().pointSizeF();

    for (int percent : {200, 75, 150}) {
      form.ChooseDisplayScale(percent);
      const double factor = percent / 100.0;
      QVERIFY(EncodeProgressRecord(
                  ProgressRecordOf(form.TheGame().Table(), form.TheGame().Rules())) == before);
      QCOMPARE(Spoken(form), spoken);
      QVERIFY(form.InputEnabled());
      for (const auto& [name, was] : places) {
        if (name == QLatin1String("MenuBar") || name == QLatin1String("Table")) continue;
        const QRect now = Find(&form, name)->geometry();
        const QRect want(QPoint(qRound(was.x() * factor), qRound(was.y() * factor)),
                         QSize(qRound(was.width() * factor), qRound(was.height() * factor)));
        if (Find(&form, name)->isHidden() && name.startsWith(QLatin1String("HintFrame")))
          continue;  // laid out when shown
        QVERIFY2(std::abs(now.x() - want.x()) <= 1 && std::abs(now.y() - want.y()) <= 1 &&
                     std::abs(now.width() - want.width()) <= 1 &&
                     std::abs(now.height() - want.height()) <= 1,
                 qPrintable(QStringLiteral("%1 at %2%: %3,%4 %5x%6")
                                .arg(name)
                                .arg(percent)
                                .arg(now.x())
                                .arg(now.y())
                                .arg(now.width())
                                .arg(now.height())));
      }
      for (auto* label : form.Table()->findChildren<QLabel*>())
        QCOMPARE(label->font().pointSizeF(), points[label->objectName()] * factor);
      // The same cards: each picture, both brought down to a third of its designed size, looks
      // as it did (thin strokes differ most: the dealer's mark).
      for (auto* picture : form.Table()->findChildren<PictureBox*>()) {
        const QImage& was = pictures[picture->objectName()];
        auto half = [&was](const QImage& image) {
          return image.scaled(was.size() / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const double difference = MeanDifference(half(picture->Snapshot()), half(was));

        QVERIFY2(difference < 12, qPrintable(QStringLiteral("%1 at %2%: %3")
                                                 .arg(picture->objectName())
                                                 .arg(percent)
                                                 .arg(difference)));
      }
      QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(form.frameGeometry()));
    }
    form.ChooseDisplayScale(100);
    QCOMPARE(Places(form), places);
    for (auto* picture : form.Table()->findChildren<PictureBox*>())
      QCOMPARE(picture->Snapshot(), pictures[picture->objectName()]);
    RememberDisplayScale(100);
  }

  // At 200 % a hand card is its vector picture drawn at 120 x 160, not the 60 x 80 sheet's card
  // stretched; at 100 % it is the sheet's card, pixel for pixel.
  void cardsAreAsSharpAsTheirPictures() {
    DataDir dir;
    auto program = ResumedGame(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const FudaNo card = form.TheGame().Table().Players[kHuman].Tefuda[0];
    QVERIFY(IsFuda(card));
    PictureBox* hand = form.Table()->MyTefudas(0);
    const SheetRect s = SheetRectOf(card);
    const QImage sheetCard = TheCardSheet()
                                 .Normal()
                                 .toImage()
                                 .copy(s.x, s.y, s.width, s.height)
                                 .convertToFormat(QImage::Format_RGB32);
    QImage atDesign = hand->Snapshot();
    QCOMPARE(atDesign, [&] {
      QImage onTable(60, 80, QImage::Format_RGB32);
      onTable.fill(QColor(255, 224, 192));
      QPainter p(&onTable);
      p.drawImage(0, 0, TheCardSheet().Normal().toImage().copy(s.x, s.y, s.width, s.height));
      return onTable;
    }());

    form.ChooseDisplayScale(200);
    const QImage shown = hand->Snapshot();
    QCOMPARE(shown.size(), QSize(120, 160));
    QImage vector(120, 160, QImage::Format_RGB32);
    vector.fill(QColor(255, 224, 192));
    {
      QPainter p(&vector);
      p.setRenderHint(QPainter::Antialiasing);
      QSvgRenderer svg(CardPicturePath(card));
      QVERIFY(svg.isValid());
      svg.render(&p, QRectF(0, 0, 120, 160));
    }
    QVERIFY(MeanDifference(shown, vector) < 0.5);
    const QImage stretched =
        atDesign.scaled(120, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(MeanDifference(shown, stretched) > 2 * MeanDifference(shown, vector) + 1);
    // Not blocky: most 2 x 2 squares of the card hold more than one colour somewhere.
    int mixed = 0;
    for (int y = 0; y < 160; y += 2)
      for (int x = 0; x < 120; x += 2) {
        const QRgb c = shown.pixel(x, y);
        mixed += shown.pixel(x + 1, y) != c || shown.pixel(x, y + 1) != c ||
                 shown.pixel(x + 1, y + 1) != c;
      }
    QVERIFY2(mixed > 60 * 80 / 4, qPrintable(QString::number(mixed)));
    // Rendered once for the size, whatever is painted again.
    const std::size_t kept = TheCardSheet().RenderedCount();
    hand->repaint();
    form.View().DrawTefuda(form.TheGame().Table());
    QCOMPARE(TheCardSheet().RenderedCount(), kept);
    form.ChooseDisplayScale(100);
    QCOMPARE(hand->Snapshot(), atDesign);
    RememberDisplayScale(100);
  }

  // A denser screen with the window at 100 %: the cards are drawn from their pictures at the
  // screen's pixels, not from the designed sheet.
  void aDenserScreenGetsTheVectorPicture() {
    QPixmap dense(120, 160);
    dense.setDevicePixelRatio(2);
    dense.fill(Qt::white);
    {
      QPainter p(&dense);
      TheCardSheet().Draw(p, 9, QRect(0, 0, 60, 80));
    }
    QImage vector(120, 160, QImage::Format_RGB32);
    vector.fill(Qt::white);
    {
      QPainter p(&vector);
      p.drawImage(0, 0, TheCardSheet().Rendered(9, QSize(120, 160)));
    }
    QImage drawn = dense.toImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1);
    QCOMPARE(drawn, vector);
  }

  // A hint on show follows the field cards to their new places and size.
  void theHintRingFollowsTheFieldCards() {
    DealtGame dealt = StartGameWithHandCard([](const PlayHint& h) { return h.Count > 0; }, 40);
    const int matching = dealt.slot;
    QVERIFY(matching != -1);
    MainWindow& form = dealt.program->Window();
    QTRY_VERIFY(form.TheGame().Table().GameState == kStateHumanToPlay &&
                !QApplication::activeModalWidget());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Table()->MyTefudas(matching)->setFocus(Qt::TabFocusReason);
    const PlayHint hint = HintForTefuda(form.TheGame().Table(), matching);
    QVERIFY(form.Guide().Hints().Framed(hint.Slots[0]));
    for (int percent : {200, 80}) {
      form.ChooseDisplayScale(percent);
      QVERIFY(form.Guide().Hints().Framed(hint.Slots[0]));
      auto* ring = Find(&form, QStringLiteral("HintFrame%1").arg(hint.Slots[0]));
      const QWidget* card = form.Table()->Bafuda(hint.Slots[0]);
      const int edge = qRound(4 * percent / 100.0);
      QCOMPARE(ring->geometry(), QRect(card->pos() - QPoint(edge, edge),
                                       QSize(card->width() * 60 / 70 + 2 * edge,
                                             card->width() * 60 / 70 * 80 / 60 + 2 * edge)));
    }
  }

  // The windows opened from the menus take the size of the moment, and lie whole on the screen.
  void theWindowsOpenAtTheSizeOfTheMoment() {
    DataDir dir;
    auto program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    form.ChooseDisplayScale(200);
    ModalDriver driver;
    std::map<QString, QSize> opened;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList outside;
    driver.Add([&](QWidget* w) {
      opened[w->objectName()] = w->size();
      if (!area.contains(w->frameGeometry())) outside << w->objectName();
      if (!qEnvironmentVariableIsEmpty("YAMAGARA_KEEP_GRABS"))
        w->grab().save(QStringLiteral("/tmp/scaling-%1.png").arg(w->objectName()));
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(0);
      return true;
    });
    form.RecordRoomCommand();
    form.VersionCommand();
    form.DisplaySpeedCommand();
    const std::map<QString, QSize> designed{
        {"RecordRoom", QSize(730, 440)}, {"VerInfo", QSize(245, 140)}, {"Sokudo", QSize(260, 130)}};
    for (const auto& [name, size] : designed) {
      QVERIFY2(opened.count(name), qPrintable(name));
      QCOMPARE(opened[name], size * 2);
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char(' '))));
    form.RuleSettingsCommand();
    QWidget* rules = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("RuleEstablish") && w->isVisible()) rules = w;
    QVERIFY(rules);
    QCOMPARE(rules->size(), QSize(1640, 850));
    // The free-size windows too, their text at twice its size.
    const double textPoints = QApplication::font().pointSizeF();
    form.Guide().HowToPlayCommand();
    form.Guide().YakuProgressCommand();
    form.Guide().PlayLogCommand();
    QCOMPARE(form.Guide().HelpWindowShown()->size(), QSize(1440, 1200));
    QCOMPARE(Find(form.Guide().HelpWindowShown(), "HelpText")->font().pointSizeF(), textPoints * 2);
    // Its card pictures at that size too, each drawn from its vector picture at that size.
    QTextBrowser* text = form.Guide().HelpWindowShown()->Text();
    if (!qEnvironmentVariableIsEmpty("YAMAGARA_KEEP_GRABS")) {
      form.Guide().FudaChartCommand();
      form.Guide().HelpWindowShown()->grab().save(QStringLiteral("/tmp/scaling-HelpWindow.png"));
    }
    QVERIFY(text->toHtml().contains(QStringLiteral("width=\"90\"")));
    const QImage card =
        text->loadResource(QTextDocument::ImageResource, QUrl("fuda:5")).value<QImage>();
    QImage vector(120, 160, QImage::Format_RGB32);
    vector.fill(Qt::white);
    {
      QPainter p(&vector);
      p.drawImage(0, 0, TheCardSheet().Rendered(5, QSize(120, 160)));
    }
    QCOMPARE(card, vector);
    QCOMPARE(form.Guide().YakuProgressWindowShown()->size(), QSize(760, 1120));
    QCOMPARE(form.Guide().PlayLogWindowShown()->size(), QSize(1800, 840));
    QVERIFY(area.contains(rules->frameGeometry()));
    if (!qEnvironmentVariableIsEmpty("YAMAGARA_KEEP_GRABS"))
      rules->grab().save(QStringLiteral("/tmp/scaling-RuleEstablish.png"));
    if (auto* dialog = qobject_cast<QDialog*>(rules)) dialog->done(0);
  }

  // A message box's text and buttons at the size of the moment, each line of the text whole.
  void theMessagesAtTheSizeOfTheMoment() {
    DataDir dir;
    auto program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    const QString text =
        QStringLiteral("大変申し訳ありませんが、画面の解像度は\n1024*768以上にしてください");
    int percent = 100;
    std::map<int, double> textPoints, buttonPoints;
    QStringList cut;
    ModalDriver driver;
    driver.Add([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return false;
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QAbstractButton* ok = box->buttons().value(0);
      if (!label || !ok) return false;
      textPoints[percent] = label->font().pointSizeF();
      buttonPoints[percent] = ok->font().pointSizeF();
      const QFontMetrics metrics(label->font());
      for (const QString& line : text.split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > label->contentsRect().width())
          cut << QStringLiteral("%1 %: %2").arg(percent).arg(line);
      if (!QGuiApplication::primaryScreen()->availableGeometry().contains(box->frameGeometry()))
        cut << QStringLiteral("%1 %: off the screen").arg(percent);
      ok->click();
      return true;
    });
    for (int p : {100, 200}) {
      percent = p;
      form.ChooseDisplayScale(p);
      AskMessage(&form, QStringLiteral("謝罪"), text, MessageButtons::Ok, MessageAnswer::Ok);
    }
    QCOMPARE(textPoints.size(), std::size_t{2});
    QCOMPARE(textPoints[200], textPoints[100] * 2);
    QCOMPARE(buttonPoints[200], buttonPoints[100] * 2);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
  }

  // At 100 % every named control lies where the game put it before it had other sizes.
  void everyControlAtItsDesignedPlaceAt100() {
    QFile file(QStringLiteral(YAMAGARA_SOURCE_DIR "/tests/gui/data/form1_places_100.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    DataDir dir;
    auto program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::map<QString, QRect> places = Places(form);
    int compared = 0;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      const QStringList f = line.split(QLatin1Char(' '));
      QCOMPARE(f.size(), 6);
      const QRect was(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
      if (f[0] == QLatin1String("Form1")) {
        QCOMPARE(form.size(), was.size());
        continue;
      }
      QVERIFY2(places.count(f[0]), qPrintable(f[0]));
      QCOMPARE(Find(&form, f[0])->metaObject()->className(), f[1].toLatin1().constData());
      QCOMPARE(places.at(f[0]), was);
      ++compared;
    }
    QCOMPARE(compared, 60);
  }
};

QTEST_MAIN(DisplayScaleTest)
#include "display_scale_test.moc"
