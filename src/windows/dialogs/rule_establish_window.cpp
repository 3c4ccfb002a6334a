#include "windows/dialogs/rule_establish_window.h"

#include <qdrawutil.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>
#include <cmath>

#include "computer/com_strength.h"
#include "model/cards.h"
#include "scoring/rule_explanations.h"
#include "windows/shared/file_messages.h"
#include "windows/shared/text_fit.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/picture_box.h"

namespace yamagara {
namespace {

// The points bar runs from 300 at its top (position 0) down to 5 (position 295).
constexpr int kMaxPoints = 300;
constexpr int kMinPoints = 5;
constexpr int kScrollMax = kMaxPoints - kMinPoints;
constexpr int kAmeSimaRow = 14;

// Controls whose face the design leaves open use the face of the window's labels.
const char* const kDefaultFace = kMsPGothic;

// A dekiyaku's caption or an explanation in the player's language.
QString Said(std::string_view s) { return QCoreApplication::translate("Dekiyaku", s.data()); }

void SetGameFont(QWidget* w, const char* face, int designPoints, bool bold = false) {
  w->setFont(GameFont(face, designPoints, bold));
}

QFrame* NewRule(QWidget* parent, const QString& name) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(name);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  return rule;
}

QFrame* NewBox(QWidget* parent, const QString& name) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setFrameShape(QFrame::Box);
  box->setFrameShadow(QFrame::Sunken);
  return box;
}

// A frame whose caption sits on its top line, the line running through the middle of the
// caption's height, so that everything placed inside below the caption stays clear of the line.
// (The style's group box puts the caption above a frame drawn lower down, across the controls
// placed near its top.)
class CaptionFrame : public QGroupBox {
 public:
  CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics metrics(font());
    const int lineY = (metrics.height() + 1) / 2;
    qDrawShadeRect(&p, QRect(0, lineY, width(), height() - lineY), palette(), true, 1);
    if (title().isEmpty()) return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPad,
                        metrics.height());
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter, title());
  }

 private:
  static constexpr int kCaptionLeft = 6;
  static constexpr int kCaptionPad = 2;
};

QGroupBox* NewFrame(QWidget* parent, const QString& name, const char* caption) {
  auto* frame =
      new CaptionFrame(QCoreApplication::translate("RuleEstablishWindow", caption), parent);
  frame->setObjectName(name);
  return frame;
}

QRadioButton* NewOption(QWidget* parent, const QString& name, const char* caption) {
  auto* option =
      new QRadioButton(QCoreApplication::translate("RuleEstablishWindow", caption), parent);
  option->setObjectName(name);
  return option;
}

QButtonGroup* Pair(QObject* owner, QRadioButton* a, QRadioButton* b) {
  auto* group = new QButtonGroup(owner);
  group->setExclusive(true);
  group->addButton(a);
  group->addButton(b);
  return group;
}

// The strength buttons of a frame, top to bottom, and the value each one stores.
constexpr std::array<std::pair<const char*, ComStrength>, kStrengthOptions> kStrengthButtons = {{
    {QT_TRANSLATE_NOOP("RuleEstablishWindow", "人並み"), ComStrength::Ordinary},
    {QT_TRANSLATE_NOOP("RuleEstablishWindow", "お子様"), ComStrength::Child},
    {QT_TRANSLATE_NOOP("RuleEstablishWindow", "名人"), ComStrength::Master},
    {QT_TRANSLATE_NOOP("RuleEstablishWindow", "入門"), ComStrength::Beginner},
}};

// One frame's strength buttons, one choice among them.
void NewStrengthOptions(QGroupBox* frame, const char* name,
                        std::array<QRadioButton*, kStrengthOptions>& buttons) {
  auto* group = new QButtonGroup(frame);
  for (int k = 0; k < kStrengthOptions; ++k) {
    buttons[k] = NewOption(frame, ControlName(name, k), kStrengthButtons[k].first);
    group->addButton(buttons[k]);
  }
}

// The button a stored strength selects; a value the game does not write reads as お子様.
int StrengthOptionOf(std::int16_t stored) {
  const ComStrength strength = ComStrengthOf(stored);
  for (int k = 0; k < kStrengthOptions; ++k)
    if (kStrengthButtons[k].second == strength) return k;
  return 1;
}

