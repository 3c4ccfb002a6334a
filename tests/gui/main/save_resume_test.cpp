// Leaving and coming back: the close request in every state of play, the questions of
// "新規ゲーム" and "終了", saving on exit, resuming after a restart with the very same table, and
// a save that cannot be written.
#include <sys/stat.h>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <deque>

#include "flow/saved_game.h"
#include "support/gui_support.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

// These texts are compared letter for letter, line breaks included, so a change of wording in the
// game must be made here too. This one is also used to prove that the question did not appear.
const QString kLeaveQuestion = QStringLiteral(
    "現在ゲームが進行中です。\nはいを選択すると、このゲームを保存して終了します。\n"
    "いいえを選択すると、保存せずに終了します。");
const QString kSavedGameQuestion = QStringLiteral(
    "保存されたゲームのデータがあります。\nOKを選択すると、保存されたデータを破棄して、"
    "新しいゲームを行います。\nよろしいですか？");
const QString kRunningGameQuestion = QStringLiteral(
    "現在ゲームが進行中です。\nOKを選択すると、このゲームに関するデータをすべて破棄して、"
    "新しいゲームを行います。\nよろしいですか？");

// Everything the table shows, picture by picture.
struct TableLook {
  std::vector<QImage> pictures;
  std::vector<bool> marks;
  QString tuki;
  QString score;
  bool operator==(const TableLook&) const = default;
};

// Flattens the table into one list in a fixed order: the three hands slot by slot, the field, each
// player's taken cards, then the pile. Two looks are equal only if each picture matches the one at
// the same position, so a card that moved to another slot counts as a difference.
TableLook LookOf(MainWindow& form) {
  TableLook look;
  for (int i = 0; i < kTefudaSlots; ++i) {
    look.pictures.push_back(form.Table()->MyTefudas(i)->Snapshot());
    look.pictures.push_back(form.Table()->ComTefudas(1, i)->Snapshot());
    look.pictures.push_back(form.Table()->ComTefudas(2, i)->Snapshot());
  }
  for (int i = 0; i < kBafudaSlots; ++i)
    look.pictures.push_back(form.Table()->Bafuda(i)->Snapshot());
  for (int p = 0; p < kPlayerCount; ++p) {
    look.pictures.push_back(form.Table()->ToriFudas(p)->Snapshot());
    // isVisible() is also false while the window itself is hidden, so looks are comparable only
    // when taken from a shown window.
    look.marks.push_back(form.Table()->OyaMark(p)->isVisible());
  }
  look.pictures.push_back(form.Table()->Yamafuda()->Snapshot());
  look.tuki = form.Table()->TukiHyouzi()->text();
  look.score = form.Table()->ProgressResult()->text();
  return look;
}

// Gives the first two bytes of "Progress" as a signed little-endian number. The tests expect -1
// when a game is saved and 0 when none is; fewer than two bytes also count as 0. For example ff ff
// gives 255 | 65280 = 65535, which becomes -1.
std::int16_t SavedFlag(const DataDir& dir) {
  const QByteArray bytes = dir.Read("Progress");
  if (bytes.size() < 2) return 0;
  // The step through uint8_t matters where char is signed: the bytes ff 00 would otherwise give -1
  // instead of 255, because the sign bits of the low byte would cover the high one.
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                   (static_cast<std::uint8_t>(bytes[1]) << 8));
}

// Starts a game and plays `turns` of the human's turns, leaving the human to play.
void PlayInto(MainWindow& form, AutoPlayer& player, int turns) {
  // The player is held still until the counting hook is in place; a move made before that would
  // not be counted.
  player.SetPlaying(false);
  NewGameThroughTheDraw(form);
  int played = 0;
  // Only moves asked for in the human's own state are counted, so choosing between two field cards
  // passes freely. With turns = 3 the first three calls return true; the fourth makes played 4,
  // returns false and leaves that turn unplayed, which ends the wait below.
  player.beforeMove = [&] {
    if (form.TheGame().Table().GameState == kStateHumanToPlay) return ++played <= turns;
    return true;
  };
  player.SetPlaying(true);
  QTRY_VERIFY(played > turns);
  player.SetPlaying(false);
  // The hook refers to locals of this call, so it must not be called after the return.
  player.beforeMove = nullptr;
  QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
}

