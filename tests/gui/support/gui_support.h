// What the window tests share: a screen of a chosen size for the offscreen platform, a data
// directory of their own with a Rule file at display speed 0, finding controls by their names,
// and answering modal windows as a player would.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "flow/play_hint.h"
#include "flow/saved_game.h"

namespace yamagara {
class GameProgram;
class MainWindow;
}  // namespace yamagara

namespace yamagara::testing {

// For a test class's initMain(): the offscreen platform with one screen of this size in device
// pixels at 96 dpi and `dpr` device pixels to one of Qt's (unless the tests were asked to run on
// a real display), and a settings file in which the player chose 表示の大きさ `rememberedScale`
// (0: none chosen, the game picks one for the screen). Tests of the designed layout play at 100 %.
void UseScreen(int width, int height, double dpr = 1.0, int rememberedScale = 100);

// A temporary directory holding the installed Rule file, at display speed 0 unless given (and,
// when `withRule` is false, nothing).
class DataDir {
 public:
  explicit DataDir(bool withRule = true, int speedHundredths = 0);
  std::filesystem::path Path() const;
  QString FilePath(const char* name) const;
  bool Exists(const char* name) const;
  QByteArray Read(const char* name) const;

 private:
  QTemporaryDir dir_;
};

// A saved game on the human's last turn of `month` (dealer 1, one card left in the stock) in
// which `winner` has captured everything else: the human's card and the stock's last card are
// the two left of month 12, and fuke is off, so that the month goes to `winner` outright.
ProgressFileRecord LastTurnWonBy(int winner, int month);
// `w`'s captured piles hold exactly `cards`, each in the pile of its points.
void CaptureInto(SavedPlayerRecord& w, const std::vector<FudaNo>& cards);

// Starts the game as the program does, in `dir`, with a lock file of the test's own.
// With a seed, every shuffle and draw is reproducible.
std::unique_ptr<GameProgram> StartIn(const DataDir& dir, std::uint64_t seed = 0);

// The child of `root` with this object name, or null.
template <typename T = QWidget>
T* Find(QObject* root, const QString& name) {
  return root->findChild<T*>(name);
}

// The text of a label (or of a button).
QString TextOf(QWidget* widget);

// What a modal message box showed.
struct SeenMessage {
  QString title;
  QString text;
  std::vector<QString> buttons;
  QString defaultButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Watches for modal windows and answers each with the first handler that accepts it: a handler
// gets the active modal widget and returns true when it dealt with it. Runs every few
// milliseconds while anything processes events, nested loops included.
class ModalDriver {
 public:
  using Handler = std::function<bool(QWidget*)>;

  ModalDriver();
  ~ModalDriver();

  void Add(Handler handler);
  // A handler asked before all the others.
  void AddFirst(Handler handler);
  // Message boxes are answered with the button of this text; what they showed is kept.
  void AnswerMessages(const QString& buttonText);
  // Something to do whenever no modal window is up (the table's moves).
  void WhenIdle(std::function<void()> idle);
  void Stop();

  const std::vector<SeenMessage>& Messages() const { return messages_; }
  std::vector<SeenMessage>& Messages() { return messages_; }

 private:
  void Tick();
  void Schedule();

  std::vector<Handler> handlers_;
  std::function<void()> idle_;
  std::vector<SeenMessage> messages_;
  bool stopped_ = false;
  std::shared_ptr<bool> alive_;
};

SeenMessage Describe(QMessageBox* box);
// Clicks the box's button of this text; false when it has none.
bool ClickButton(QMessageBox* box, const QString& text);

// Plays as a simple player would while events are processed: picks the first card of the
// dealer draw, answers "親" and other messages with OK, presses "次の月", double-clicks the first
// card in hand and clicks round the field when two cards match. `onIdle` runs before each move
// and may return false to make none.
class AutoPlayer {
 public:
  explicit AutoPlayer(MainWindow& form);
  ModalDriver& Driver() { return driver_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  std::function<bool()> beforeMove;

 private:
  ModalDriver driver_;
  bool playing_ = true;
  int nextField_ = 0;
};

// Runs the event loop, as the program's own loop does, until `done` holds (looked at every
// millisecond) or `ms` have passed; whether it held. Unlike QTest's waits, it never sleeps
// between events, so a paced game takes its own time.
bool RunUntil(const std::function<bool()>& done, int ms);

// "新規ゲーム" as the menu gives it, and the wait until its dealer draw is over (at once when
// the command asked and was cancelled, or the game could not start). The draw is answered by
// the modal windows' drivers; false when it is not over within `ms`.
bool NewGameThroughTheDraw(MainWindow& form, int ms = 20000);

// A new game through its draw, `player` playing the human's first `cards` cards of it and then
// stopping, the table waiting for the next card with no window over it; false when it does not
// get there within `ms`.
bool PlayHumanCards(MainWindow& form, AutoPlayer& player, int cards, int ms = 20000);

// A game on the first seed from 1 to `lastSeed` whose deal gives the human a hand card with a hint
// `wanted` accepts (the last such card of the hand), the human left to play by the test.
struct DealtGame {
  std::unique_ptr<DataDir> dir;
  std::unique_ptr<GameProgram> program;
  std::unique_ptr<AutoPlayer> player;
  int slot = -1;  // -1 when no seed dealt one
};
DealtGame StartGameWithHandCard(const std::function<bool(const PlayHint&)>& wanted,
                                std::uint64_t lastSeed);

}  // namespace yamagara::testing