// The value the selected button stores; with none selected, お子様, as the two-button window
// wrote it.
std::int16_t StoredStrengthOf(const std::array<QRadioButton*, kStrengthOptions>& buttons) {
  for (int k = 0; k < kStrengthOptions; ++k)
    if (buttons[k]->isChecked()) return StoredStrengthOf(kStrengthButtons[k].second);
  return kStrengthChild;
}

std::int16_t Flag(bool on) { return on ? kTrue : kFalse; }

}  // namespace

std::optional<double> PointsTextValue(const QString& text) {
  // Full-width digits, point and sign come from the Japanese input method; read them as the
  // player meant them.
  const QString s = text.normalized(QString::NormalizationForm_KC).trimmed();
  if (s.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = QLocale::c().toDouble(s, &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

RuleEstablish::RuleEstablish(QWidget* mainWindow, DataFolder folder, const double& displaySpeed)
    // Not a child of the main window: the table disables the main window while the computer
    // players move, and that must not grey out the rules the player is editing meanwhile.
    : GameDialog(nullptr, QStringLiteral("RuleEstablish"), true),
      folder_(std::move(folder)),
      displaySpeed_(displaySpeed) {
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("RuleEstablishWindow", "ルール設定"));
  CreateControls();
  if (!mainWindow) return;
  // Kept above the main window and out of the task bar, and gone with it.
  QWidget* top = mainWindow->window();
  if (QWindow* topHandle = top->windowHandle()) {
    winId();
    windowHandle()->setTransientParent(topHandle);
  }
  connect(top, &QObject::destroyed, this, [this] { delete this; });
}

void RuleEstablish::CreateControls() {
  // Created back to front: a frame before what it is drawn around, Label5 before the picture
  // that covers it.
  dekiyakuFrame_ = NewFrame(this, QStringLiteral("DekiyakuFrame"),
                            QT_TRANSLATE_NOOP("RuleEstablishWindow", "出来役の設定"));
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    dekiyakuEnabled_[i] = new QCheckBox(Said(DekiyakuCaption(i)), this);
    dekiyakuEnabled_[i]->setObjectName(ControlName("Check1", i));

    dekiyakuPoints_[i] = new QLineEdit(this);
    dekiyakuPoints_[i]->setObjectName(ControlName("Text1", i));
    dekiyakuPoints_[i]->setTextMargins(0, 0, 0, 0);
    // The left column's boxes are right-aligned, the right column's left-aligned, 花見 among
    // them.
    const bool right = i < 8;
    dekiyakuPoints_[i]->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);

    pointsBars_[i] = new QScrollBar(Qt::Vertical, this);
    pointsBars_[i]->setObjectName(ControlName("ScoreScroll", i));
    pointsBars_[i]->setRange(0, kScrollMax);
    pointsBars_[i]->setSingleStep(5);
    pointsBars_[i]->setPageStep(5);
    connect(pointsBars_[i], &QScrollBar::valueChanged, this,
            [this, i](int position) { OnPointsBarChange(i, position); });

    dekiyakuExplain_[i] =
        new QPushButton(QCoreApplication::translate("RuleEstablishWindow", "説明"), this);
    dekiyakuExplain_[i]->setObjectName(ControlName("DekiyakuExplain", i));
    connect(dekiyakuExplain_[i], &QPushButton::clicked, this,
            [this, i] { ShowDekiyakuExample(i); });
  }

  upperRule_ = NewRule(this, QStringLiteral("UpperRule"));
  ameSimaVoiding_ = new QCheckBox(
      QCoreApplication::translate("RuleEstablishWindow", "雨シマは役流しにする"), this);
  ameSimaVoiding_->setObjectName(QStringLiteral("AmeSimaCheck"));
  connect(ameSimaVoiding_, &QCheckBox::toggled, this, &RuleEstablish::OnAmeSimaVoidingClick);
  ameSimaExplain_ =
      NewButton(this, QStringLiteral("AmesimaExplain"),
                QCoreApplication::translate("RuleEstablishWindow", "説明"), kMsPGothic, 10, false);
  connect(ameSimaExplain_, &QPushButton::clicked, this, [this] {
    ShowTextExplanation(ExplainAmeSimaNagashi());
    explained_ = kAmeSimaShown;
  });
  lowerRule_ = NewRule(this, QStringLiteral("LowerRule"));

  yonmaiBox_ = NewBox(this, QStringLiteral("Option1Box"));
  yonmaiSentence_[0] =
      NewLabel(this, ControlName("Label4", 0),
               QCoreApplication::translate("RuleEstablishWindow", "最初に場に4枚出た札は"),
               kMsPGothic, 10, false, Qt::AlignLeft | Qt::AlignTop);
  yonmaiTaker_[0] =
      NewOption(this, ControlName("Option1", 0), QT_TRANSLATE_NOOP("RuleEstablishWindow", "親"));
  yonmaiTaker_[1] =
      NewOption(this, ControlName("Option1", 1), QT_TRANSLATE_NOOP("RuleEstablishWindow", "ビキ"));
  Pair(this, yonmaiTaker_[0], yonmaiTaker_[1]);
  yonmaiSentence_[1] = NewLabel(this, ControlName("Label4", 1),
                                QCoreApplication::translate("RuleEstablishWindow", "が取る"),
                                kMsPGothic, 10, false, Qt::AlignLeft | Qt::AlignTop);

  fukeBox_ = NewBox(this, QStringLiteral("FukeBox"));
  fukeCheck_ =
      new QCheckBox(QCoreApplication::translate("RuleEstablishWindow", "フケの採用"), this);
  fukeCheck_->setObjectName(QStringLiteral("Check2"));
  connect(fukeCheck_, &QCheckBox::toggled, this, &RuleEstablish::OnFukeCheckClick);
  fukeExplain_ =
      NewButton(this, QStringLiteral("Command4"),
                QCoreApplication::translate("RuleEstablishWindow", "説明"), kMsPGothic, 10, false);
  connect(fukeExplain_, &QPushButton::clicked, this, [this] {
    ShowTextExplanation(ExplainFuke());
    explained_ = kFukeShown;
  });
  fukeSettlementFrame_ = NewFrame(this, QStringLiteral("SyoriFrame"),
                                  QT_TRANSLATE_NOOP("RuleEstablishWindow", "処理"));
  fukeEightyEight_ = NewOption(fukeSettlementFrame_, QStringLiteral("Option3"),
                               QT_TRANSLATE_NOOP("RuleEstablishWindow", "達成者が、88点ずつ貰う"));
  fukeNoContest_ = NewOption(fukeSettlementFrame_, QStringLiteral("Option2"),
                             QT_TRANSLATE_NOOP("RuleEstablishWindow", "無勝負として次の月に移る"));
  Pair(this, fukeEightyEight_, fukeNoContest_);
  fukeEightyEight_->setEnabled(false);
  fukeNoContest_->setEnabled(false);

  strengthFrame_ = NewFrame(this, QStringLiteral("ComFrame"),
                            QT_TRANSLATE_NOOP("RuleEstablishWindow", "コンピュータの強さ"));
  com1StrengthFrame_ = NewFrame(this, QStringLiteral("Com1Frame"),
                                QT_TRANSLATE_NOOP("RuleEstablishWindow", "弥次郎兵衛"));
  NewStrengthOptions(com1StrengthFrame_, "Option4", com1Strength_);
  com2StrengthFrame_ = NewFrame(this, QStringLiteral("Com2Frame"),
                                QT_TRANSLATE_NOOP("RuleEstablishWindow", "喜多八"));
  NewStrengthOptions(com2StrengthFrame_, "Option5", com2Strength_);

  explanationTitle_ = NewLabel(this, QStringLiteral("Label1"), QString(), kMsPGothic, 14, true,
                               Qt::AlignLeft | Qt::AlignTop);
  explanationText_ = NewLabel(this, QStringLiteral("Label5"), QString(), kMsMincho, 12, false,
                              Qt::AlignLeft | Qt::AlignTop);
  SetLabelBorder(explanationText_, LabelBorder::Single);
  explanationText_->setWordWrap(true);
  exampleCards_ =
      new PictureBox(this, QStringLiteral("Picture1"), palette().color(QPalette::Window));
  exampleText_ = NewLabel(this, QStringLiteral("Label2"), QString(), kMsPMincho, 12, false,
                          Qt::AlignLeft | Qt::AlignTop);
  exampleText_->setWordWrap(true);

  okButton_ =
      NewButton(this, QStringLiteral("Command2"), QStringLiteral("O.K."), kMsPGothic, 11, true);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &RuleEstablish::OnOk);
  cancelButton_ = NewButton(this, QStringLiteral("Command3"),
                            QCoreApplication::translate("RuleEstablishWindow", "キャンセル"),
                            kMsPGothic, 10, true);
  connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
  defaultsButton_ = NewButton(this, QStringLiteral("Command1"),
                              QCoreApplication::translate("RuleEstablishWindow", "既定値に戻す"),
                              kMsPGothic, 10, false);
  connect(defaultsButton_, &QPushButton::clicked, this, &RuleEstablish::OnDefaults);
  nextGameNote_ = NewLabel(this, QStringLiteral("Label3"),
                           QCoreApplication::translate("RuleEstablishWindow",
                                                       "※新しい設定は、次回のゲームから有効です。"),
                           kMsPMincho, 11, false, Qt::AlignLeft | Qt::AlignTop);

  // Enter presses the button that has the focus; with the focus anywhere else it presses
  // "O.K.", the default button.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void RuleEstablish::LayoutRuleEstablish() {
  SetClientSize(this, 820, 425);
  CentreOnScreen(this);

  // The points boxes keep the fractional size: the serif digits must not shrink a point.
  QFont pointsFont(QString::fromUtf8(kTimesNewRoman));
  pointsFont.setPointSizeF(PointTwentiethsPerPixel() * 11.0 / 15.0 * DisplayScale());
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    const bool left = i < 8;
    const int top = 30 + 25 * (i % 8);
    PlaceControl(dekiyakuEnabled_[i], 90, 20, left ? 30 : 233, top);
    SetGameFont(dekiyakuEnabled_[i], kMsPGothic, 12);
    PlaceControl(dekiyakuPoints_[i], 32, 20, left ? 120 : 323, top);
    dekiyakuPoints_[i]->setFont(pointsFont);
    PlaceControl(pointsBars_[i], 17, 22, left ? 153 : 356, top);
    PlaceControl(dekiyakuExplain_[i], 40, 25, left ? 173 : 376, top);
    SetGameFont(dekiyakuExplain_[i], kMsPGothic, 10);
  }

  PlaceControl(dekiyakuFrame_, 420, 230, 10, 10);
  SetGameFont(dekiyakuFrame_, kDefaultFace, 9);
  // A rule is a frame without height; two pixels are what an etched line needs to show. The
  // rules and the fuke box end three pixels short of the frame "コンピュータの強さ" at 678, so
  // that at no display size do their lines run into its top line or its left side.
  PlaceControl(upperRule_, 247, 2, 428, 17);
  PlaceControl(ameSimaVoiding_, 160, 25, 445, 33);
  SetGameFont(ameSimaVoiding_, kMsPGothic, 10);
  PlaceControl(ameSimaExplain_, 40, 25, 600, 33);
  SetGameFont(ameSimaExplain_, kMsPGothic, 10);
  PlaceControl(lowerRule_, 247, 2, 428, 65);
  PlaceControl(yonmaiBox_, 60, 50, 572, 68);
  PlaceControl(yonmaiSentence_[0], 140, 20, 434, 90);
  SetGameFont(yonmaiSentence_[0], kMsPGothic, 10);
  PlaceControl(yonmaiTaker_[0], 40, 15, 578, 81);
  SetGameFont(yonmaiTaker_[0], kDefaultFace, 9);
  PlaceControl(yonmaiTaker_[1], 50, 15, 578, 96);
  SetGameFont(yonmaiTaker_[1], kDefaultFace, 9);
  PlaceControl(yonmaiSentence_[1], 50, 20, 637, 90);
  SetGameFont(yonmaiSentence_[1], kMsPGothic, 10);

  PlaceControl(fukeBox_, 250, 120, 425, 120);
  PlaceControl(fukeCheck_, 90, 25, 445, 130);
  SetGameFont(fukeCheck_, kDefaultFace, 10);
  PlaceControl(fukeExplain_, 40, 25, 535, 132);
  SetGameFont(fukeExplain_, kMsPGothic, 10);
  PlaceControl(fukeSettlementFrame_, 180, 70, 460, 155);
  SetGameFont(fukeSettlementFrame_, kDefaultFace, 9);
  PlaceControl(fukeEightyEight_, 153, 25, 8, 16);
  SetGameFont(fukeEightyEight_, kDefaultFace, 9);
  PlaceControl(fukeNoContest_, 161, 25, 8, 40);
  SetGameFont(fukeNoContest_, kDefaultFace, 9);

  PlaceControl(strengthFrame_, 120, 265, 678, 10);
  SetGameFont(strengthFrame_, kDefaultFace, 9);
  // The 喜多八 frame sits lower than it once did, below a 弥次郎兵衛 frame grown to hold the
  // two strengths beyond 人並み and お子様; the buttons keep their places within the frames.
  PlaceControl(com1StrengthFrame_, 90, 108, 693, 35);
  SetGameFont(com1StrengthFrame_, kDefaultFace, 9);
  PlaceControl(com2StrengthFrame_, 90, 108, 693, 150);
  SetGameFont(com2StrengthFrame_, kDefaultFace, 9);
  for (int k = 0; k < kStrengthOptions; ++k) {
    PlaceControl(com1Strength_[k], 65, 17, 16, 16 + 23 * k);
    SetGameFont(com1Strength_[k], kDefaultFace, 9);
    PlaceControl(com2Strength_[k], 65, 17, 16, 16 + 23 * k);
    SetGameFont(com2Strength_[k], kDefaultFace, 9);
  }

  PlaceControl(explanationTitle_, 100, 25, 150, 260);
  SetGameFont(explanationTitle_, kMsPGothic, 14, true);
  PlaceControl(exampleCards_, 465, 95, 20, 285);
  PlaceControl(explanationText_, 465, 95, 20, 285);
  SetGameFont(explanationText_, kMsMincho, 12);
  PlaceControl(exampleText_, 465, 40, 20, 390);
  SetGameFont(exampleText_, kMsPMincho, 12);
  PlaceControl(okButton_, 75, 25, 510, 330);
  SetGameFont(okButton_, kMsPGothic, 11, true);
  PlaceControl(cancelButton_, 75, 25, 590, 330);
  SetGameFont(cancelButton_, kMsPGothic, 10, true);
  PlaceControl(defaultsButton_, 110, 25, 680, 330);
  SetGameFont(defaultsButton_, kMsPGothic, 10);
  PlaceControl(nextGameNote_, 320, 30, 495, 360);
  SetGameFont(nextGameNote_, kMsPMincho, 11);
}

