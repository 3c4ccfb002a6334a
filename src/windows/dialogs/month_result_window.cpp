/*
 * Shows one month's settlement in three player columns and returns which button ended it. The
 * constructor creates the controls once; LayoutMonthResult gives them places and fonts, and Fill
 * writes the numbers and picks the one main button on show. Below the rows an unfolding area
 * breaks the scores down: FillDetails rebuilds its lines, and FitDetails measures them and sizes
 * the window. detailsShown_ outlives a fill, so Fill ends with ShowDetails, which measures the new
 * lines when the area is open. Run comes after Fill and reads the answer from choice_, which the
 * button handlers set.
 */
#include "windows/dialogs/month_result_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "windows/shared/result_texts.h"
#include "windows/shared/window_support.h"

namespace yamagara {

namespace {

constexpr std::uint32_t kWindowColor = 0x80C0FF;  // RGB 255, 192, 128
constexpr std::uint32_t kBoxColor = 0xC0E0FF;     // RGB 255, 224, 192
constexpr int kSizeA = 12;
constexpr int kSizeB = 11;

// 弥次朗兵衛 as the score line spells it, not PlayerNameOf's 弥次郎兵衛: both are the game's texts.
const char* const kColumnNames[3] = {QT_TRANSLATE_NOOP("MonthResultWindow", "人間"),
                                     QT_TRANSLATE_NOOP("MonthResultWindow", "弥次朗兵衛"),
                                     QT_TRANSLATE_NOOP("MonthResultWindow", "喜多八")};

// The bordered, tinted box shared by the four rows of values. It starts empty; Fill supplies the
// text and LayoutMonthResult the place.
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
    playerNames_[i] = NewLabel(this, ControlName("Label1", i),
                               QCoreApplication::translate("MonthResultWindow", kColumnNames[i]),
                               kMsPMincho, kSizeA, true, Qt::AlignHCenter | Qt::AlignTop);
    torifudaScores_[i] = BoxLabel(this, "TorifudaScore", i, kMsMincho);
    dekiyakuLists_[i] = BoxLabel(this, "DekiyakuItiran", i, kMsMincho);
    monthScores_[i] = BoxLabel(this, "Score", i, kMsPMincho);
    gameTotals_[i] = BoxLabel(this, "ProgressScore", i, kMsPMincho);
  }
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
  torifudaCaption_ = NewLabel(this, QStringLiteral("Label2"),
                              QCoreApplication::translate("MonthResultWindow", "取札点数"),
                              kMsPGothic, kSizeB, true, left);
  SetBackColor(torifudaCaption_, kWindowColor);
  dekiyakuCaption_ = NewLabel(this, QStringLiteral("Label4"),
                              QCoreApplication::translate("MonthResultWindow", "出来役"),
                              kMsPGothic, kSizeB, true, left);
  SetBackColor(dekiyakuCaption_, kWindowColor);
  monthScoreCaption_ = NewLabel(this, QStringLiteral("Label3"),
                                QCoreApplication::translate("MonthResultWindow", "今月の得点"),
                                kMsPGothic, kSizeB, true, left);
  gameTotalCaption_ = NewLabel(this, QStringLiteral("Label5"),
                               QCoreApplication::translate("MonthResultWindow", "合計得点"),
                               kMsPGothic, kSizeB, true, left);
  // The line at 325 parts the month's scores, which end at 295 + 22 = 317, from the running
  // totals, which begin at 335.
  separator_ = NewLine(this, QStringLiteral("Line1"), 0, 325, 445, 325);
  nextMonthButton_ = NewButton(this, QStringLiteral("Command1"),
                               QCoreApplication::translate("MonthResultWindow", "次の月"),
                               kMsPGothic, kSizeB, true);
  nextMonthButton_->setDefault(true);
  endGameButton_ = NewButton(this, QStringLiteral("Command2"),
                             QCoreApplication::translate("MonthResultWindow", "１ゲーム終了です"),
                             kMsPGothic, kSizeB, true);
  // Until Fill says otherwise the window offers the next month.
  endGameButton_->hide();
  // Off the rows, beside the buttons; Enter stays with the window's own button.
  detailsButton_ = NewButton(this, QStringLiteral("Details"), tr("内訳"), kMsPGothic, kSizeB, true);
  detailsButton_->setCheckable(true);
  detailsButton_->setAccessibleDescription(tr("今月の得点の内訳を表示する"));
  connect(detailsButton_, &QPushButton::toggled, this, &MonthResult::ShowDetails);
  detailsArea_ = new QScrollArea(this);
  detailsArea_->setObjectName(QStringLiteral("DetailsArea"));
  detailsArea_->setFrameShape(QFrame::NoFrame);
  // FitDetails sets the size of details_ itself; a resizable area would stretch or squeeze it to
  // the viewport instead.
  detailsArea_->setWidgetResizable(false);
  detailsArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  detailsArea_->setAccessibleName(tr("内訳"));
  SetBackColor(detailsArea_->viewport(), kWindowColor);
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it.
  details_ = new QWidget;
  SetBackColor(details_, kWindowColor);
  auto* detailsLayout = new QVBoxLayout(details_);
  detailsReason_ = NewLabel(details_, QStringLiteral("DetailsReason"), QString(), kMsPGothic, 10,
                            false, Qt::AlignLeft | Qt::AlignTop);
  detailsReason_->setWordWrap(true);
  detailsLayout->addWidget(detailsReason_);
  auto* columns = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    detailColumns_[i] = new QWidget(details_);
    detailColumns_[i]->setObjectName(ControlName("Details", i));
    detailColumns_[i]->setAccessibleName(tr("%1の内訳").arg(QString::fromUtf8(kColumnNames[i])));
    // A layout built with a widget as its parent installs itself there; FillDetails gets it back
    // through column->layout().
    new QGridLayout(detailColumns_[i]);
    // Equal stretch keeps the three columns equally wide however long their lines are.
    columns->addWidget(detailColumns_[i], 1, Qt::AlignTop);
  }
  detailsLayout->addLayout(columns);
  detailsArea_->setWidget(details_);
  detailsArea_->hide();
  setTabOrder(nextMonthButton_, endGameButton_);
  setTabOrder(endGameButton_, detailsButton_);
  // Must follow the creation of all the controls, since it uses their pointers.
  DescribeForReader();
  connect(nextMonthButton_, &QPushButton::clicked, this, [this] {
    choice_ = MonthResultChoice::NextMonth;
    done(QDialog::Accepted);
  });
  connect(endGameButton_, &QPushButton::clicked, this, [this] {
    choice_ = MonthResultChoice::EndGame;
    done(QDialog::Accepted);
  });
  LayoutMonthResult();
}

