// The questions of the game menu as the player sees them: each line of a question is one line
// on the screen, however long.
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include "support/gui_support.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// A line of the text that the box shows on more than one line, or an empty string.
QString WrappedLine(QMessageBox* box) {
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return QStringLiteral("(no label)");
  const QFontMetrics metrics(label->font());
  const QStringList lines = box->text().split(QLatin1Char('\n'));
  for (const QString& line : lines)
    if (metrics.horizontalAdvance(line) > label->contentsRect().width()) return line;
  // Wrapped lines would make the label taller than its lines.
  if (label->height() >= (lines.size() + 1) * metrics.lineSpacing())
    return QStringLiteral("(%1 lines in %2 pixels)").arg(lines.size()).arg(label->height());
  return {};
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 public:
  // A screen only a little larger than the table: the box has the least room there.
  static void initMain() { UseScreen(1024, 768); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void everyLineOfTheQuestionsStaysOneLine() {
    DataDir dir;
    std::unique_ptr<GameProgram> program = StartIn(dir);
    QVERIFY(program);
    MainWindow* form = &program->Window();
    AutoPlayer player(*form);
    player.SetPlaying(false);
    QStringList seen;
    QStringList wrapped;
    QString answer = QStringLiteral("キャンセル");
    auto lookAtQuestions = [&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->text().contains(QStringLiteral("を選択すると"))) return false;
      seen << box->text().section(QLatin1Char('\n'), 0, 0);
      if (const QString line = WrappedLine(box); !line.isEmpty()) wrapped << line;
      ClickButton(box, answer);
      return true;
    };
    player.Driver().AddFirst(lookAtQuestions);

    NewGameThroughTheDraw(*form);
    NewGameThroughTheDraw(*form);  // "現在ゲームが進行中です。" … 新しいゲームを行います。
    answer = QStringLiteral("はい");
    QSignalSpy ended(form, &MainWindow::ProgramEnded);
    form->ExitCommand();  // … このゲームを保存して終了します。
    QCOMPARE(ended.count(), 1);

    player.Driver().Stop();
    program.reset();
    program = StartIn(dir);
    QVERIFY(program);
    form = &program->Window();
    AutoPlayer again(*form);
    again.SetPlaying(false);
    again.Driver().AddFirst(lookAtQuestions);
    answer = QStringLiteral("キャンセル");
    NewGameThroughTheDraw(*form);  // "保存されたゲームのデータがあります。"

    QCOMPARE(seen, (QStringList{QStringLiteral("現在ゲームが進行中です。"),
                                QStringLiteral("現在ゲームが進行中です。"),
                                QStringLiteral("保存されたゲームのデータがあります。")}));
    QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QStringLiteral(" | "))));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
