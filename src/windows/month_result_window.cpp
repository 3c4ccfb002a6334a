/*
 * Creates the labels and buttons once in the constructor, which ends by laying them out, so the
 * window can be filled and run again for each settlement. Fill must come before Run: it writes the
 * three columns of numbers and decides which of the two buttons can be seen. A pressed button
 * stores its answer in choice_ and closes the dialog, and Run hands that answer back once the
 * modal loop has ended.
 */
#include "windows/month_result_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "windows/window_support.h"

namespace yamagara {

namespace {

// The colours hold red in the lowest byte and blue in the highest: 0x80C0FF is red 0xFF = 255,
// green 0xC0 = 192, blue 0x80 = 128.
constexpr std::uint32_t kWindowColor = 0x80C0FF;  // RGB 255, 192, 128
constexpr std::uint32_t kBoxColor = 0xC0E0FF;     // RGB 255, 224, 192
constexpr int kSizeA = 12;
constexpr int kSizeB = 11;

const char* const kColumnNames[3] = {"人間", "弥次朗兵衛", "喜多八"};

// The text starts empty and is written by Fill.
QLabel* BoxLabel(QWidget* parent, const char* name, int index, const char* face) {
  QLabel* label = NewLabel(parent, ControlName(name, index), QString(), face, kSizeA, true,
                           Qt::AlignHCenter | Qt::AlignTop);
  SetLabelBorder(label, LabelBorder::Single);
  SetBackColor(label, kBoxColor);
  return label;
}

}  // namespace

MonthResult::MonthResult(QWidget* parent)
    : GameDialog(parent, QStringLiteral("MonthResult"), false) {
  SetBackColor(this, kWindowColor);
  for (int i = 0; i < 3; ++i) {
    label1_[i] = NewLabel(this, ControlName("Label1", i), QString::fromUtf8(kColumnNames[i]),
                          kMsPMincho, kSizeA, true, Qt::AlignHCenter | Qt::AlignTop);
    torifudaScore_[i] = BoxLabel(this, "TorifudaScore", i, kMsMincho);
    dekiyakuItiran_[i] = BoxLabel(this, "DekiyakuItiran", i, kMsMincho);
    score_[i] = BoxLabel(this, "Score", i, kMsPMincho);
    progressScore_[i] = BoxLabel(this, "ProgressScore", i, kMsPMincho);
  }
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
  label2_ = NewLabel(this, QStringLiteral("Label2"), QStringLiteral("取札点数"), kMsPGothic, kSizeB,
                     true, left);
  SetBackColor(label2_, kWindowColor);
  label4_ = NewLabel(this, QStringLiteral("Label4"), QStringLiteral("出来役"), kMsPGothic, kSizeB,
                     true, left);
  SetBackColor(label4_, kWindowColor);
  label3_ = NewLabel(this, QStringLiteral("Label3"), QStringLiteral("今月の得点"), kMsPGothic,
                     kSizeB, true, left);
  label5_ = NewLabel(this, QStringLiteral("Label5"), QStringLiteral("合計得点"), kMsPGothic, kSizeB,
                     true, left);
  line1_ = NewLine(this, QStringLiteral("Line1"), 0, 325, 445, 325);
  command1_ = NewButton(this, QStringLiteral("Command1"), QStringLiteral("次の月"), kMsPGothic,
                        kSizeB, true);
  command1_->setDefault(true);
  command2_ = NewButton(this, QStringLiteral("Command2"), QStringLiteral("１ゲーム終了です"),
                        kMsPGothic, kSizeB, true);
  command2_->hide();
  // The choice is stored before done() ends the modal loop, because Run returns choice_ as soon as
  // exec() comes back.
  connect(command1_, &QPushButton::clicked, this, [this] {
    choice_ = MonthResultChoice::NextMonth;
    done(QDialog::Accepted);
  });
  connect(command2_, &QPushButton::clicked, this, [this] {
    choice_ = MonthResultChoice::EndGame;
    done(QDialog::Accepted);
  });
  LayoutMonthResult();
}

// Safe to call repeatedly: it only moves existing controls and sets their font sizes again,
// leaving each font's face as the constructor chose it.
void MonthResult::LayoutMonthResult() {
  SetClientSize(this, 445, 420);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the origin falls back to (0, 0). A primary screen that starts at
  // (1920, 0) puts the window at (1940, 20).
  const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
  move(origin + QPoint(20, 20));
  for (int i = 0; i < 3; ++i) {
    // The columns are 120 apart and everything in one shares a centre line: in the first, 85 + 95
    // / 2, 95 + 75 / 2 and 80 + 105 / 2 all give 132.5. The third column's list ends at 80 + 240 +
    // 105 = 425, inside the client width of 445.
    PlaceControl(label1_[i], 95, 15, 85 + 120 * i, 5);
    PlaceControl(torifudaScore_[i], 75, 22, 95 + 120 * i, 25);
    PlaceControl(dekiyakuItiran_[i], 105, 230, 80 + 120 * i, 55);
    PlaceControl(score_[i], 75, 22, 95 + 120 * i, 295);
    PlaceControl(progressScore_[i], 75, 22, 95 + 120 * i, 335);
    for (QLabel* l :
         {label1_[i], torifudaScore_[i], dekiyakuItiran_[i], score_[i], progressScore_[i]}) {
      QFont f = l->font();
      f.setPointSize(FontPoints(kSizeA));
      l->setFont(f);
    }
  }
  PlaceControl(label2_, 80, 15, 12, 28);
  PlaceControl(label4_, 55, 15, 17, 58);
  PlaceControl(label3_, 85, 15, 3, 297);
  PlaceControl(label5_, 75, 15, 15, 338);
  PlaceControl(command1_, 75, 30, 110, 373);
  PlaceControl(command2_, 140, 30, 200, 373);
  for (QWidget* w :
       std::initializer_list<QWidget*>{label2_, label3_, label4_, label5_, command1_, command2_}) {
    QFont f = w->font();
    f.setPointSize(FontPoints(kSizeB));
    w->setFont(f);
  }
}

void MonthResult::Fill(const MonthSettlement& result, bool lastMonth) {
  for (int i = 0; i < 3; ++i) {
    torifudaScore_[i]->setText(QString::number(result.Torifuda[i]));
    score_[i]->setText(QString::number(result.Score[i]));
    progressScore_[i]->setText(QString::number(result.Total[i]));
    QString lines = QString::fromStdString(result.DekiyakuItiran[i]);
    // The list ends every line with a line feed; the last one would only add an empty line.
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    dekiyakuItiran_[i]->setText(lines);
  }
  setWindowTitle(QString::fromStdString(result.Title));
  // Exactly one of the two buttons is visible, so the player cannot go on after the last month or
  // end the game before it.
  command1_->setVisible(!lastMonth);
  command2_->setVisible(lastMonth);
}

MonthResultChoice MonthResult::Run() {
  // Clears the answer of an earlier run. If the dialog closes without either button being pressed,
  // NextMonth is what the caller gets.
  choice_ = MonthResultChoice::NextMonth;
  exec();
  return choice_;
}

}  // namespace yamagara