void MonthResult::DescribeForReader() {
  // Read as the window is looked at: the names, then each row from its caption on, then the
  // buttons. A box heard alone says whose it is and what it holds.
  for (int i = 0; i < 3; ++i) {
    const QString player = QCoreApplication::translate("MonthResultWindow", kColumnNames[i]);
    torifudaScores_[i]->setAccessibleDescription(
        QCoreApplication::translate("MonthResultWindow", "%1の取札点数").arg(player));
    dekiyakuLists_[i]->setAccessibleDescription(
        QCoreApplication::translate("MonthResultWindow", "%1の出来役").arg(player));
    monthScores_[i]->setAccessibleDescription(
        QCoreApplication::translate("MonthResultWindow", "%1の今月の得点").arg(player));
    gameTotals_[i]->setAccessibleDescription(
        QCoreApplication::translate("MonthResultWindow", "%1の合計得点").arg(player));
  }
  SetReadingOrder({playerNames_[0], playerNames_[1], playerNames_[2]});
  // Pairs each caption with its row of boxes by pointer, so the loop below can give the caption
  // first and then its three boxes from left to right.
  const std::pair<QLabel*, const std::array<QLabel*, 3>*> rows[] = {
      {torifudaCaption_, &torifudaScores_},
      {dekiyakuCaption_, &dekiyakuLists_},
      {monthScoreCaption_, &monthScores_},
      {gameTotalCaption_, &gameTotals_}};
  for (const auto& [caption, boxes] : rows) {
    SetReadingOrder({caption});
    for (QLabel* box : *boxes) SetReadingOrder({box});
  }
  SetReadingOrder({separator_, nextMonthButton_, endGameButton_, detailsButton_, detailsArea_});
}