void RuleEstablish::FillFrom(const RuleFileRecord& record) {
  loaded_ = record;
  // A second opening fills a window that may hold edits: the two rule check boxes go back to
  // their state at creation first, so that their handlers leave row 14 and the settlement options
  // exactly as a fresh window would (a disabled but ticked 雨シマ row cannot survive a refill).
  ameSimaVoiding_->setChecked(false);
  fukeCheck_->setChecked(false);

  for (int i = 0; i < kDekiyakuKinds; ++i) {
    dekiyakuEnabled_[i]->setChecked(FlagIsOn(record.YakuEnabled[i]));
    const int points = record.YakuPoints[i];
    dekiyakuPoints_[i]->setText(QString::number(points));
    const int position = kMaxPoints - points;
    if (position >= 0 && position <= kScrollMax) {
      pointsBars_[i]->setValue(position);  // its handler writes the same text again
    } else {
      // The bar cannot show points outside 5..300; it stops at its end and the box keeps the
      // number from the file, which "O.K." then refuses until the player mends it.
      const QSignalBlocker quiet(pointsBars_[i]);
      pointsBars_[i]->setValue(position < 0 ? 0 : kScrollMax);
    }
  }
  ameSimaVoiding_->setChecked(FlagIsOn(record.AmeSimaNagashi));
  (FlagIsOn(record.YonmaiRule) ? yonmaiTaker_[0] : yonmaiTaker_[1])->setChecked(true);
  fukeCheck_->setChecked(FlagIsOn(record.FukeRule));
  (FlagIsOn(record.FukeSettlement) ? fukeEightyEight_ : fukeNoContest_)->setChecked(true);
  com1Strength_[StrengthOptionOf(record.Com1Strength)]->setChecked(true);
  com2Strength_[StrengthOptionOf(record.Com2Strength)]->setChecked(true);
}

