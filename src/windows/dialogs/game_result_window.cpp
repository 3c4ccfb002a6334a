/*
 * Builds a small window of three ranked rows and answers with the button that closed it. The
 * constructor makes the labels empty and wires two buttons; Fill writes the texts, and Run shows
 * the window modally and returns the choice. The button handlers only store into choice_ and
 * replayChosen_ and end the dialog, so the answer is read from those fields. OfferReplay can add a
 * third button before Run.
 */
#include "windows/dialogs/game_result_window.h"

#include <QCoreApplication>

#include "windows/shared/result_texts.h"
#include "windows/shared/window_support.h"

namespace yamagara {

namespace {
// The bytes stand as blue, green, red: 0x80 is blue 128, 0xC0 green 192, and the lowest byte 0xFF
// red 255.
constexpr std::uint32_t kWindowColor = 0x80C0FF;  // RGB 255, 192, 128
constexpr int kSizeA = 12;
constexpr int kSizeB = 11;
}  // namespace

GameResult::GameResult(QWidget* parent) : GameDialog(parent, QStringLiteral("GameResult"), false) {
  setWindowTitle(QCoreApplication::translate("GameResultWindow", "このゲームの結果"));
  SetBackColor(this, kWindowColor);
  SetClientSize(this, 240, 130);
  for (int i = 0; i < 3; ++i) {
    placings_[i] = NewLabel(this, ControlName("Label1", i), QString(), kMsGothic, kSizeA, true,
                            Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(placings_[i], 55, 15, 15, 15 + 20 * i);
    playerNames_[i] = NewLabel(this, ControlName("Player", i), QString(), kMsPGothic, kSizeB, true,
                               Qt::AlignHCenter | Qt::AlignTop);
    SetBackColor(playerNames_[i], kWindowColor);
    PlaceControl(playerNames_[i], 85, 15, 70, 15 + 20 * i);
    scores_[i] = NewLabel(this, ControlName("Score", i), QString(), kMsPGothic, kSizeB, true,
                          Qt::AlignHCenter | Qt::AlignTop);
    SetBackColor(scores_[i], kWindowColor);
    PlaceControl(scores_[i], 80, 15, 155, 15 + 20 * i);
  }
  okButton_ =
      NewButton(this, QStringLiteral("Command1"), QStringLiteral("O.K."), kMsPGothic, kSizeB, true);
  PlaceControl(okButton_, 70, 25, 20, 90);
  // Enter closes the result, as it does every other window of the game.
  okButton_->setDefault(true);
  recordRoomButton_ = NewButton(this, QStringLiteral("Command2"),
                                QCoreApplication::translate("GameResultWindow", "記録室を見る"),
                                kMsPGothic, kSizeB, false);
  PlaceControl(recordRoomButton_, 110, 25, 105, 90);
  connect(okButton_, &QPushButton::clicked, this, [this] {
    choice_ = GameResultChoice::Ok;
    done(QDialog::Accepted);
  });
  connect(recordRoomButton_, &QPushButton::clicked, this, [this] {
    choice_ = GameResultChoice::RecordRoom;
    done(QDialog::Accepted);
  });
  SetCentred(true);
  CentreOnScreen(this);
}

void GameResult::Fill(const GameResultRows& rows) {
  for (int i = 0; i < 3; ++i) {
    placings_[i]->setText(PlacingText(rows[i]));
    playerNames_[i]->setText(PlayerText(rows[i]));
    scores_[i]->setText(ScoreText(rows[i]));
  }
}

void GameResult::OfferReplay() {
  // A second call must not lay another button over the first.
  if (replayButton_) return;
  // The new button starts at 122 and is 25 high, so it ends at 147, below the old client height of
  // 130.
  SetClientSize(this, 240, 160);
  replayButton_ =
      NewButton(this, QStringLiteral("ReplayButton"), tr("振り返る"), kMsPGothic, kSizeB, false);
  PlaceControl(replayButton_, 195, 25, 20, 122);
  replayButton_->setToolTip(tr("このゲームを振り返り画面で一手ずつ見直します"));
  connect(replayButton_, &QPushButton::clicked, this, [this] {
    // The choice is the same as for O.K.; only replayChosen_ tells the two apart.
    choice_ = GameResultChoice::Ok;
    replayChosen_ = true;
    done(QDialog::Accepted);
  });
  // Qt does not by itself show a child added to a window that is already on screen.
  replayButton_->show();
  CentreOnScreen(this);
}

GameResultChoice GameResult::Run() {
  // Both answers are reset before exec, so a second run cannot return the first run's choice, and
  // an end without a button counts as Ok.
  choice_ = GameResultChoice::Ok;
  replayChosen_ = false;
  exec();
  return choice_;
}

}  // namespace yamagara
