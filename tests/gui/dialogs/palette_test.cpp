// Under a dark desktop palette every label of every window still stands out from what lies
// behind it: the game keeps its own light palette.
#include <QLabel>
#include <QtTest>
#include <cmath>

#include "support/gui_support.h"
#include "windows/dialogs/game_result_window.h"
#include "windows/dialogs/month_result_window.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/dialogs/record_room_window.h"
#include "windows/dialogs/rule_establish_window.h"
#include "windows/dialogs/sokudo_window.h"
#include "windows/dialogs/ver_info_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// Gives relative luminance: each 0 to 255 channel is scaled to 0 to 1, turned from its sRGB
// encoding into linear light, then weighted. The weights add up to 1, so black gives 0 and white
// gives 1.
double Luminance(const QColor& c) {
  auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The order of the two colours does not matter, since the lighter one always goes on top. Equal
// colours give 1, and black against white gives 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a label is drawn on: that of the nearest widget that fills its background.
QColor BehindOf(const QWidget* label) {
  // The walk starts at the label itself, so a label that fills its own background is judged
  // against that colour, and it goes no further up than the label's window.
  for (const QWidget* w = label; w; w = w->parentWidget())
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  return Qt::white;
}

// Text and background roles are both set, so a window that overrides just one of a pair is caught:
// the 230 grey text left on a white background has a contrast of only about 1.25.
QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(35, 35, 35));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(20, 20, 20));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::Button, QColor(45, 45, 45));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  return p;
}

}  // namespace

class PaletteTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void everyLabelOfEveryWindowIsReadableUnderADarkPalette() {
    // The dark palette has to be in place before the game starts, because the test is about the
    // game's start and windows replacing it.
    QApplication::setPalette(DarkPalette());
    DataDir dir;
    auto program = StartIn(dir);
    QVERIFY(program);
    MainWindow& form = program->Window();
    double speed = 0.3;
    OyaKime draw(&form);
    MonthResult month(&form);
    GameResult game(&form);
    RecordRoom records(&form, dir.Path());
    RuleEstablish rules(&form, dir.Path(), speed);
    Sokudo speedWindow(&form, dir.Path(), speed);
    VerInfo version(&form);
    const std::vector<QWidget*> windows{&form,    &draw,  &month,       &game,
                                        &records, &rules, &speedWindow, &version};
    int labels = 0;
    for (QWidget* window : windows) {
      for (QLabel* label : window->findChildren<QLabel*>()) {
        ++labels;
        const QColor text = label->palette().color(label->foregroundRole());
        const double ratio = Contrast(text, BehindOf(label));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 / %2: %3")
                                              .arg(window->objectName(), label->objectName())
                                              .arg(ratio)));
      }
    }
    // Without this the test would pass when the search finds no labels at all.
    QVERIFY(labels > 40);
  }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