void RuleEstablish::OnPointsBarChange(int i, int position) {
  dekiyakuPoints_[i]->setText(QString::number(kMaxPoints - position));
}

void RuleEstablish::OnAmeSimaVoidingClick(bool ticked) {
  // With voiding on, 雨シマ cannot also be paid as a dekiyaku.
  if (ticked) dekiyakuEnabled_[kAmeSimaRow]->setChecked(false);
  dekiyakuEnabled_[kAmeSimaRow]->setEnabled(!ticked);
  dekiyakuPoints_[kAmeSimaRow]->setEnabled(!ticked);
  pointsBars_[kAmeSimaRow]->setEnabled(!ticked);
}

void RuleEstablish::OnFukeCheckClick(bool ticked) {
  if (ticked) {
    fukeNoContest_->setEnabled(true);
    fukeEightyEight_->setChecked(true);
    fukeEightyEight_->setEnabled(true);
  } else {
    fukeNoContest_->setEnabled(false);
    fukeEightyEight_->setEnabled(false);
  }
}

RuleSettingsValues RuleEstablish::ValuesFromControls() const {
  RuleSettingsValues v;
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    v.Checked[i] = dekiyakuEnabled_[i]->isChecked() ? 1 : 0;
    v.Points[i] = PointsTextValue(dekiyakuPoints_[i]->text()).value_or(0.0);
  }
  v.AmeSimaNagashi = Flag(ameSimaVoiding_->isChecked());
  v.YonmaiRule = yonmaiTaker_[0]->isChecked()   ? kTrue
                 : yonmaiTaker_[1]->isChecked() ? kFalse
                                                : loaded_.YonmaiRule;
  v.FukeRule = Flag(fukeCheck_->isChecked());
  v.FukeSettlement = fukeNoContest_->isChecked()     ? kFalse
                     : fukeEightyEight_->isChecked() ? kTrue
                                                     : loaded_.FukeSettlement;
  v.Com1Strength = StoredStrengthOf(com1Strength_);
  v.Com2Strength = StoredStrengthOf(com2Strength_);
  return v;
}

