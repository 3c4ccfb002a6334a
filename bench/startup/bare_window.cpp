// A bare Qt 6 window of the game's size, for comparison: a menu bar with three menus over a
// plain 1000 x 680 area in the table's colour, centred 10 pixels below the screen's top.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("ゲーム"))->addAction(QStringLiteral("新規ゲーム"));
  window.menuBar()->addMenu(QStringLiteral("オプション"))->addAction(QStringLiteral("記録室"));
  window.menuBar()->addAction(QStringLiteral("バージョン情報"));
  auto* table = new QWidget(&window);
  table->setFixedSize(1000, 680);
  QPalette p = table->palette();
  p.setColor(QPalette::Window, QColor(255, 224, 192));
  table->setPalette(p);
  table->setAutoFillBackground(true);
  window.setCentralWidget(table);
  window.adjustSize();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move((screen.width() - window.width()) / 2, 10);
  window.show();
  return app.exec();
}
