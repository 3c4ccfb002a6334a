// The rule settings window and its explanations: filling from the Rule file with the check-box
// handlers running, the points bars, "O.K." validation and what it writes, the defaults, the
// transitions of the rule check boxes, a failed write, and the eighteen "説明" buttons.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "files/record_file.h"
#include "files/rule_file.h"
#include "scoring/dekiyaku.h"
#include "scoring/rule_explanations.h"
#include "support/gui_support.h"
#include "windows/dialogs/rule_establish_window.h"
#include "windows/dialogs/settings_windows.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/picture_box.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

// Compared for equality with the text of the message box, so the full-width tilde and the closing
// full stop count: rewording the message in the window means changing it here too.
const QString kPointsMessage = QStringLiteral("出来役の点数は、5～300の数値を指定してください。");

// Builds the object name of a row's control. The names spelled out in the tables below, such as
// Check1_0 and ScoreScroll8, have an underscore where the base itself ends in a digit and none
// otherwise.
QString Name(const char* base, int index) { return ControlName(base, index); }

// The size is passed on because a string_view need not end in a zero byte.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The buffer starts out zeroed and the copy stops at the shorter of the two lengths, so a short
// file decodes with zeros in its tail and surplus bytes of a long one are ignored.
RuleFileRecord Decode(const QByteArray& file) {
  RuleFileBytes b{};
  for (int i = 0; i < file.size() && i < static_cast<int>(b.size()); ++i)
    b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(file[i]);
  return DecodeRuleRecord(b);
}

// What the card sheet gives for one card, drawn the way the picture draws it.
QImage CardImage(FudaNo f) {
  QPixmap pixmap(kFudaWidth, kFudaHeight);
  // A fresh pixmap has undefined contents. Filling it with a loud colour makes any pixel that the
  // sheet leaves undrawn show up as a difference in the comparison.
  pixmap.fill(Qt::magenta);
  QPainter p(&pixmap);
  TheCardSheet().Draw(p, f, QRect(0, 0, kFudaWidth, kFudaHeight));
  // The painter has to let go of the pixmap before its pixels are read and before the pixmap is
  // returned from.
  p.end();
  // Comparing two QImages also compares their formats, so the snapshots held against this image
  // have to be in RGB32 as well.
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The loops include bottom() and right(), which in a QRect are the last row and column inside it:
// QRect(0, 85, 465, 10) covers rows 85 to 94. An empty area gives true, and the area has to lie
// within the image.
bool AllOneColour(const QImage& image, const QRect& area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != colour) return false;
  return true;
}

}  // namespace

// Drives the real window through its named controls. A test first prepares the Rule file, then
// calls Open(), works the controls, and finally reads back the controls, the messages seen by the
// driver or the bytes on disk. The order matters, because the window takes its contents from the
// file when it is opened. init() and cleanup() give each test, and each data row, its own folder,
// main window and driver, so nothing carries over between them.
class RuleEstablishTest : public QObject {
  Q_OBJECT

 public:
  // QTEST_MAIN calls this before it creates the QApplication, which is why it is static. The pixel
  // positions tested below are taken on a screen of this size.
  static void initMain() { UseScreen(1280, 1024); }