void RuleEstablish::OnOk() {
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    const std::optional<double> v = PointsTextValue(dekiyakuPoints_[i]->text());
    if (!v || *v < kMinPoints || *v > kMaxPoints) {
      AskMessage(this, QCoreApplication::translate("RuleEstablishWindow", "ヤマガラ"),
                 QCoreApplication::translate("RuleEstablishWindow",
                                             "出来役の点数は、5～300の数値を指定してください。"),
                 MessageButtons::Ok, MessageAnswer::Ok);
      dekiyakuPoints_[i]->setFocus();
      return;
    }
  }
  const FileStatus saved = folder_.SaveRuleSettings(ValuesFromControls(), displaySpeed_);
  if (!saved) {
    // The edits stay in the window so that the player can try again once the file is writable.
    AskMessage(this, QCoreApplication::translate("RuleEstablishWindow", "エラー"),
               QCoreApplication::translate(
                   "RuleEstablishWindow",
                   "ルールの設定を保存できませんでした。\n"
                   "「Rule」ファイルに書き込めるか確かめてから、もう一度「O.K.」を押し"
                   "てください。\n\n") +
                   FileStatusText(saved),
               MessageButtons::Ok, MessageAnswer::Ok, true);
    return;
  }
  close();
}

void RuleEstablish::OnDefaults() {
  const RuleSet d = DefaultRuleSet();
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    dekiyakuPoints_[i]->setText(QString::number(d.YakuRule[i].Points));
    pointsBars_[i]->setValue(kMaxPoints - d.YakuRule[i].Points);
    dekiyakuEnabled_[i]->setChecked(true);
  }
  ameSimaVoiding_->setChecked(false);
  yonmaiTaker_[1]->setChecked(true);
  fukeCheck_->setChecked(true);
  fukeEightyEight_->setChecked(true);
  com1Strength_[0]->setChecked(true);
  com2Strength_[0]->setChecked(true);
}

