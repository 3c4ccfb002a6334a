#include "windows/shared/window_layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "windows/shared/text_fit.h"
#include "windows/shared/window_support.h"

namespace yamagara {

QString ControlName(const char* name, int index) {
  QString base = QString::fromUtf8(name);
  if (!base.isEmpty() && base.back().isDigit()) base += QLatin1Char('_');
  return base + QString::number(index);
}

void UseGamePalette() {
  // The table's look is fixed, so every window keeps one light palette of its own whatever the
  // desktop's scheme: black text on light backgrounds stays readable everywhere.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  if (fusion) QApplication::setPalette(fusion->standardPalette());
}

void SetBackColor(QWidget* widget, std::uint32_t bgr) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, ColorFromBgr(bgr));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

QLabel* NewLabel(QWidget* parent, const QString& objectName, const QString& caption,
                 const char* face, int designPoints, bool bold, Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(objectName);
  label->setFont(GameFont(face, designPoints, bold));
  label->setAlignment(alignment);
  label->setMargin(0);
  label->setIndent(0);
  label->setWordWrap(false);
  label->setTextFormat(Qt::PlainText);
  label->setAutoFillBackground(false);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  return label;
}

void SetLabelBorder(QLabel* label, LabelBorder border) {
  if (border == LabelBorder::Single) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
  } else {
    label->setFrameStyle(QFrame::NoFrame);
  }
}

QPushButton* NewButton(QWidget* parent, const QString& objectName, const QString& caption,
                       const char* face, int designPoints, bool bold) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setFont(GameFont(face, designPoints, bold));
  button->setAutoDefault(false);
  return button;
}

void SetReadingOrder(std::initializer_list<QWidget*> controls) {
  // Raising a widget moves it to the end of its parent's children, where the accessibility
  // interface takes its order from.
  for (QWidget* control : controls) control->raise();
}

QWidget* NewLine(QWidget* parent, const QString& objectName, int x1, int y1, int x2, int y2) {
  auto* line = new QWidget(parent);
  line->setObjectName(objectName);
  SetBackColor(line, 0);
  if (y1 == y2)
    PlaceControl(line, std::abs(x2 - x1) + 1, 1, std::min(x1, x2), y1);
  else
    PlaceControl(line, 1, std::abs(y2 - y1) + 1, x1, std::min(y1, y2));
  return line;
}

void SetClientSize(QWidget* window, int width, int height) {
  window->setFixedSize(Scaled(width), Scaled(height));
}

void SizeFreeWindow(QWidget* window, int width, int height, QWidget* content) {
  QSize size(Scaled(width), Scaled(height));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Room for a title bar and the frame's edges, which are not known before the window shows.
    const QSize room = screen->availableGeometry().size() - QSize(16, 48);
    size = size.boundedTo(room);
  }
  window->resize(size);
  if (content && DisplayScale() != 1.0) {
    QFont font = content->font();
    font.setPointSizeF(font.pointSizeF() * DisplayScale());
    content->setFont(font);
  }
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QRect frame = window->frameGeometry();
  // Before the window is first shown the frame is not known yet: the client size stands in.
  const QSize outer = window->isVisible() ? frame.size() : window->size();
  window->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

GameDialog::GameDialog(QWidget* parent, const QString& className, bool closeBox)
    : QDialog(parent), closeBox_(closeBox) {
  setObjectName(className);
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeBox) flags |= Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setWindowIcon(GameIcon());
  setModal(true);
  setSizeGripEnabled(false);
}

void GameDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && !closeBox_) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void GameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Laid out and filled, every text inside its control.
  FitTexts(this);
  // Only now is the frame known; centre again with it.
  if (centred_) CentreOnScreen(this);
}

void GameDialog::done(int result) {
  finishing_ = true;
  QDialog::done(result);
  finishing_ = false;
}

void GameDialog::closeEvent(QCloseEvent* event) {
  if (!closeBox_ && !finishing_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace yamagara
