// 名人の手を示す through the window: off unless turned on; once on (from the オプション menu, and
// kept in the settings), at every turn of the human a ring marks a hand card while the table
// keeps answering, the turn line names it with what it expects to gain, and the finished game is
// kept marked "assisted"; a game in which it was never shown is kept as it always was.
#include "windows/main/master_hint.h"

#include <QAction>
#include <QLabel>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "files/game_record.h"
#include "model/card_names.h"
#include "support/gui_support.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/game_settings.h"

using namespace yamagara;
using namespace yamagara::testing;
namespace fs = std::filesystem;

namespace {

std::string FirstLineOfKeptGame(const DataDir& dir) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(GamesFolder(dir.Path()), ec))
    if (e.path().extension() == ".jsonl") {
      std::ifstream in(e.path());
      std::string line;
      std::getline(in, line);
      return line;
    }
  return {};
}

}  // namespace

class MasterHintTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void aWholeGameWithTheHintIsKeptAssisted_data() {
    QTest::addColumn<bool>("turnedOn");
    QTest::newRow("never turned on") << false;
    QTest::newRow("turned on from the menu in the first month") << true;
  }

  void aWholeGameWithTheHintIsKeptAssisted() {
    QFETCH(bool, turnedOn);
    SetShowMasterHint(false);
    QVERIFY(!ShowMasterHint());
    DataDir dir;
    auto program = StartIn(dir, 9);
    MainWindow& form = program->Window();
    MasterHint& hint = form.Guide().Master();
    hint.SetSamples(12);
    auto* item = form.findChild<QAction*>(QStringLiteral("mnuMasterHint"));
    QVERIFY(item);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    AutoPlayer player(form);
    int turns = 0, hinted = 0, weighing = 0;
    QString problem;
    player.beforeMove = [&] {
      const TableState& t = form.TheGame().Table();
      if (t.GameState != kStateHumanToPlay) return true;
      if (turnedOn && !item->isChecked()) item->trigger();
      if (!turnedOn) {
        if (hint.Ring()->isVisible() || hint.Weighing()) problem = "a hint while it is off";
        ++turns;
        return true;
      }
      // The move waits for the hint; the table answers meanwhile.
      if (hint.MarkedSlot() == -1) {
        weighing += hint.Weighing();
        return false;
      }
      const int slot = hint.MarkedSlot();
      if (t.Players[0].Tefuda[slot] == kNoFuda) problem = "the ring is on an empty slot";
      if (!hint.Ring()->isVisible()) problem = "the ring is not shown";
      const std::string_view name = FudaName(t.Players[0].Tefuda[slot]);
      const QString said = form.Guide().StatusLine()->text();
      if (!said.contains(QStringLiteral("名人の手：") +
                         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))))
        problem = "the turn line does not name the card: " + said;
      ++turns;
      ++hinted;
      return true;
    };
    QVERIFY(NewGameThroughTheDraw(form));
    QTRY_VERIFY_WITH_TIMEOUT(form.TheGame().Table().GameState == kStateNoGame, 300000);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(turns, 84);
    QCOMPARE(hinted, turnedOn ? 84 : 0);
    // 名人 weighed the cards on its own thread while the table went on answering.
    if (turnedOn) QVERIFY(weighing > 0);
    QCOMPARE(ShowMasterHint(), turnedOn);
    QVERIFY(!hint.Ring()->isVisible());
    const std::string line = FirstLineOfKeptGame(dir);
    QVERIFY2(line.starts_with("{\"ev\":\"game\""), line.c_str());
    QCOMPARE(line.find("\"assisted\":true") != std::string::npos, turnedOn);
    SetShowMasterHint(false);
  }
};

QTEST_MAIN(MasterHintTest)
#include "master_hint_test.moc"