void RuleEstablish::changeEvent(QEvent* event) {
  GameDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange && nextGameNote_) Retranslate();
}

// The same captions as the controls were made with, for a language chosen while the window is
// open.
void RuleEstablish::Retranslate() {
  auto said = [](const char* text) {
    return QCoreApplication::translate("RuleEstablishWindow", text);
  };
  setWindowTitle(said("ルール設定"));
  dekiyakuFrame_->setTitle(said("出来役の設定"));
  for (int i = 0; i < kDekiyakuKinds; ++i) {
    dekiyakuEnabled_[i]->setText(Said(DekiyakuCaption(i)));
    dekiyakuExplain_[i]->setText(said("説明"));
  }
  ameSimaVoiding_->setText(said("雨シマは役流しにする"));
  ameSimaExplain_->setText(said("説明"));
  yonmaiSentence_[0]->setText(said("最初に場に4枚出た札は"));
  yonmaiTaker_[0]->setText(said("親"));
  yonmaiTaker_[1]->setText(said("ビキ"));
  yonmaiSentence_[1]->setText(said("が取る"));
  fukeCheck_->setText(said("フケの採用"));
  fukeExplain_->setText(said("説明"));
  fukeSettlementFrame_->setTitle(said("処理"));
  fukeEightyEight_->setText(said("達成者が、88点ずつ貰う"));
  fukeNoContest_->setText(said("無勝負として次の月に移る"));
  strengthFrame_->setTitle(said("コンピュータの強さ"));
  com1StrengthFrame_->setTitle(said("弥次郎兵衛"));
  com2StrengthFrame_->setTitle(said("喜多八"));
  for (int k = 0; k < kStrengthOptions; ++k) {
    com1Strength_[k]->setText(said(kStrengthButtons[k].first));
    com2Strength_[k]->setText(said(kStrengthButtons[k].first));
  }
  cancelButton_->setText(said("キャンセル"));
  defaultsButton_->setText(said("既定値に戻す"));
  nextGameNote_->setText(said("※新しい設定は、次回のゲームから有効です。"));
  if (explained_ == kAmeSimaShown)
    ShowTextExplanation(ExplainAmeSimaNagashi());
  else if (explained_ == kFukeShown)
    ShowTextExplanation(ExplainFuke());
  else if (explained_ >= 0)
    ShowDekiyakuExample(explained_);
  // Each text fitted in the new language, from its designed size.
  FitTexts(this);
}

