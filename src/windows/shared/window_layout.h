// Small pieces every game window is laid out with: labels and buttons in the designed fonts,
// plain background colours, fixed client sizes, centring, and dialogs that only their own
// buttons can close.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace yamagara {

// The name a control of an array gets: "Fuda" 2 is "Fuda2", but "Label1" 0 is "Label1_0" so
// that it never reads as another control's name.
QString ControlName(const char* name, int index);

// Gives every window of the game its own fixed light palette, whatever the desktop's scheme.
void UseGamePalette();

// Fills the widget's background with a plain colour (0x00BBGGRR).
void SetBackColor(QWidget* widget, std::uint32_t bgr);

enum class LabelBorder { None, Single };

// A label in the given face and designed point size, placed at once; transparent unless given a
// back colour.
QLabel* NewLabel(QWidget* parent, const QString& objectName, const QString& caption,
                 const char* face, int designPoints, bool bold, Qt::Alignment alignment);
void SetLabelBorder(QLabel* label, LabelBorder border);

QPushButton* NewButton(QWidget* parent, const QString& objectName, const QString& caption,
                       const char* face, int designPoints, bool bold);

// A black line, one pixel wide, from (x1, y1) to (x2, y2) along one axis.
QWidget* NewLine(QWidget* parent, const QString& objectName, int x1, int y1, int x2, int y2);

// Puts the controls, first to last, in the order in which a screen reader reads its window's
// children: their order among their siblings. The last one also lies on top of the others, so
// that the controls are to be ones that never overlap.
void SetReadingOrder(std::initializer_list<QWidget*> controls);

// Sets the client area of a top-level window to exactly width x height pixels.
void SetClientSize(QWidget* window, int width, int height);

// Gives a free-size window its designed size at the display scale, no larger than the screen's
// free area leaves room for, and the text of `content` the display scale's size.
void SizeFreeWindow(QWidget* window, int width, int height, QWidget* content);

// Places a top-level window in the middle of the primary screen, its frame included.
void CentreOnScreen(QWidget* window);

// A dialog with a title bar and nothing else on it: Escape and the window manager's close do
// nothing, only the dialog's own buttons end it. `closeBox` adds the close box, which closes it.
class GameDialog : public QDialog {
  Q_OBJECT

 public:
  GameDialog(QWidget* parent, const QString& className, bool closeBox);

  // Keeps the dialog in the middle of the screen, its frame included, each time it is shown.
  void SetCentred(bool centred) { centred_ = centred; }

 public slots:
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool closeBox_;
  bool finishing_ = false;
  bool centred_ = false;
};

}  // namespace yamagara
