#include "windows/dialogs/sokudo_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "windows/shared/file_messages.h"
#include "windows/shared/window_support.h"

namespace yamagara {
namespace {

constexpr int kSlowest = 300;  // hundredths of a second

// The bar's keys as on every desktop: Left, Up and Page Up towards 速, Right, Down and Page
// Down towards 遅, Home and End to the two ends. Qt's scroll bar takes Left and Right the other
// way round.
class SpeedBar : public QScrollBar {
 public:
  explicit SpeedBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
      triggerAction(event->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
      event->accept();
      return;
    }
    QScrollBar::keyPressEvent(event);
  }
};

}  // namespace

Sokudo::Sokudo(QWidget* mainWindow, DataFolder folder, double& displaySpeed)
    : GameDialog(mainWindow, QStringLiteral("Sokudo"), false),
      folder_(std::move(folder)),
      displaySpeed_(displaySpeed) {
  setWindowTitle(QCoreApplication::translate("SokudoWindow", "表示速度の設定"));
  SetClientSize(this, 260, 130);
  CentreOnScreen(this);

  caption_ = NewLabel(this, QStringLiteral("Label1"),
                      QCoreApplication::translate("SokudoWindow", "表示速度"), kMsPGothic, 11,
                      false, Qt::AlignLeft | Qt::AlignTop);
  PlaceControl(caption_, 75, 25, 100, 10);
  fastEnd_ =
      NewLabel(this, ControlName("Label2", 0), QCoreApplication::translate("SokudoWindow", "速"),
               kMsPGothic, 12, false, Qt::AlignRight | Qt::AlignTop);
  PlaceControl(fastEnd_, 25, 15, 0, 37);
  slowEnd_ =
      NewLabel(this, ControlName("Label2", 1), QCoreApplication::translate("SokudoWindow", "遅"),
               kMsPGothic, 12, false, Qt::AlignLeft | Qt::AlignTop);
  PlaceControl(slowEnd_, 25, 15, 235, 37);

  speedBar_ = new SpeedBar(this);
  speedBar_->setObjectName(QStringLiteral("HScroll1"));
  speedBar_->setRange(0, kSlowest);
  speedBar_->setSingleStep(1);
  speedBar_->setPageStep(10);
  // Reached by Tab, so that the arrow keys, Page Up/Down and Home/End move it.
  speedBar_->setFocusPolicy(Qt::StrongFocus);
  PlaceControl(speedBar_, 200, 20, 30, 35);
  // A speed the bar cannot reach (a hand-edited file) is shown at the bar's end, and the label
  // shows the same number: what "O,K." would store.
  const int position = std::clamp<int>(DataFolder::SpeedHundredths(displaySpeed_), 0, kSlowest);
  speedBar_->setValue(position);

  speedNumber_ = NewLabel(this, QStringLiteral("Label3"), QString::number(position), kMsPMincho, 11,
                          false, Qt::AlignHCenter | Qt::AlignTop);
  PlaceControl(speedNumber_, 50, 15, 110, 60);
  connect(speedBar_, &QScrollBar::valueChanged, speedNumber_,
          [this](int value) { speedNumber_->setText(QString::number(value)); });

  okButton_ =
      NewButton(this, QStringLiteral("Command1"), QStringLiteral("O,K."), kMsPGothic, 10, false);
  PlaceControl(okButton_, 65, 25, 40, 85);
  connect(okButton_, &QPushButton::clicked, this, &Sokudo::OnOk);
  cancelButton_ =
      NewButton(this, QStringLiteral("Command2"),
                QCoreApplication::translate("SokudoWindow", "キャンセル"), kMsPGothic, 10, false);
  PlaceControl(cancelButton_, 90, 25, 120, 85);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void Sokudo::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button) {
    button->click();
    return;
  }
  GameDialog::keyPressEvent(event);
}

void Sokudo::OnOk() {
  // The new unit applies from the next wait on, in a game in progress too.
  displaySpeed_ = speedBar_->value() / 100.0;
  if (const FileStatus saved = folder_.SaveDisplaySpeed(displaySpeed_); !saved) {
    AskMessage(this, QCoreApplication::translate("SokudoWindow", "エラー"),
               QCoreApplication::translate("SokudoWindow",
                                           "表示速度を「Rule」ファイルに保存できませんでした。\n"
                                           "この速度は、ゲームを終了するまで有効です。\n\n") +
                   FileStatusText(saved),
               MessageButtons::Ok, MessageAnswer::Ok, true);
  }
  accept();
}

}  // namespace yamagara