// Sets the folded size of 445 by 420 even when the details are open; the ShowDetails call at the
// end of Fill makes the window tall again, so lay out first and fill afterwards.
void MonthResult::LayoutMonthResult() {
  SetClientSize(this, 445, 420);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the window is placed relative to 0, 0.
  const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
  move(origin + QPoint(20, 20));
  for (int i = 0; i < 3; ++i) {
    // PlaceControl takes width, height, left, top. The columns are 120 apart: for i = 2 the
    // dekiyaku box runs from 80 + 240 = 320 to 425, inside the 445 of the window.
    PlaceControl(playerNames_[i], 95, 15, 85 + 120 * i, 5);
    PlaceControl(torifudaScores_[i], 75, 22, 95 + 120 * i, 25);
    PlaceControl(dekiyakuLists_[i], 105, 230, 80 + 120 * i, 55);
    PlaceControl(monthScores_[i], 75, 22, 95 + 120 * i, 295);
    PlaceControl(gameTotals_[i], 75, 22, 95 + 120 * i, 335);
    for (QLabel* l : {playerNames_[i], torifudaScores_[i], dekiyakuLists_[i], monthScores_[i],
                      gameTotals_[i]}) {
      // The font is copied and only its size replaced, so the face and weight given at creation
      // stay.
      QFont f = l->font();
      f.setPointSizeF(ScaledFontPoints(kSizeA));
      l->setFont(f);
    }
  }
  PlaceControl(torifudaCaption_, 80, 15, 12, 28);
  PlaceControl(dekiyakuCaption_, 55, 15, 17, 58);
  PlaceControl(monthScoreCaption_, 85, 15, 3, 297);
  PlaceControl(gameTotalCaption_, 75, 15, 15, 338);
  PlaceControl(nextMonthButton_, 75, 30, 110, 373);
  PlaceControl(endGameButton_, 140, 30, 200, 373);
  PlaceControl(detailsButton_, 75, 30, 355, 373);
  // The element type is spelled out because a plain braced list of QLabel and QPushButton pointers
  // has no single type to deduce.
  for (QWidget* w : std::initializer_list<QWidget*>{
           torifudaCaption_, monthScoreCaption_, dekiyakuCaption_, gameTotalCaption_,
           nextMonthButton_, endGameButton_, detailsButton_}) {
    QFont f = w->font();
    f.setPointSizeF(ScaledFontPoints(kSizeB));
    w->setFont(f);
  }
}

// Index i means the same player in the result arrays, the label arrays and the breakdown. Call it
// before Run, as the constructor leaves the boxes empty.
void MonthResult::Fill(const MonthSettlement& result, bool lastMonth) {
  for (int i = 0; i < 3; ++i) {
    torifudaScores_[i]->setText(QString::number(result.Torifuda[i]));
    monthScores_[i]->setText(QString::number(result.Score[i]));
    gameTotals_[i]->setText(QString::number(result.Total[i]));
    dekiyakuLists_[i]->setText(DekiyakuColumnText(result, i));
  }
  setWindowTitle(MonthResultTitle(result.SettledMonth));
  nextMonthButton_->setVisible(!lastMonth);
  endGameButton_->setVisible(lastMonth);
  // Enter presses the one button on show: a hidden default would take it and do nothing.
  nextMonthButton_->setDefault(!lastMonth);
  endGameButton_->setDefault(lastMonth);
  FillDetails(result);
  // Comes after FillDetails, because the height of an open area depends on the new lines; a folded
  // one stays folded.
  ShowDetails(detailsShown_);
}