void RuleEstablish::ShowDekiyakuExample(int i) {
  explained_ = i;
  const DekiyakuExplanation e = ExplainDekiyaku(i);
  PlaceControl(exampleCards_, 465, 95, 20, 285);
  explanationTitle_->setText(Said(e.Title));
  FitText(explanationTitle_, GameFont(kMsPGothic, 14, true));
  exampleCards_->Clear();
  const CardSheet& sheet = TheCardSheet();
  for (std::size_t k = 0; k < e.Fudas.size(); ++k)
    exampleCards_->PaintFuda(sheet, e.Fudas[k], 5 + 65 * static_cast<int>(k), 5);
  exampleCards_->update();
  exampleText_->setText(Said(e.Text));
  FitText(exampleText_, GameFont(kMsPMincho, 12, false));
}

void RuleEstablish::ShowTextExplanation(const TextExplanation& e) {
  // Collapsing the picture uncovers the bordered text label beneath it.
  PlaceControl(exampleCards_, 0, 0, 30, 285);
  explanationTitle_->setText(Said(e.Title));
  FitText(explanationTitle_, GameFont(kMsPGothic, 14, true));
  explanationText_->setText(Said(e.Text));
  FitText(explanationText_, GameFont(kMsMincho, 12, false));
  exampleText_->clear();
}

}  // namespace yamagara