// Answers the coming message boxes in turn with the queued buttons, keeping what they showed.
class Answers {
 public:
  // The handler goes in front of the driver's other handlers and keeps a pointer to this object,
  // so the object must stay where it is for as long as boxes can come up.
  explicit Answers(ModalDriver& driver) {
    driver.AddFirst([this](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      // Other windows, and boxes for which no answer is queued, are left to the driver's remaining
      // handlers. Such boxes do not appear in seen.
      if (!box || queue_.empty()) return false;
      const QString button = queue_.front();
      queue_.pop_front();
      seen.push_back(Describe(box));
      // If the wanted button cannot be clicked, the box is closed with result 0. Otherwise its
      // event loop would go on and the test would hang instead of failing.
      if (!ClickButton(box, button)) box->done(0);
      return true;
    });
  }
  // Returns the object itself so that answers can be chained in the order the boxes will come, as
  // in Then("はい").Then("OK").
  Answers& Then(const QString& button) {
    queue_.push_back(button);
    return *this;
  }
  std::vector<SeenMessage> seen;

 private:
  std::deque<QString> queue_;
};

// The order of buttons in a message box depends on the platform's style, so the tests compare them
// sorted.
std::vector<QString> Sorted(std::vector<QString> v) {
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared. Each makes its own
// DataDir and program, so no test depends on files left by another.
class SaveResumeTest : public QObject {
  Q_OBJECT

 public:
  // QTEST_MAIN calls this before it creates the application object, whereas initTestCase runs
  // after it.
  static void initMain() { UseScreen(1280, 1024); }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void closingWithNoGameEndsAtOnce() {
    DataDir dir;
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    QSignalSpy ended(&form, &MainWindow::ProgramEnded);
    ModalDriver driver;
    // An unexpected question would be answered and recorded, so the check for no messages fails
    // rather than the test waiting at an open box.
    driver.AnswerMessages(QStringLiteral("OK"));
    QVERIFY(form.close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(driver.Messages().empty());
    QCOMPARE(SavedFlag(dir), std::int16_t{0});
  }

  void exitWithNoGameEndsWithoutAQuestion() {
    DataDir dir;
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    QSignalSpy ended(&form, &MainWindow::ProgramEnded);
    ModalDriver driver;
    driver.AnswerMessages(QStringLiteral("OK"));
    form.ExitCommand();
    QCOMPARE(ended.count(), 1);
    QVERIFY(driver.Messages().empty());
  }

  // While a turn is played (state 1, the month result up) or a field card is to be chosen
  // (state 2), the close request is refused without a word.
  void closingDuringPlayIsRefused() {
    // Whether a game reaches both situations depends on its cards, so up to eight seeds are played
    // until each has been met. The flags stand outside the loop because the two may come in
    // different games.
    bool triedBusy = false, triedChoice = false;
    for (std::uint64_t seed = 1; seed <= 8 && !(triedBusy && triedChoice); ++seed) {
      DataDir dir;
      auto program = StartIn(dir, seed);
      MainWindow& form = program->Window();
      QSignalSpy ended(&form, &MainWindow::ProgramEnded);
      AutoPlayer player(form);
      // QVERIFY leaves its function with a plain return, which a lambda returning bool cannot do.
      // The hooks therefore note what went wrong, and the list is checked after play has stopped.
      QStringList unexpected;
      // Being first, this handler sees the month result before anything answers it. It returns
      // false in every case, so the window is still handled as usual and the game goes on.
      player.Driver().AddFirst([&](QWidget* w) {
        if (w->objectName() != QLatin1String("MonthResult") || triedBusy) return false;
        triedBusy = true;
        if (form.TheGame().Table().GameState != kStateBusy)
          unexpected << QStringLiteral("not busy");
        const bool closed = form.close();
        if (closed || !form.isVisible()) unexpected << QStringLiteral("closed");
        return false;
      });
      player.beforeMove = [&] {
        if (form.TheGame().Table().GameState == kStateChooseBafuda && !triedChoice) {
          triedChoice = true;
          // The count is taken before the close request, so a message box raised by the refusal
          // shows up as a difference.
          const std::size_t before = player.Driver().Messages().size();
          if (form.close() || !form.isVisible() || player.Driver().Messages().size() != before)
            unexpected << QStringLiteral("closed while choosing");
          if (form.TheGame().Table().GameState != kStateChooseBafuda)
            unexpected << QStringLiteral("choice ended");
        }
        return true;
      };
      player.SetPlaying(false);
      NewGameThroughTheDraw(form);
      player.SetPlaying(true);
      // A game counts as over only when no modal window is left either, so that the last windows
      // are answered before the player is stopped.
      auto gameOver = [&] {
        return form.TheGame().Table().GameState == kStateNoGame &&
               !QApplication::activeModalWidget();
      };
      // A whole game may have to be played here, which can take longer than the five seconds
      // QTRY_VERIFY allows by default.
      QTRY_VERIFY_WITH_TIMEOUT((triedBusy && triedChoice) || gameOver(), 60000);
      player.SetPlaying(false);
      player.Driver().Stop();
      QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(", ")));
      QCOMPARE(ended.count(), 0);
    }
    // Without these two checks the test would pass even if no seed had led to the situation.
    QVERIFY(triedBusy);
    QVERIFY(triedChoice);
  }

  // A new game keeps the old GameState until its first month is dealt; a close request in
  // that time (here: while its dealer draw is shown) must neither end the program nor save half
  // a deal.
  void closingWhileTheTableTakesNoInputIsRefused() {
    // The first sight of the draw tries a close; the player then picks as usual.
    struct CloseTries {
      int tries = 0;
      int refused = 0;
    };
    auto closeDuringTheDraw = [](MainWindow& form, AutoPlayer& player, CloseTries& close) {
      player.Driver().AddFirst([&form, &close](QWidget* w) {
        if (w->objectName() != QLatin1String("OyaKime") || close.tries > 0) return false;
        ++close.tries;
        if (!form.close()) ++close.refused;
        return false;
      });
      player.SetPlaying(false);
      NewGameThroughTheDraw(form);
      // Only the leaving question is ruled out; starting over a running game rightly brings up a
      // question of its own.
      for (const SeenMessage& m : player.Driver().Messages()) QVERIFY(m.text != kLeaveQuestion);
    };

    {
      DataDir dir;
      auto program = StartIn(dir);
      MainWindow& form = program->Window();
      QSignalSpy ended(&form, &MainWindow::ProgramEnded);
      AutoPlayer player(form);
      // One turn leaves the old state at the human's move, where a close request would normally
      // ask and could save.
      PlayInto(form, player, 1);
      CloseTries close;
      closeDuringTheDraw(form, player, close);
      QCOMPARE(close.tries, 1);
      QCOMPARE(close.refused, 1);
      QCOMPARE(ended.count(), 0);
      QCOMPARE(SavedFlag(dir), std::int16_t{0});
      player.Driver().Stop();
    }

    // The same with no game yet: the old state is 3, but the deal is under way.
    DataDir fresh;
    // With no game a close request normally ends the program at once, so here the refusal must
    // come from the deal, not from the state.
    auto program = StartIn(fresh);
    MainWindow& second = program->Window();
    QSignalSpy secondEnded(&second, &MainWindow::ProgramEnded);
    AutoPlayer player(second);
    CloseTries close;
    closeDuringTheDraw(second, player, close);
    QCOMPARE(close.tries, 1);
    QCOMPARE(close.refused, 1);
    QCOMPARE(secondEnded.count(), 0);
    player.Driver().Stop();
    program.reset();
  }

  void leavingAGameAsksAndSavesAndResumesTheSameTable() {
    // One data folder serves three starts in a row. Each program must be gone before the next
    // StartIn, because a second copy on the same folder is refused; hence the blocks.
    DataDir dir;
    TableState savedTable;
    TableLook savedLook;
    {
      auto program = StartIn(dir);
      MainWindow& form = program->Window();
      QSignalSpy ended(&form, &MainWindow::ProgramEnded);
      AutoPlayer player(form);
      PlayInto(form, player, 3);

      // Cancel: the game goes on as it was.
      Answers answers(player.Driver());
      std::vector<SeenMessage>& seen = answers.seen;
      answers.Then(QStringLiteral("キャンセル"));
      const TableState before = form.TheGame().Table();
      QVERIFY(!form.close());
      QCOMPARE(seen.size(), std::size_t{1});
      QCOMPARE(seen[0].title, QStringLiteral("注意"));
      QCOMPARE(seen[0].text, kLeaveQuestion);
      QCOMPARE(Sorted(seen[0].buttons), Sorted({"はい", "いいえ", "キャンセル"}));
      QCOMPARE(seen[0].defaultButton, QStringLiteral("はい"));
      QCOMPARE(seen[0].icon, QMessageBox::Warning);
      QVERIFY(form.TheGame().Table() == before);
      QCOMPARE(ended.count(), 0);
      QCOMPARE(SavedFlag(dir), std::int16_t{0});

      // "終了" asks the same; "はい" saves and ends.
      savedTable = form.TheGame().Table();
      // Table and picture are taken before the exit, since both serve as the measure after the
      // restart.
      savedLook = LookOf(form);
      answers.Then(QStringLiteral("はい"));
      form.ExitCommand();
      QCOMPARE(seen.size(), std::size_t{2});
      QCOMPARE(seen[1].text, kLeaveQuestion);
      QCOMPARE(ended.count(), 1);
      QCOMPARE(SavedFlag(dir), std::int16_t{-1});
    }
    {
      // The next start offers the saved game; "新規ゲーム" asks first, and Cancel keeps it.
      auto program = StartIn(dir);
      MainWindow& form = program->Window();
      QVERIFY(form.ResumeItem()->isEnabled());
      AutoPlayer player(form);
      player.SetPlaying(false);
      Answers answers(player.Driver());
      std::vector<SeenMessage>& seen = answers.seen;
      answers.Then(QStringLiteral("キャンセル"));
      // With the question cancelled there is no draw to go through, and the state must still be
      // that of no game.
      NewGameThroughTheDraw(form);
      QCOMPARE(seen.size(), std::size_t{1});
      QCOMPARE(seen[0].text, kSavedGameQuestion);
      QCOMPARE(Sorted(seen[0].buttons), Sorted({"OK", "キャンセル"}));
      QCOMPARE(seen[0].defaultButton, QStringLiteral("キャンセル"));
      QCOMPARE(seen[0].icon, QMessageBox::Warning);
      QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateNoGame});
      QCOMPARE(SavedFlag(dir), std::int16_t{-1});

      form.ResumeGameCommand();
      const TableState& t = form.TheGame().Table();
      QCOMPARE(t.GameState, std::int16_t{kStateHumanToPlay});
      QVERIFY(t.BafudaCards == savedTable.BafudaCards);
      QVERIFY(t.YamafudaCards == savedTable.YamafudaCards);
      QCOMPARE(t.YamafudaCount, savedTable.YamafudaCount);
      QCOMPARE(t.OyaNo, savedTable.OyaNo);
      QCOMPARE(t.TukiNo, savedTable.TukiNo);
      for (int p = 0; p < kPlayerCount; ++p) {
        QVERIFY(t.Players[p].Tefuda == savedTable.Players[p].Tefuda);
        QVERIFY(t.Players[p].Kasu == savedTable.Players[p].Kasu);
        QCOMPARE(t.Players[p].GameScore, savedTable.Players[p].GameScore);
      }
      TableLook look = LookOf(form);
      // A resumed first month shows its number in plain digits.
      QCOMPARE(look.tuki, QString::fromStdString(TukiText(savedTable.TukiNo)));
      // The month's text was checked on its own just above and may differ from the first showing,
      // so it is made equal here and one comparison covers the rest.
      look.tuki = savedLook.tuki;
      QVERIFY(look == savedLook);
      // Resumed once: the command is off and the file says no saved game.
      QVERIFY(!form.ResumeItem()->isEnabled());
      QCOMPARE(SavedFlag(dir), std::int16_t{0});

      // The resumed game plays on.
      int moves = 0;
      // One hand card only; a choice between two field cards that it meets is still answered.
      player.beforeMove = [&] {
        // The || leaves moves alone in other states. The first hand card makes it 1 and is
        // allowed, the second makes it 2 and is held back.
        return form.TheGame().Table().GameState != kStateHumanToPlay || ++moves <= 1;
      };
      player.SetPlaying(true);
      // Waits until the human's hand differs from the saved one, which proves that a card was
      // really played from the resumed table.
      QTRY_COMPARE(form.TheGame().Table().Players[0].Tefuda == savedTable.Players[0].Tefuda, false);
      player.SetPlaying(false);
      QTRY_COMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});

      // "いいえ" ends without saving.
      QSignalSpy ended(&form, &MainWindow::ProgramEnded);
      answers.Then(QStringLiteral("いいえ"));
      form.ExitCommand();
      QCOMPARE(ended.count(), 1);
      // Resuming had already cleared the flag; "いいえ" must not set it again.
      QCOMPARE(SavedFlag(dir), std::int16_t{0});
    }
    auto program = StartIn(dir);
    QVERIFY(!program->Window().ResumeItem()->isEnabled());
  }

  void newGameWhileAGameRunsAsksFirst() {
    DataDir dir;
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    PlayInto(form, player, 1);
    const TableState before = form.TheGame().Table();
    const TableLook look = LookOf(form);
    Answers answers(player.Driver());
    std::vector<SeenMessage>& seen = answers.seen;
    answers.Then(QStringLiteral("キャンセル"));
    NewGameThroughTheDraw(form);
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].title, QStringLiteral("注意"));
    QCOMPARE(seen[0].text, kRunningGameQuestion);
    // Cancel is the default, so pressing Enter without reading does not throw the game away.
    QCOMPARE(seen[0].defaultButton, QStringLiteral("キャンセル"));
    QVERIFY(form.TheGame().Table() == before);
    QVERIFY(LookOf(form) == look);

    // OK: a new game, from its dealer draw.
    answers.Then(QStringLiteral("OK"));
    NewGameThroughTheDraw(form);
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(form.TheGame().Table().TukiNo, std::int16_t{1});
    // A newly dealt first month is written with a full-width digit, unlike a resumed one.
    QCOMPARE(form.Table()->TukiHyouzi()->text(), QStringLiteral("１月"));
    int inHand = 0;
    // Empty slots hold kNoFuda, so each real card adds 1. Seven means a fresh deal, as the old
    // game had already played a card from its hand.
    for (FudaNo f : form.TheGame().Table().Players[0].Tefuda) inHand += f != kNoFuda;
    QCOMPARE(inHand, 7);
  }

  void newGameWithASavedGameDiscardsItOnOk() {
    DataDir dir;
    {
      auto program = StartIn(dir);
      MainWindow& form = program->Window();
      AutoPlayer player(form);
      // The save is made by really leaving a game, so the second start meets a complete record and
      // not just a flag.
      PlayInto(form, player, 1);
      Answers answers(player.Driver());
      answers.Then(QStringLiteral("はい"));
      form.ExitCommand();
      QCOMPARE(SavedFlag(dir), std::int16_t{-1});
    }
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    AutoPlayer player(form);
    player.SetPlaying(false);
    Answers answers(player.Driver());
    std::vector<SeenMessage>& seen = answers.seen;
    answers.Then(QStringLiteral("OK"));
    NewGameThroughTheDraw(form);
    // Only the saved-game question, then the new game.
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].text, kSavedGameQuestion);
    QCOMPARE(SavedFlag(dir), std::int16_t{0});
    QVERIFY(!form.ResumeItem()->isEnabled());
    QCOMPARE(form.TheGame().Table().GameState, std::int16_t{kStateHumanToPlay});
  }

  // A save that cannot be written is reported, and the program stays with the game as it was.
  void aFailedSaveKeepsTheProgramOpen() {
    DataDir dir;
    auto program = StartIn(dir);
    MainWindow& form = program->Window();
    QSignalSpy ended(&form, &MainWindow::ProgramEnded);
    AutoPlayer player(form);
    PlayInto(form, player, 2);
    const TableState before = form.TheGame().Table();
    // The whole file is kept, not only its flag, so that a partly written record would be noticed
    // as well.
    const QByteArray progressBefore = dir.Read("Progress");
    // Mode 0555 takes away the right to create, rename or remove files in the folder. It does not
    // bind root, so the test needs an ordinary user.
    QVERIFY(::chmod(dir.Path().c_str(), 0555) == 0);
    Answers answers(player.Driver());
    std::vector<SeenMessage>& seen = answers.seen;
    // Each attempt brings two boxes, the question and then the error. Both ways out are tried, the
    // command and the window's close, which makes four in all.
    answers.Then(QStringLiteral("はい")).Then(QStringLiteral("OK"));
    form.ExitCommand();
    answers.Then(QStringLiteral("はい")).Then(QStringLiteral("OK"));
    // The result is only stored here: a failing QVERIFY would return at once and leave the folder
    // unwritable.
    const bool closed = form.close();
    ::chmod(dir.Path().c_str(), 0755);
    QVERIFY(!closed);
    QCOMPARE(ended.count(), 0);
    QVERIFY(form.isVisible());
    QCOMPARE(seen.size(), std::size_t{4});
    for (int i : {0, 2}) QCOMPARE(seen[i].text, kLeaveQuestion);
    for (int i : {1, 3}) {
      QCOMPARE(seen[i].title, QStringLiteral("エラー"));
      QVERIFY2(seen[i].text.startsWith(QStringLiteral("ゲームを保存できませんでした。\n")),
               qPrintable(seen[i].text));
      // Being longer than the fixed opening shows that some further text follows it.
      QVERIFY(seen[i].text.size() > QStringLiteral("ゲームを保存できませんでした。\n").size());
    }
    QVERIFY(form.TheGame().Table() == before);
    QCOMPARE(dir.Read("Progress"), progressBefore);
    // Once the directory can be written again the same game saves.
    answers.Then(QStringLiteral("はい"));
    // Shows that the two failures left nothing behind that blocks a later save.
    form.ExitCommand();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(SavedFlag(dir), std::int16_t{-1});
  }
};

QTEST_MAIN(SaveResumeTest)
#include "save_resume_test.moc"
