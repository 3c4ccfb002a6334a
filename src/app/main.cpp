// Start-up of the desktop game.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("ヤマガラ"));
  w.resize(1000, 680);
  w.show();
  return app.exec();
}