 private:
  // Searches the application's top-level widgets afresh on each call, so no test holds a pointer
  // that may have gone stale. The result is null when no window is open. One that was closed but
  // awaits its deferred deletion is still found, hence the calls of Settle() before a test expects
  // null.
  static RuleEstablish* Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* r = qobject_cast<RuleEstablish*>(w)) return r;
    return nullptr;
  }
  // Ends the whole test program when the window or the control is missing. QVERIFY could not be
  // used, since it returns without a value, and the callers dereference the result unchecked.
  template <typename T>
  T* Control(const QString& name) const {
    RuleEstablish* w = Window();
    T* c = w ? Find<T>(w, name) : nullptr;
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
  }
  // The row helpers take an index from 0 to kDekiyakuKinds - 1. Each looks its control up anew, so
  // they stay valid after the window has been closed and opened again.
  QCheckBox* Check1(int i) const { return Control<QCheckBox>(Name("Check1", i)); }
  QLineEdit* Text1(int i) const { return Control<QLineEdit>(Name("Text1", i)); }
  QScrollBar* ScoreScroll(int i) const { return Control<QScrollBar>(Name("ScoreScroll", i)); }
  QRadioButton* Option(const QString& name) const { return Control<QRadioButton>(name); }
  QPushButton* Button(const QString& name) const { return Control<QPushButton>(name); }
  QCheckBox* Check(const QString& name) const { return Control<QCheckBox>(name); }
  QLabel* Label(const QString& name) const { return Control<QLabel>(name); }
  PictureBox* Picture1() const { return Control<PictureBox>(QStringLiteral("Picture1")); }

  // Call this before Open(), or the window will show the earlier contents. A failed QVERIFY2
  // leaves only this helper: the failure is recorded, but the calling test runs on.
  void WriteRule(const RuleFileRecord& r) {
    const FileStatus s =
        WriteRecord(RuleFilePath(dir_->Path()), kRuleRecordLength, 1, EncodeRuleRecord(r));
    QVERIFY2(s.ok, s.message.c_str());
  }
  // Reads the disk on each call, so it shows what has really been saved and not what the window
  // holds.
  RuleFileRecord FileRecord() const { return Decode(dir_->Read("Rule")); }

  // A second call while the window is open refills it. okWritesEveryControl changes speed_ after
  // this call and expects the new value in the file, so the speed has to be looked up on saving,
  // not copied on opening. Processing the events lets the pending showing and layout work finish
  // before a test looks.
  void Open() {
    OpenRuleEstablish(main_.get(), dir_->Path(), speed_);
    QCoreApplication::processEvents();
  }
  // Replaces the text of a points box. Plain ASCII goes in as key presses, so the box handles it
  // as it would a player's typing; an empty text sends no key and leaves the box cleared.
  void Type(int row, const QString& text) {
    Text1(row)->clear();
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii)
      QTest::keyClicks(Text1(row), text);
    else
      Text1(row)->insert(text);  // as an input method commits it
  }
  // Windows closed with deleteLater are gone once the deferred deletions have run.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Holds the Rule file of the current test. It is released last in cleanup(), after the windows
  // that were given its path.
  std::unique_ptr<DataDir> dir_;
  std::unique_ptr<QWidget> main_;
  std::unique_ptr<ModalDriver> driver_;
  // The file keeps the speed in hundredths: 0.3 matches the 30 given to DefaultRuleRecord, and
  // 1.25 is stored as 125.
  double speed_ = 0.3;

 private slots:
  // Runs once, before the first test, so the fonts are settled before any window is laid out or
  // asked which family it uses.
  void initTestCase() { InstallFontSubstitutions(); }

  // Runs before each test and each data row. The file is written here because without one no
  // window opens, and the answer "OK" is arranged in advance because a modal message would
  // otherwise hold up the click that raised it.
  void init() {
    dir_ = std::make_unique<DataDir>();
    WriteRule(DefaultRuleRecord(30));
    main_ = std::make_unique<QWidget>();
    driver_ = std::make_unique<ModalDriver>();
    driver_->AnswerMessages(QStringLiteral("OK"));
    speed_ = 0.3;
  }

  // Also runs after a failed test. Write permission is given back first, for the test that takes
  // it away; the check for existence is needed because other tests delete the file or its folder,
  // and fs::permissions throws on a missing path. The main window goes before the driver, so that
  // the driver is still there while windows close.
  void cleanup() {
    if (fs::exists(RuleFilePath(dir_->Path())))
      fs::permissions(RuleFilePath(dir_->Path()), fs::perms::owner_read | fs::perms::owner_write,
                      fs::perm_options::add);
    main_.reset();
    Settle();
    driver_.reset();
    dir_.reset();
  }

  void opensModelessWithTheDefaults() {
    Open();
    RuleEstablish* w = Window();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    QVERIFY(!QApplication::activeModalWidget());  // play goes on behind it
    QCOMPARE(w->windowTitle(), QStringLiteral("ルール設定"));
    QCOMPARE(w->size(), QSize(820, 425));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    // Either button alone would fail this, since the mask tests both flags together.
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    const RuleSet d = DefaultRuleSet();
    for (int i = 0; i < kDekiyakuKinds; ++i) {
      QVERIFY2(Check1(i)->isChecked() && Check1(i)->isEnabled(), qPrintable(Name("Check1", i)));
      QCOMPARE(Check1(i)->text(), Utf8(DekiyakuCaption(i)));
      QCOMPARE(Text1(i)->text(), QString::number(d.YakuRule[i].Points));
      // The bar runs against the points, with its top end standing for 300. Row 0 with 200 points
      // therefore sits at 300 - 200 = 100.
      QCOMPARE(ScoreScroll(i)->value(), 300 - d.YakuRule[i].Points);
      QVERIFY(Text1(i)->isEnabled() && ScoreScroll(i)->isEnabled());
    }
    QVERIFY(!Check(QStringLiteral("AmeSimaCheck"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option1_1"))->isChecked());
    QCOMPARE(Option(QStringLiteral("Option1_1"))->text(), QStringLiteral("ビキ"));
    QVERIFY(Check(QStringLiteral("Check2"))->isChecked());
    QCOMPARE(Check(QStringLiteral("Check2"))->text(), QStringLiteral("フケの採用"));
    QVERIFY(Option(QStringLiteral("Option3"))->isChecked());
    QCOMPARE(Option(QStringLiteral("Option3"))->text(), QStringLiteral("達成者が、88点ずつ貰う"));
    QVERIFY(Option(QStringLiteral("Option3"))->isEnabled());
    QVERIFY(Option(QStringLiteral("Option2"))->isEnabled());
    for (const char* name : {"Option4_0", "Option5_0"}) {
      QVERIFY(Option(QString::fromLatin1(name))->isChecked());
      QCOMPARE(Option(QString::fromLatin1(name))->text(), QStringLiteral("人並み"));
    }
    // The explanation area starts empty, the picture covering the text label.
    QVERIFY(Label(QStringLiteral("Label1"))->text().isEmpty());
    QVERIFY(Label(QStringLiteral("Label2"))->text().isEmpty());
    QCOMPARE(Picture1()->geometry(), QRect(20, 285, 465, 95));
    QVERIFY(driver_->Messages().empty());
  }

  // The table disables the main window while the computer players move; the rules being
  // edited meanwhile stay usable, and the window goes when the main window does.
  void staysUsableWhileTheMainWindowIsDisabled() {
    main_->show();
    Open();
    main_->setEnabled(false);
    // Disabling a QWidget also disables its children, so a window that belongs to the main window
    // has to be exempted for this to hold.
    QVERIFY(Window()->isEnabled());
    QVERIFY(Check1(0)->isEnabled());
    Check1(0)->click();
    QVERIFY(!Check1(0)->isChecked());
    main_->setEnabled(true);
    // The QPointer turns null when the window is destroyed. No Settle() follows, so the window has
    // to go together with the main window and not by a later deferred deletion.
    QPointer<RuleEstablish> window = Window();
    main_.reset();
    QVERIFY(!window);
  }

  // The places that are easy to get wrong: the two columns of rows, the frame-relative options
  // and the explanation area; and the mixed alignment of the points boxes.
  void layout_data() {
    // Places are relative to each control's parent, so an option inside a frame counts from the
    // frame's corner. Rows are 25 pixels apart and each column has eight: row 7 lies at 30 + 7 *
    // 25 = 205, row 8 starts again at 30 in the second column, and row 15 is back at 205.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Check1_0") << "Check1_0" << QRect(30, 30, 90, 20);
    QTest::newRow("Text1_7") << "Text1_7" << QRect(120, 205, 32, 20);
    QTest::newRow("ScoreScroll8") << "ScoreScroll8" << QRect(356, 30, 17, 22);
    QTest::newRow("DekiyakuExplain15") << "DekiyakuExplain15" << QRect(376, 205, 40, 25);
    QTest::newRow("Option3") << "Option3" << QRect(8, 16, 153, 25);
    QTest::newRow("Option5_1") << "Option5_1" << QRect(16, 39, 65, 17);
    QTest::newRow("Option1_1") << "Option1_1" << QRect(578, 96, 50, 15);
    QTest::newRow("Label5") << "Label5" << QRect(20, 285, 465, 95);
    QTest::newRow("Label2") << "Label2" << QRect(20, 390, 465, 40);
    QTest::newRow("Command2") << "Command2" << QRect(510, 330, 75, 25);
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    Open();
    // Looking the control up as a plain QWidget lets one test body serve check boxes, bars, labels
    // and buttons alike.
    QCOMPARE(Control<QWidget>(name)->geometry(), place);
  }

  // Each captioned frame, drawn on its own: its caption sits on its top line, every control
  // inside lies below that line, and no other control of the window (the upper rule included)
  // runs into the caption.
  void framesKeepTheirCaptionsOnTheirLine_data() {
    QTest::addColumn<QString>("frame");
    for (const char* name : {"DekiyakuFrame", "SyoriFrame", "ComFrame", "Com1Frame", "Com2Frame"})
      QTest::newRow(name) << name;
  }
  void framesKeepTheirCaptionsOnTheirLine() {
    QFETCH(QString, frame);
    Open();
    RuleEstablish* w = Window();
    auto* f = Control<QWidget>(frame);
    QImage drawn(f->size(), QImage::Format_RGB32);
    const QColor none(Qt::magenta);
    // Magenta stands for "nothing drawn here"; the search for the line and the caption below
    // depends on the frame not using that colour itself.
    drawn.fill(none);
    // The empty flags replace the default ones, which would fill in the background and draw the
    // children. What remains is the frame's own line and caption.
    f->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());

    // The frame's top line: the first row drawn next to the right corner, where no caption is.
    const int width = drawn.width();
    auto drawnAt = [&](int x, int y) { return drawn.pixelColor(x, y) != none; };
    int line = -1;
    for (int y = 0; y < drawn.height() && line < 0; ++y) {
      bool across = true;
      // All five columns from width - 8 to width - 4 have to be drawn, so a single stray pixel is
      // not taken for the line.
      for (int x = width - 8; x < width - 3; ++x) across = across && drawnAt(x, y);
      if (across) line = y;
    }
    // With no line found, line is still -1 and the row comparisons below would mean nothing.
    QVERIFY(line >= 0);
    // The caption: whatever is drawn near the top between the frame's sides, but for the line.
    QRect caption;
    // The caption's rectangle grows by one pixel at a time. Rows line and line + 1 are left out
    // because the frame's line takes up both, and the outer columns because its sides would widen
    // the result. A caption is looked for down to nine rows below the line.
    for (int y = 0; y < line + 10 && y < drawn.height(); ++y)
      for (int x = 3; x < width - 10; ++x)
        if (y != line && y != line + 1 && drawnAt(x, y)) caption |= QRect(x, y, 1, 1);
    QVERIFY(caption.isValid());
    // The caption has to reach both above and below the line; one lying wholly on either side of
    // it has slipped.
    QVERIFY2(caption.top() < line && caption.bottom() > line,
             qPrintable(QStringLiteral("caption rows %1..%2, line at %3")
                            .arg(caption.top())
                            .arg(caption.bottom())
                            .arg(line)));

    // The line is two rows thick, so a child has to start at line + 2 or lower.
    for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(child->y() > line + 1, qPrintable(child->objectName()));
    // The caption was measured inside the frame, while the other controls are placed on the
    // window. Adding the frame's position brings both into the same coordinates.
    const QRect onWindow = caption.translated(f->pos());
    for (QWidget* other : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // The frames and boxes drawn around this one are no controls that it could run into.
      if (other == f || !other->isVisible() || other->geometry().contains(f->geometry())) continue;
      QVERIFY2(!other->geometry().intersects(onWindow), qPrintable(other->objectName()));
    }
  }

  // At every display size the middle column's rules and boxes end left of the frame
  // "コンピュータの強さ", so that none of their lines runs into it, and every points box of a
  // column is aligned alike.
  void theMiddleColumnStaysClearOfTheStrengthFrame_data() {
    QTest::addColumn<int>("percent");
    for (int percent : {75, 100, 125, 150, 175})
      QTest::newRow(qPrintable(QString::number(percent))) << percent;
  }
  void theMiddleColumnStaysClearOfTheStrengthFrame() {
    QFETCH(int, percent);
    // The scale has to be set before the window is opened, as the places are worked out for the
    // scale in force at that time.
    SetDisplayScale(percent / 100.0);
    // The guard also runs when a QVERIFY leaves the test early. Without it, a failure here would
    // leave the scale changed and upset the later tests that compare exact pixels.
    const auto back = qScopeGuard([] { SetDisplayScale(1.0); });
    Open();
    RuleEstablish* w = Window();
    QVERIFY(w);
    // Pictures are saved only when the variable names a folder. The folder has to exist already,
    // and a failed save does not fail the test.
    const QByteArray shots = qgetenv("YAMAGARA_SHOTS");
    if (!shots.isEmpty())
      w->grab().save(
          QStringLiteral("%1/rule-establish-%2.png").arg(QString::fromUtf8(shots)).arg(percent));
    const QRect strength = Control<QWidget>(QStringLiteral("ComFrame"))->geometry();
    for (const char* name : {"UpperRule", "LowerRule", "FukeBox", "Option1Box", "SyoriFrame"}) {
      const QRect r = Control<QWidget>(QLatin1String(name))->geometry();
      // right() is the last column inside the rectangle, so a control may end directly beside the
      // frame but not share a column with it.
      QVERIFY2(r.right() < strength.left(),
               qPrintable(QStringLiteral("%1 ends at %2, the frame starts at %3")
                              .arg(QLatin1String(name))
                              .arg(r.right())
                              .arg(strength.left())));
    }
  }

  // Each column's points boxes are aligned alike: the left column's to the right, the right
  // column's (rows 8 to 15, 花見 among them) to the left.
  void pointsBoxesAlignAsDesigned() {
    Open();
    for (int i = 0; i < kDekiyakuKinds; ++i) {
      const bool leftColumn = i < 8;
      // The mask drops the vertical part of the alignment, which would otherwise make the
      // comparison fail.
      QCOMPARE(Text1(i)->alignment() & Qt::AlignHorizontal_Mask,
               leftColumn ? Qt::AlignRight : Qt::AlignLeft);
    }
    // QFontInfo reports the family actually used for drawing, which can differ from the one the
    // font asks for.
    QCOMPARE(QFontInfo(Text1(0)->font()).family(), QStringLiteral("Liberation Serif"));
    // The tests that press Enter in a points box or on a check box rely on this button being the
    // default.
    QVERIFY(Button(QStringLiteral("Command2"))->isDefault());
  }

  void fukeOffDisablesTheSettlement_data() {
    QTest::addColumn<int>("settlement");
    QTest::addColumn<QString>("selected");
    QTest::newRow("88 each") << -1 << "Option3";
    QTest::newRow("no contest") << 0 << "Option2";
  }
  // A stored -1 selects Option3 and a 0 selects Option2. Both are greyed out here because the rule
  // itself is off, yet the stored choice still has to show.
  void fukeOffDisablesTheSettlement() {
    QFETCH(int, settlement);
    QFETCH(QString, selected);
    RuleFileRecord r = DefaultRuleRecord(30);
    r.FukeRule = kFalse;
    r.FukeSettlement = static_cast<std::int16_t>(settlement);
    WriteRule(r);
    Open();
    QVERIFY(!Check(QStringLiteral("Check2"))->isChecked());
    QVERIFY(!Option(QStringLiteral("Option2"))->isEnabled());
    QVERIFY(!Option(QStringLiteral("Option3"))->isEnabled());
    QVERIFY(Option(selected)->isChecked());
  }

  void ameSimaVoidingDisablesItsRow_data() {
    QTest::addColumn<int>("storedFlag");
    QTest::newRow("stored ticked") << 1;
    QTest::newRow("stored unticked") << 0;
  }
  // Both stored values have to end in the same state: while voiding is on, the row is unticked
  // whatever the file says about it.
  void ameSimaVoidingDisablesItsRow() {
    QFETCH(int, storedFlag);
    RuleFileRecord r = DefaultRuleRecord(30);
    r.AmeSimaNagashi = kTrue;
    r.YakuEnabled[kAmeSima] = static_cast<std::int16_t>(storedFlag);
    WriteRule(r);
    Open();
    QVERIFY(Check(QStringLiteral("AmeSimaCheck"))->isChecked());
    QVERIFY(!Check1(kAmeSima)->isChecked());
    QVERIFY(!Check1(kAmeSima)->isEnabled());
    QVERIFY(!Text1(kAmeSima)->isEnabled());
    QVERIFY(!ScoreScroll(kAmeSima)->isEnabled());
    // The row's explanation stays available, as it changes no setting.
    QVERIFY(Button(Name("DekiyakuExplain", kAmeSima))->isEnabled());
    // The rows on either side show that the handler reaches this one row and no neighbour.
    QVERIFY(Check1(kAmeSima - 1)->isEnabled() && Check1(kAmeSima + 1)->isEnabled());
  }

  void otherFlagsFromTheFile() {
    RuleFileRecord r = DefaultRuleRecord(30);
    r.YonmaiRule = kTrue;
    r.Com1Strength = kFalse;
    r.Com2Strength = kFalse;
    r.YakuEnabled[4] = 0;
    // 125 points put the bar at 300 - 125 = 175.
    r.YakuPoints[4] = 125;
    WriteRule(r);
    Open();
    QVERIFY(Option(QStringLiteral("Option1_0"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option4_1"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option5_1"))->isChecked());
    QVERIFY(!Check1(4)->isChecked());
    QCOMPARE(Text1(4)->text(), QStringLiteral("125"));
    QCOMPARE(ScoreScroll(4)->value(), 175);
  }

  // A hand-edited flag other than -1 / 0 reads in the window as the game plays it: on when it is
  // non-zero (so the window never shows a rule the game does not play).
  void storedFlagsReadAsTheGameReadsThem_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("-7") << -7 << true;
    QTest::newRow("0") << 0 << false;
  }
  void storedFlagsReadAsTheGameReadsThem() {
    QFETCH(int, stored);
    QFETCH(bool, on);
    const auto v = static_cast<std::int16_t>(stored);
    RuleFileRecord r = DefaultRuleRecord(30);
    r.YakuEnabled[3] = v;
    r.YonmaiRule = v;
    r.FukeRule = v;
    r.FukeSettlement = v;
    WriteRule(r);
    Open();
    QCOMPARE(Check1(3)->isChecked(), on);
    QCOMPARE(Option(QStringLiteral("Option1_0"))->isChecked(), on);
    QCOMPARE(Check(QStringLiteral("Check2"))->isChecked(), on);
    QCOMPARE(Option(QStringLiteral("Option3"))->isChecked(), on);
    // 雨シマ voiding on unticks its row, so it is tried on its own.
    r = DefaultRuleRecord(30);
    r.AmeSimaNagashi = v;
    WriteRule(r);
    // The window is still open from the first half, so this call refills it from the new record.
    Open();
    QCOMPARE(Check(QStringLiteral("AmeSimaCheck"))->isChecked(), on);
    QCOMPARE(Check1(kAmeSima)->isEnabled(), !on);
  }

  // The bar cannot show points outside 5..300: the box shows the file's number, the bar stops at
  // its end, and "O.K." asks for a valid number before anything is written.
  void pointsOutsideTheBarFromTheFile_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("position");
    QTest::newRow("400") << 400 << 0;
    QTest::newRow("301") << 301 << 0;
    QTest::newRow("4") << 4 << 295;
    QTest::newRow("0") << 0 << 295;
    QTest::newRow("-20") << -20 << 295;
  }
  // The bar covers 0 to 295. 400 points would need position -100 and stop at 0; 4 points would
  // need 296 and stop at 295. When the bar is moved to its end, its handler must not write 300 or
  // 5 into the box, or the file's odd number would be replaced unnoticed.
  void pointsOutsideTheBarFromTheFile() {
    QFETCH(int, points);
    QFETCH(int, position);
    RuleFileRecord r = DefaultRuleRecord(30);
    r.YakuPoints[9] = static_cast<std::int16_t>(points);
    WriteRule(r);
    const QByteArray before = dir_->Read("Rule");
    Open();
    QCOMPARE(Text1(9)->text(), QString::number(points));
    QCOMPARE(ScoreScroll(9)->value(), position);
    Button(QStringLiteral("Command2"))->click();
    QCOMPARE(driver_->Messages().size(), 1u);
    QCOMPARE(driver_->Messages()[0].text, kPointsMessage);
    // The whole file is compared byte for byte, so even a rewrite that changed one unrelated field
    // would be caught.
    QCOMPARE(dir_->Read("Rule"), before);
    QVERIFY(Window());
  }

  void scrollArrowsStepByFive() {
    Open();
    // The first and the last row, one from each column.
    for (int row : {0, 15}) {
      QScrollBar* bar = ScoreScroll(row);
      bar->setValue(100);
      QCOMPARE(Text1(row)->text(), QStringLiteral("200"));
      // A step towards the top lowers the position and raises the points: 100 becomes 95, which is
      // 205 points. The two steps back give 105, or 195 points.
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the upper arrow
      QCOMPARE(Text1(row)->text(), QStringLiteral("205"));
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      QCOMPARE(Text1(row)->text(), QStringLiteral("195"));
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
      // At either end a further step changes nothing: the points stay at 300 here, and at 5 after
      // the page step below.
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      QCOMPARE(Text1(row)->text(), QStringLiteral("300"));
      bar->triggerAction(QAbstractSlider::SliderToMaximum);
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      QCOMPARE(Text1(row)->text(), QStringLiteral("5"));
    }
    // Typing leaves the bar where it was.
    Type(3, QStringLiteral("123"));
    // 230 still stands for the row's 70 default points, although the box now says 123.
    QCOMPARE(ScoreScroll(3)->value(), 230);
  }

  // The limits apply to the number as typed, before rounding: 4.9 would round to 5 and 300.5 to
  // 300, yet both are refused. The text also has to be a number as a whole, so "12abc" does not
  // pass as 12.
  void okRefusesPointsOutside5To300_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("301") << 0 << "301";
    QTest::newRow("4") << 7 << "4";
    QTest::newRow("4.9") << 8 << "4.9";
    QTest::newRow("300.5") << 2 << "300.5";
    QTest::newRow("abc") << 8 << "abc";
    QTest::newRow("12abc") << 11 << "12abc";
    QTest::newRow("empty") << 15 << "";
    QTest::newRow("spaces") << 5 << "   ";
  }
  void okRefusesPointsOutside5To300() {
    QFETCH(int, row);
    QFETCH(QString, text);
    const QByteArray before = dir_->Read("Rule");
    Open();
    Type(row, text);
    // Row 15 gets the second wrong value, except when it is the row under test; then row 14 does.
    // The message text is the same for either row, so it is the count of one that shows the check
    // stops at the first.
    Type(row == 15 ? 14 : 15, QStringLiteral("999"));  // a later row is wrong too
    Button(QStringLiteral("Command2"))->click();
    QCOMPARE(driver_->Messages().size(), 1u);  // only the first wrong row is reported
    const SeenMessage& m = driver_->Messages()[0];
    QCOMPARE(m.title, QStringLiteral("ヤマガラ"));
    QCOMPARE(m.text, kPointsMessage);
    QCOMPARE(m.icon, QMessageBox::NoIcon);
    QCOMPARE(m.buttons, std::vector<QString>{QStringLiteral("OK")});
    QVERIFY(Window() && Window()->isVisible());
    // The refused text is left in its box for the player to correct.
    QCOMPARE(Text1(row)->text(), text);
    QCOMPARE(dir_->Read("Rule"), before);
  }

  // The refused attempt comes first, so the second Enter also shows that the window still works
  // after the message has been answered.
  void enterInABoxPressesOk() {
    Open();
    Type(3, QStringLiteral("abc"));
    QTest::keyClick(Text1(3), Qt::Key_Return);
    QCOMPARE(driver_->Messages().size(), 1u);
    QCOMPARE(driver_->Messages()[0].text, kPointsMessage);
    Type(3, QStringLiteral("75"));
    QTest::keyClick(Text1(3), Qt::Key_Return);
    Settle();
    // After a successful save the window closes itself; Settle() above has carried out the
    // deletion.
    QVERIFY(!Window());
    QCOMPARE(FileRecord().YakuPoints[3], 75);
  }

  // Enter by keyboard: the focused button is pressed; with the focus on any other control the
  // default button "O.K." is. An edit (row 0 unticked, row 3 at 75) shows whether it was saved.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("title");  // Label1 afterwards, for the 説明 buttons
    QTest::newRow("O.K.") << "Command2" << true << QString();
    QTest::newRow("キャンセル") << "Command3" << false << QString();
    QTest::newRow("既定値に戻す") << "Command1" << false << QString();
    QTest::newRow("説明 of a row") << "DekiyakuExplain5" << false << Utf8(ExplainDekiyaku(5).Title);
    QTest::newRow("説明 of 雨シマ") << "AmesimaExplain" << false << QStringLiteral("役流し");
    QTest::newRow("説明 of フケ") << "Command4" << false << QStringLiteral("フケ");
    QTest::newRow("a check box") << "Check1_2" << true << QString();
    QTest::newRow("an option button") << "Option4_1" << true << QString();
    QTest::newRow("a points box") << "Text1_3" << true << QString();
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(bool, saved);
    QFETCH(QString, title);
    const QByteArray before = dir_->Read("Rule");
    Open();
    RuleEstablish* w = Window();
    w->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the focus check below would
    // fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
    Check1(0)->setChecked(false);
    Type(3, QStringLiteral("75"));
    // The focus goes round the buttons first, as a keyboard player's Tab takes it.
    Button(QStringLiteral("Command3"))->setFocus(Qt::TabFocusReason);
    // A push button in a dialog can become the default while it has the focus. Having passed over
    // キャンセル, the focus now moves to the target; if キャンセル stayed the default, Enter on a check box
    // would close the window without saving.
    auto* target = Find<QWidget>(w, focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_Return);
    Settle();
    // The window goes after a save and after キャンセル; the 既定値に戻す and 説明 buttons leave it open.
    QCOMPARE(Window() == nullptr, saved || focus == QLatin1String("Command3"));
    if (saved) {
      QCOMPARE(FileRecord().YakuEnabled[0], 0);
      QCOMPARE(FileRecord().YakuPoints[3], 75);
    } else {
      QCOMPARE(dir_->Read("Rule"), before);
    }
    // The typed 75 is replaced by the default, which proves that this button and not "O.K." was
    // pressed.
    if (focus == QLatin1String("Command1"))
      QCOMPARE(Text1(3)->text(), QString::number(DefaultRuleSet().YakuRule[3].Points));
    if (!title.isEmpty()) QCOMPARE(Label(QStringLiteral("Label1"))->text(), title);
    QVERIFY(driver_->Messages().empty());
  }

  // A half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14, while 299.6 simply
  // rounds to 300. Spaces around the number and full-width digits are accepted too.
  void okAcceptsAndRoundsHalfToEven_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("300") << "300" << 300;
    QTest::newRow("12.5") << "12.5" << 12;
    QTest::newRow("13.5") << "13.5" << 14;
    QTest::newRow("299.6") << "299.6" << 300;
    QTest::newRow("5.0") << "5.0" << 5;
    QTest::newRow("spaced") << " 40 " << 40;
    QTest::newRow("full-width") << "１２．５" << 12;
  }
  void okAcceptsAndRoundsHalfToEven() {
    QFETCH(QString, text);
    QFETCH(int, stored);
    Open();
    Type(6, text);
    Button(QStringLiteral("Command2"))->click();
    Settle();
    QVERIFY(driver_->Messages().empty());
    QVERIFY(!Window());
    QCOMPARE(FileRecord().YakuPoints[6], stored);
  }

  // Each stored strength selects its button and "O.K." writes it back; a value the game never
  // writes shows as お子様 and is written as 0.
  void strengthsRoundTrip_data() {
    QTest::addColumn<int>("com1");
    QTest::addColumn<int>("com2");
    QTest::addColumn<QString>("button1");
    QTest::addColumn<QString>("button2");
    QTest::addColumn<int>("written1");
    QTest::addColumn<int>("written2");
    // The buttons are not in the order of the stored numbers: -1, 0, 1 and 2 select the buttons
    // ending in _0, _1, _2 and _3. The first two rows give the players crossed values, so a mix-up
    // of the two fields would show.
    QTest::newRow("master, beginner") << 1 << 2 << "Option4_2"
                                      << "Option5_3" << 1 << 2;
    QTest::newRow("beginner, master") << 2 << 1 << "Option4_3"
                                      << "Option5_2" << 2 << 1;
    QTest::newRow("ordinary, child") << -1 << 0 << "Option4_0"
                                     << "Option5_1" << -1 << 0;
    QTest::newRow("unknown values") << 5 << -3 << "Option4_1"
                                    << "Option5_1" << 0 << 0;
  }
  void strengthsRoundTrip() {
    QFETCH(int, com1);
    QFETCH(int, com2);
    QFETCH(QString, button1);
    QFETCH(QString, button2);
    QFETCH(int, written1);
    QFETCH(int, written2);
    RuleFileRecord r = DefaultRuleRecord(30);
    r.Com1Strength = static_cast<std::int16_t>(com1);
    r.Com2Strength = static_cast<std::int16_t>(com2);
    WriteRule(r);
    Open();
    QVERIFY(Option(button1)->isChecked());
    QVERIFY(Option(button2)->isChecked());
    const QByteArray shots = qgetenv("YAMAGARA_SHOTS");
    if (!shots.isEmpty())
      Window()->grab().save(QString::fromUtf8(shots) + QStringLiteral("/rule_strengths.png"));
    // Nothing is edited between opening and saving, so a difference in the file comes from the
    // window's own conversion, as when 5 and -3 both turn into 0.
    Button(QStringLiteral("Command2"))->click();
    Settle();
    QCOMPARE(FileRecord().Com1Strength, written1);
    QCOMPARE(FileRecord().Com2Strength, written2);
  }

  // The two players' buttons form separate groups: the second click must not clear the first
  // player's choice, although both are radio buttons in the same window.
  void strengthButtonsAreOneChoicePerPlayer() {
    Open();
    Option(QStringLiteral("Option4_2"))->click();
    Option(QStringLiteral("Option5_3"))->click();
    for (const char* off : {"Option4_0", "Option4_1", "Option4_3", "Option5_0", "Option5_2"})
      QVERIFY2(!Option(QString::fromLatin1(off))->isChecked(), off);
    QVERIFY(Option(QStringLiteral("Option4_2"))->isChecked());
    Button(QStringLiteral("Command1"))->click();  // 既定値に戻す: 人並み for both
    QVERIFY(Option(QStringLiteral("Option4_0"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option5_0"))->isChecked());
    // Only the first player's strength is changed after the reset, so the file should hold 2 for
    // that player and the default -1 for the other.
    Option(QStringLiteral("Option4_3"))->click();
    Button(QStringLiteral("Command2"))->click();
    Settle();
    QCOMPARE(FileRecord().Com1Strength, std::int16_t{2});
    QCOMPARE(FileRecord().Com2Strength, std::int16_t{-1});
  }

  // Every control lands in its field; the speed is the game's at the moment of "O.K.", and the
  // field the game never reads is kept.
  void okWritesEveryControl() {
    RuleFileRecord r = DefaultRuleRecord(30);
    // The window offers no control for this field, so an unusual value shows whether it survives a
    // save.
    r.Reserved = 0x1234;
    WriteRule(r);
    Open();
    Check1(1)->click();
    Check1(7)->click();
    // Position 50 stands for 300 - 50 = 250 points.
    ScoreScroll(0)->setValue(50);
    Check(QStringLiteral("AmeSimaCheck"))->click();
    Option(QStringLiteral("Option1_0"))->click();
    // This has to come before Check2 is switched off: that disables the option, and a click on a
    // disabled button does nothing.
    Option(QStringLiteral("Option2"))->click();
    Check(QStringLiteral("Check2"))->click();
    Option(QStringLiteral("Option4_1"))->click();
    // Changed after opening, so a speed remembered from that time would be saved as 30 and not
    // 125.
    speed_ = 1.25;
    Button(QStringLiteral("Command2"))->click();
    Settle();
    QVERIFY(!Window());

    RuleFileRecord want = DefaultRuleRecord(125);
    want.Reserved = 0x1234;
    want.YakuEnabled[1] = 0;
    want.YakuEnabled[7] = 0;
    want.YakuEnabled[kAmeSima] = 0;  // unticked and disabled by the voiding rule
    want.YakuPoints[0] = 250;
    want.AmeSimaNagashi = kTrue;
    want.YonmaiRule = kTrue;
    want.FukeRule = kFalse;
    want.FukeSettlement = kFalse;  // written although its option is disabled
    want.Com1Strength = kFalse;
    want.Com2Strength = kTrue;
    // Comparing the complete record also proves that the fields without a matching click, such as
    // Com2Strength, kept their values.
    QCOMPARE(FileRecord(), want);
  }

  // The way back is not symmetrical: switching voiding off enables the row's controls again but
  // does not restore its tick.
  void ameSimaCheckTransitions() {
    Open();
    QCheckBox* ameSima = Check(QStringLiteral("AmeSimaCheck"));
    ameSima->click();
    QVERIFY(!Check1(kAmeSima)->isChecked());
    QVERIFY(!Check1(kAmeSima)->isEnabled() && !Text1(kAmeSima)->isEnabled() &&
            !ScoreScroll(kAmeSima)->isEnabled());
    ameSima->click();
    QVERIFY(!ameSima->isChecked());
    QVERIFY(Check1(kAmeSima)->isEnabled() && Text1(kAmeSima)->isEnabled() &&
            ScoreScroll(kAmeSima)->isEnabled());
    QVERIFY(!Check1(kAmeSima)->isChecked());  // the player ticks it again if wanted
  }

  void fukeCheckTransitions() {
    Open();
    QCheckBox* fuke = Check(QStringLiteral("Check2"));
    Option(QStringLiteral("Option2"))->click();
    fuke->click();
    QVERIFY(!Option(QStringLiteral("Option2"))->isEnabled());
    QVERIFY(!Option(QStringLiteral("Option3"))->isEnabled());
    QVERIFY(Option(QStringLiteral("Option2"))->isChecked());  // the choice stays while disabled
    fuke->click();
    // Switching the rule on again selects Option3, even though Option2 was chosen before and was
    // kept while disabled. A fill that sets Check2 therefore has to apply the stored settlement
    // afterwards.
    QVERIFY(Option(QStringLiteral("Option3"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option2"))->isEnabled());
    QVERIFY(Option(QStringLiteral("Option3"))->isEnabled());
  }

  void defaultsThenCancelLeaveTheFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("キャンセル") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "escape";
  }
  // The stored record differs from the defaults in the fields that have controls, so the reset has
  // real work to do, and saving it by mistake would change the file.
  void defaultsThenCancelLeaveTheFile() {
    QFETCH(QString, how);
    RuleFileRecord r = DefaultRuleRecord(77);
    r.Reserved = -5;
    for (int i = 0; i < kDekiyakuKinds; ++i) {
      r.YakuEnabled[i] = static_cast<std::int16_t>(i % 2);
      r.YakuPoints[i] = 100;
    }
    r.AmeSimaNagashi = kTrue;
    r.YonmaiRule = kTrue;
    r.FukeRule = kFalse;
    r.FukeSettlement = kFalse;
    r.Com1Strength = kFalse;
    r.Com2Strength = kFalse;
    WriteRule(r);
    const QByteArray before = dir_->Read("Rule");
    Open();
    Button(QStringLiteral("Command1"))->click();

    const RuleSet d = DefaultRuleSet();
    for (int i = 0; i < kDekiyakuKinds; ++i) {
      QVERIFY(Check1(i)->isChecked() && Check1(i)->isEnabled());
      QCOMPARE(Text1(i)->text(), QString::number(d.YakuRule[i].Points));
      QCOMPARE(ScoreScroll(i)->value(), 300 - d.YakuRule[i].Points);
    }
    // The stored voiding rule had disabled this row, so the reset has to enable its box and bar
    // again as well as clear the rule.
    QVERIFY(Text1(kAmeSima)->isEnabled() && ScoreScroll(kAmeSima)->isEnabled());
    QVERIFY(!Check(QStringLiteral("AmeSimaCheck"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option1_1"))->isChecked());
    QVERIFY(Check(QStringLiteral("Check2"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option3"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option3"))->isEnabled());
    QVERIFY(Option(QStringLiteral("Option4_0"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option5_0"))->isChecked());
    QCOMPARE(dir_->Read("Rule"), before);  // nothing is written until "O.K."

    if (how == "cancel")
      Button(QStringLiteral("Command3"))->click();
    else if (how == "close")
      QVERIFY(Window()->close());
    else
      QTest::keyClick(Window(), Qt::Key_Escape);
    Settle();
    QVERIFY(!Window());
    // The same bytes as before, so the stored speed of 77 and the reserved -5 are untouched as
    // well.
    QCOMPARE(dir_->Read("Rule"), before);
    QVERIFY(driver_->Messages().empty());
  }

  void openingAgainRefillsTheSameWindow() {
    Open();
    RuleEstablish* first = Window();
    Type(0, QStringLiteral("77"));
    Check(QStringLiteral("Check2"))->click();
    Button(QStringLiteral("Command4"))->click();  // the fuke text, the picture collapsed
    QCOMPARE(Picture1()->size(), QSize(0, 0));

    // Meanwhile the file gets 雨シマ voiding with row 14 stored ticked, and the window has the
    // voiding ticked already: the refill must still leave row 14 unticked and disabled.
    RuleFileRecord r = DefaultRuleRecord(30);
    r.AmeSimaNagashi = kTrue;
    WriteRule(r);
    // Setting a check box to the state it already has emits no toggle signal. A refill that left
    // the row to the handler would therefore show it ticked, as stored.
    Check(QStringLiteral("AmeSimaCheck"))->click();
    Open();

    int windows = 0;
    // The comparison adds 1 for each matching window, so a second one created by mistake would be
    // counted.
    for (QWidget* w : QApplication::topLevelWidgets())
      windows += qobject_cast<RuleEstablish*>(w) != nullptr;
    QCOMPARE(windows, 1);
    QCOMPARE(Window(), first);
    QVERIFY(first->isVisible());
    // 200 is the default for row 0 and comes from the record just written.
    QCOMPARE(Text1(0)->text(), QStringLiteral("200"));  // the unsaved edit is gone
    QVERIFY(Check(QStringLiteral("Check2"))->isChecked());
    QVERIFY(Option(QStringLiteral("Option3"))->isEnabled());
    QVERIFY(Check(QStringLiteral("AmeSimaCheck"))->isChecked());
    QVERIFY(!Check1(kAmeSima)->isChecked());
    QVERIFY(!Check1(kAmeSima)->isEnabled());
    // The picture is laid out at full size again and hides the text; the labels keep theirs.
    QCOMPARE(Picture1()->geometry(), QRect(20, 285, 465, 95));
    QCOMPARE(Label(QStringLiteral("Label1"))->text(), QStringLiteral("フケ"));
    QCOMPARE(Label(QStringLiteral("Label5"))->text(), Utf8(ExplainFuke().Text));
  }

  void failedWriteKeepsTheWindowAndItsEdits_data() {
    QTest::addColumn<bool>("folderGone");
    QTest::newRow("Rule read-only") << false;
    QTest::newRow("folder gone") << true;
  }
  // The obstacle is set up after Open(), since the window needs a readable file to appear at all.
  // The read-only row relies on the tests running as a user bound by file permissions; root could
  // write all the same.
  void failedWriteKeepsTheWindowAndItsEdits() {
    QFETCH(bool, folderGone);
    const QByteArray before = dir_->Read("Rule");
    Open();
    const fs::path rule = RuleFilePath(dir_->Path());
    if (folderGone)
      fs::remove_all(dir_->Path());
    else
      fs::permissions(rule, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                      fs::perm_options::replace);
    Type(0, QStringLiteral("150"));
    Button(QStringLiteral("Command2"))->click();
    Settle();

    QCOMPARE(driver_->Messages().size(), 1u);
    QCOMPARE(driver_->Messages()[0].title, QStringLiteral("エラー"));
    QVERIFY(driver_->Messages()[0].text.contains(QStringLiteral("保存できませんでした")));
    QVERIFY(Window() && Window()->isVisible());
    QCOMPARE(Text1(0)->text(), QStringLiteral("150"));
    if (folderGone) {
      // The failed save must not bring the folder or the file back.
      QVERIFY(!fs::exists(rule));
    } else {
      QCOMPARE(dir_->Read("Rule"), before);
    }
  }

  // Opening reports the problem and stops there: one error message, no window, and the folder left
  // without a Rule file.
  void missingFileOpensNoWindow() {
    fs::remove(RuleFilePath(dir_->Path()));
    Open();
    QVERIFY(!Window());
    QCOMPARE(driver_->Messages().size(), 1u);
    QCOMPARE(driver_->Messages()[0].title, QStringLiteral("エラー"));
    QVERIFY(!fs::exists(RuleFilePath(dir_->Path())));  // nothing writes a fresh file
  }

  // The window edits the file only: the rules a game was started with stay, the next game
  // loads the new ones.
  void savingDuringAGameLeavesItsRules() {
    RuleSet inGame;
    QVERIFY(LoadRuleSet(dir_->Path(), inGame).ok);
    // A copy to compare with after the save, since inGame itself is what must not change.
    const RuleSet atStart = inGame;
    Open();
    Type(0, QStringLiteral("100"));
    Check(QStringLiteral("AmeSimaCheck"))->click();
    Option(QStringLiteral("Option5_1"))->click();
    Button(QStringLiteral("Command2"))->click();
    Settle();
    QVERIFY(!Window());
    QCOMPARE(inGame, atStart);
    RuleSet next;
    QVERIFY(LoadRuleSet(dir_->Path(), next).ok);
    QCOMPARE(next.YakuRule[0].Points, 100);
    // The row was not clicked; it is stored as off because switching the voiding rule on unticked
    // it.
    QCOMPARE(next.YakuRule[kAmeSima].Enabled, kFalse);
    QCOMPARE(next.AmeSimaNagashi, kTrue);
    QCOMPARE(next.Com2Strength, kFalse);
  }

  // ---- the explanations ----

  void dekiyakuExampleDrawsItsCards_data() {
    // The buttons are pressed in order and only the last example is checked. Row 3 draws seven
    // cards across the area, so pressing another row after it shows whether old cards are wiped.
    QTest::addColumn<QList<int>>("presses");
    QTest::newRow("七短") << QList<int>{3};
    QTest::newRow("五光 after 七短") << QList<int>{3, 0};
    QTest::newRow("月見 after 六短") << QList<int>{4, 8};
    QTest::newRow("松桐坊主") << QList<int>{2};
    QTest::newRow("桐シマ") << QList<int>{15};
  }
  void dekiyakuExampleDrawsItsCards() {
    QFETCH(QList<int>, presses);
    Open();
    for (int i : presses) Button(Name("DekiyakuExplain", i))->click();
    const int i = presses.back();
    const DekiyakuExplanation e = ExplainDekiyaku(i);
    QCOMPARE(Label(QStringLiteral("Label1"))->text(), Utf8(e.Title));
    QCOMPARE(Label(QStringLiteral("Label2"))->text(), Utf8(e.Text));
    QCOMPARE(Picture1()->geometry(), QRect(20, 285, 465, 95));

    const QImage shown = Picture1()->Snapshot();
    const QColor back = Picture1()->BackColor();
    const int count = static_cast<int>(e.Fudas.size());
    for (int k = 0; k < count; ++k) {
      // Card k starts at 5 + 65 * k, so the second is at 70 and the seventh at 395. A strip of
      // five pixels to the left of each belongs to the background.
      const QImage card = shown.copy(5 + 65 * k, 5, kFudaWidth, kFudaHeight);
      QVERIFY2(card == CardImage(e.Fudas[k]), qPrintable(QStringLiteral("card %1").arg(k)));
      QVERIFY(AllOneColour(shown, QRect(65 * k, 0, 5, 95), back));  // the gaps between cards
    }
    // Whatever an earlier example drew to the right of this one is gone.
    QVERIFY(AllOneColour(shown, QRect(65 * count, 0, 465 - 65 * count, 95), back));
    QVERIFY(AllOneColour(shown, QRect(0, 85, 465, 10), back));
  }

  void ribbonExamplesFillTheArea() {
    Open();
    Button(Name("DekiyakuExplain", 3))->click();
    QCOMPARE(ExplainDekiyaku(3).Fudas.size(), 7u);
    QCOMPARE(Label(QStringLiteral("Label2"))->text(),
             QStringLiteral("「柳」以外の短冊を七枚揃えたもの。\n上に表示したのは１つの例です。"));
    const QImage shown = Picture1()->Snapshot();
    // 395 is 5 + 65 * 6, the place of the seventh and last card.
    QVERIFY(shown.copy(395, 5, kFudaWidth, kFudaHeight) == CardImage(37));
  }

  void textExplanationsAndBack() {
    Open();
    Button(Name("DekiyakuExplain", 5))->click();
    Button(QStringLiteral("AmesimaExplain"))->click();
    // The picture covers Label5, so a text explanation shrinks it to nothing to bring the text
    // into view; the next card example has to give it back its full size.
    QCOMPARE(Picture1()->geometry(), QRect(30, 285, 0, 0));
    QVERIFY(Label(QStringLiteral("Label5"))->isVisible());
    QCOMPARE(Label(QStringLiteral("Label1"))->text(), QStringLiteral("役流し"));
    QCOMPARE(Label(QStringLiteral("Label5"))->text(),
             QStringLiteral("\n雨シマが出来た場合、すべての出来役を無効にします。\n"
                            "取り札による精算だけを行います。\n\n"
                            "※フケを採用している場合は、フケが優先します。"));
    // The card example pressed just before had put its text here, so it has to be cleared.
    QVERIFY(Label(QStringLiteral("Label2"))->text().isEmpty());

    Button(Name("DekiyakuExplain", 8))->click();
    QCOMPARE(Picture1()->geometry(), QRect(20, 285, 465, 95));
    QCOMPARE(Label(QStringLiteral("Label1"))->text(), Utf8(DekiyakuName(8)));
    const QImage shown = Picture1()->Snapshot();
    QVERIFY(shown.copy(5, 5, kFudaWidth, kFudaHeight) == CardImage(28));
    QVERIFY(shown.copy(70, 5, kFudaWidth, kFudaHeight) == CardImage(32));
    // The text stays behind the picture, unseen.
    QVERIFY(Label(QStringLiteral("Label5"))->text().startsWith(QStringLiteral("\n雨シマ")));

    // A text after cards once more, this time with the other text button, so that both are seen to
    // collapse the picture.
    Button(QStringLiteral("Command4"))->click();
    QCOMPARE(Picture1()->size(), QSize(0, 0));
    QCOMPARE(Label(QStringLiteral("Label1"))->text(), QStringLiteral("フケ"));
    QCOMPARE(Label(QStringLiteral("Label5"))->text(),
             QStringLiteral("\n取り札の合計点数が20点以下の場合、フケとなります。\n\n"
                            "※雨シマの役流しに優先します。"));
    QVERIFY(Label(QStringLiteral("Label2"))->text().isEmpty());
  }

  // Explaining changes no rule, whether the row is ticked, unticked or disabled.
  void explanationsTouchNoSetting() {
    const QByteArray before = dir_->Read("Rule");
    Open();
    // After these two clicks the rows include ticked, unticked and disabled ones, so the loop
    // below presses explanation buttons in all three situations.
    Check1(2)->click();
    Check(QStringLiteral("AmeSimaCheck"))->click();
    // Collects the settings as strings, so that a single comparison covers them and a mismatch can
    // be printed by QCOMPARE.
    auto state = [this] {
      QStringList s;
      for (int i = 0; i < kDekiyakuKinds; ++i)
        s << QStringLiteral("%1 %2 %3 %4")
                 .arg(Check1(i)->isChecked())
                 .arg(Check1(i)->isEnabled())
                 .arg(Text1(i)->text())
                 .arg(ScoreScroll(i)->value());
      for (const char* name : {"Option1_0", "Option3", "Option2", "Option4_0", "Option5_0"})
        s << QStringLiteral("%1 %2")
                 .arg(Option(QString::fromLatin1(name))->isChecked())
                 .arg(Option(QString::fromLatin1(name))->isEnabled());
      s << QString::number(Check(QStringLiteral("AmeSimaCheck"))->isChecked())
        << QString::number(Check(QStringLiteral("Check2"))->isChecked());
      return s;
    };
    const QStringList edited = state();
    for (int i = 0; i < kDekiyakuKinds; ++i) {
      Button(Name("DekiyakuExplain", i))->click();
      // The title has to change with each press; otherwise a button that did nothing would pass
      // this test too.
      QCOMPARE(Label(QStringLiteral("Label1"))->text(), Utf8(ExplainDekiyaku(i).Title));
    }
    Button(QStringLiteral("AmesimaExplain"))->click();
    Button(QStringLiteral("Command4"))->click();
    QCOMPARE(state(), edited);
    QCOMPARE(dir_->Read("Rule"), before);
  }
};

// The class is declared in a source file, so the moc output has to be included here, below the
// class, for its test slots to be found.
QTEST_MAIN(RuleEstablishTest)
#include "rule_establish_test.moc"
