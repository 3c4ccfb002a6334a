/*
 * Builds the version window entirely in its constructor: the controls are made first, then placed,
 * and the window is centred. Nothing changes afterwards; the button's click goes to accept(),
 * which ends the caller's exec().
 */
#include "windows/dialogs/ver_info_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "windows/shared/window_support.h"

namespace yamagara {

VerInfo::VerInfo(QWidget* mainWindow) : GameDialog(mainWindow, QStringLiteral("VerInfo"), false) {
  setWindowTitle(QCoreApplication::translate("VerInfoWindow", "バージョン情報"));
  SetClientSize(this, 245, 140);

  productLabel_ =
      NewLabel(this, QStringLiteral("Label1"),
               QCoreApplication::translate("VerInfoWindow", "ヤマガラ for win   Ver 1.0"),
               kMsPGothic, 12, false, Qt::AlignLeft | Qt::AlignTop);
  licenceLabel_ = NewLabel(this, QStringLiteral("Label2"),
                           QCoreApplication::translate("VerInfoWindow", "MITライセンスで公開"),
                           kMsPGothic, 9, false, Qt::AlignLeft | Qt::AlignTop);
  sourceLabel_ =
      NewLabel(this, QStringLiteral("Label4"),
               QCoreApplication::translate("VerInfoWindow", "ソースはリポジトリにあります"),
               kMsPGothic, 9, false, Qt::AlignHCenter | Qt::AlignTop);
  warrantyLabel_ = NewLabel(this, QStringLiteral("Label3"),
                            QCoreApplication::translate("VerInfoWindow", "本ソフトは無保証です"),
                            kMsPGothic, 11, false, Qt::AlignHCenter | Qt::AlignTop);
  okButton_ =
      NewButton(this, QStringLiteral("Command1"), QStringLiteral("O.K."), kMsPGothic, 11, false);
  // As the default button it answers Enter without a key handler in this class.
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  // The numbers are width, height, left, top. The button's middle is 85 + 75 / 2 = 122.5, half the
  // client width of 245, and its lower edge is 103 + 25 = 128 of 140.
  PlaceControl(productLabel_, 180, 25, 30, 15);
  PlaceControl(licenceLabel_, 155, 20, 50, 40);
  PlaceControl(sourceLabel_, 155, 20, 40, 55);
  PlaceControl(warrantyLabel_, 170, 15, 40, 78);
  PlaceControl(okButton_, 75, 25, 85, 103);
  CentreOnScreen(this);
}

}  // namespace yamagara