namespace {

// Removes the items of a layout together with their widgets. A layout item does not own its
// widget, so the widget is deleted first, while the item can still name it. Nested layouts would
// not be emptied, but the grids it is used on hold widgets only.
void EmptyLayout(QLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

QLabel* DetailLabel(QWidget* parent, const QString& name, const QString& text,
                    Qt::Alignment alignment, bool bold) {
  QLabel* label = NewLabel(parent, name, text, kMsPGothic, 9, bold, alignment | Qt::AlignTop);
  // Only left-aligned texts may wrap; names and numbers stay on one line.
  label->setWordWrap(alignment.testFlag(Qt::AlignLeft));
  return label;
}

}  // namespace

// Each column lists what makes up its player's month score, one line a number, and under a
// rule the sum, which is the month's score above.
void MonthResult::FillDetails(const MonthSettlement& result) {
  const MonthBreakdown breakdown = BreakdownOf(result);
  detailsReason_->setText(breakdown.Reason);
  // Hidden, an empty reason takes no room in the layout.
  detailsReason_->setVisible(!breakdown.Reason.isEmpty());
  detailsReason_->setFont(GameFont(kMsPGothic, 10, false));
  for (int i = 0; i < 3; ++i) {
    QWidget* column = detailColumns_[i];
    auto* grid = static_cast<QGridLayout*>(column->layout());
    // Without this, last month's labels would stay in the grid beneath the new ones.
    EmptyLayout(grid);
    grid->setContentsMargins(Scaled(4), 0, Scaled(4), 0);
    grid->setVerticalSpacing(Scaled(2));
    grid->addWidget(DetailLabel(column, ControlName("DetailsName", i),
                                QString::fromUtf8(kColumnNames[i]), Qt::AlignHCenter, true),
                    0, 0, 1, 2);
    // Row 0 holds the name. With three lines they take rows 1 to 3, the rule row 4 and the sum row
    // 5; with none, the rule is in row 1 and the sum, 0, in row 2.
    int row = 1;
    int sum = 0;
    for (const BreakdownLine& line : breakdown.Lines[i]) {
      // Numbers the lines from 0 within a column: the first line of the last player is
      // DetailsWhat2_0.
      const QString k = QStringLiteral("%1_%2").arg(i).arg(row - 1);
      grid->addWidget(
          DetailLabel(column, QStringLiteral("DetailsWhat") + k, line.What, Qt::AlignLeft, false),
          row, 0);
      grid->addWidget(DetailLabel(column, QStringLiteral("DetailsPoints") + k,
                                  QString::number(line.Points), Qt::AlignRight, false),
                      row, 1);
      // The sum is added up from the lines displayed, not copied from result.Score.
      sum += line.Points;
      ++row;
    }
    auto* rule = new QFrame(column);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, row++, 0, 1, 2);
    grid->addWidget(DetailLabel(column, ControlName("DetailsSumCaption", i), tr("今月の得点"),
                                Qt::AlignLeft, true),
                    row, 0);
    grid->addWidget(DetailLabel(column, ControlName("DetailsSum", i), QString::number(sum),
                                Qt::AlignRight, true),
                    row, 1);
    // Spare width goes to the texts, which keeps the points in a narrow column at the right edge.
    grid->setColumnStretch(0, 1);
  }
}

// Reached both from the button's toggled signal and from direct calls such as the one in Fill, so
// it brings button, area and window size into step whichever came first.
void MonthResult::ShowDetails(bool shown) {
  detailsShown_ = shown;
  // setChecked emits toggled and so enters this method once more with the same value; there the
  // button already agrees, and the nesting stops.
  if (detailsButton_->isChecked() != shown) detailsButton_->setChecked(shown);
  detailsArea_->setVisible(shown);
  if (shown) {
    FitDetails();
  } else {
    SetClientSize(this, 445, 420);
  }
}

// Below the rows, as tall as the lines need, no taller than the screen leaves room for (the
// rest scrolls).
void MonthResult::FitDetails() {
  const int width = Scaled(445);
  // Wrapped text grows taller as it gets narrower, so the height can only be asked for a given
  // width. The width is fixed first and the layout activated so that the answer reflects the
  // current lines.
  auto heightAt = [this](int w) {
    details_->setFixedWidth(w);
    details_->layout()->activate();
    return details_->hasHeightForWidth() ? details_->heightForWidth(w)
                                         : details_->sizeHint().height();
  };
  int wanted = heightAt(width);
  int room = wanted;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Height of the title bar and borders; a window not yet on screen has no such frame to
    // measure, and 0 is used.
    const int frame = isVisible() ? frameGeometry().height() - height() : 0;
    // What is left under the rows down to the bottom of the usable screen, but at least a strip of
    // 60. Unscaled, with the bottom at 767, y at 20 and a frame of 30, that is 767 - 20 - 30 - 420
    // = 297.
    room = std::max(Scaled(60), area.bottom() - y() - frame - Scaled(420));
  }
  // Scrolled, the lines make room for the scroll bar rather than hide under it.
  if (wanted > room)
    wanted = heightAt(width - detailsArea_->verticalScrollBar()->sizeHint().width());
  // The content keeps its full height while the area around it gets the smaller of wanted and
  // room; the difference is what scrolls.
  details_->setFixedHeight(wanted);
  const int height = std::min(wanted, room);
  detailsArea_->setGeometry(0, Scaled(420), width, height);
  setFixedSize(width, Scaled(420) + height);
}

MonthResultChoice MonthResult::Run() {
  // Both buttons end the dialog as Accepted, so exec's result cannot tell them apart and choice_
  // is returned instead. The value set here stands unless a button replaces it.
  choice_ = MonthResultChoice::NextMonth;
  exec();
  return choice_;
}

}  // namespace yamagara
