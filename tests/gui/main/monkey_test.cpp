// A monkey at the table: thousands of seeded random clicks and double-clicks anywhere on the
// windows, menu commands opened and picked with the mouse, close requests, Escape and Enter,
// over several whole games with live pacing waits. Every event goes in through the window
// system, as a person's would, so that a modal window blocks the table, a disabled window
// ignores its clicks and a disabled menu does not open.
//
// After every event the table must be consistent, and the program either back at rest (the
// window and its game menu usable) or in a step of play that is under way as the turn engine's
// state table says (the game menu closed, GameState busy or choosing), "保存ゲーム再開" must match
// the Progress file, and a game left with "はい" must be saved exactly. At every deal and half turn
// the game menu must be closed to the player, and the table too while the computer players move
// or a month is dealt, but live during the human's own turn. The run ends by playing the game in
// progress to its end.
//
//   YAMAGARA_MONKEY_EVENTS  random events before the monkey starts finishing (default 2500)
//   YAMAGARA_MONKEY_GAMES   whole games to see first (default 2)
//   YAMAGARA_MONKEY_SEED    seed of the events (default 88); the deals follow the clock
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "files/game_events.h"
#include "files/record_file.h"
#include "files/records_file.h"
#include "files/rule_file.h"
#include "flow/saved_game.h"
#include "model/table_state.h"
#include "support/gui_support.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/shared/window_support.h"

using namespace yamagara;
using namespace yamagara::testing;

namespace {

long EnvNumber(const char* name, long fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  const long n = value.toLong(&ok);
  return ok && n >= 0 ? n : fallback;
}

// Ends the whole test program when the game stops moving: a hang inside a nested loop would
// otherwise never give control back to the test.
class Watchdog {
 public:
  explicit Watchdog(int seconds) : limit_(seconds), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  void Beat() { beats_.fetch_add(1, std::memory_order_relaxed); }
  void SetWhere(std::string where) {
    const std::lock_guard<std::mutex> lock(mutex_);
    where_ = std::move(where);
  }

 private:
  void Watch() {
    long seen = -1;
    auto last = std::chrono::steady_clock::now();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const long now = beats_.load(std::memory_order_relaxed);
      if (now != seen) {
        seen = now;
        last = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - last > std::chrono::seconds(limit_)) {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::fprintf(stderr, "FAIL! monkey: the game has not moved for %d s; last event: %s\n",
                     limit_, where_.c_str());
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  }

  const int limit_;
  std::atomic<long> beats_{0};
  std::mutex mutex_;
  std::string where_ = "none";
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The Rule file as installed, but at the smallest speed that still waits: 0.01 seconds.
void WriteLiveRule(const DataDir& dir) {
  const FileStatus s = WriteRecord(RuleFilePath(dir.Path()), kRuleRecordLength, 1,
                                   EncodeRuleRecord(DefaultRuleRecord(1)));
  if (!s) qFatal("cannot write the Rule file: %s", s.message.c_str());
}

bool SavedGamePresentOnDisk(const std::filesystem::path& appPath, ProgressFileRecord* record) {
  ProgressFileBytes bytes{};
  if (!ReadRecord(ProgressFilePath(appPath), kProgressRecordLength, 1, bytes, OpenMode::ReadOnly))
    return false;
  const ProgressFileRecord r = DecodeProgressRecord(bytes);
  if (record) *record = r;
  return r.SavedGameFlag == kTrue;
}

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

class Monkey : public GameEvents {
 public:
  Monkey(long events, int games, unsigned seed)
      : eventBudget_(events), gamesWanted_(games), rng_(seed), watchdog_(60) {
    WriteLiveRule(dir_);
  }

  bool Start() {
    if (!StartProgram()) return false;
    Schedule();
    return true;
  }

  bool Done() const { return done_; }
  const QString& Failure() const { return failure_; }

  QString Summary() const {
    QString picks;
    for (const auto& [item, n] : menuPicks_) picks += QStringLiteral(" %1 %2,").arg(item).arg(n);
    picks.chop(1);
    return QStringLiteral(
               "monkey: %1 events (%2 inside nested loops, deepest nesting %3), %4 whole games, "
               "%5 dealer draws, %6 months settled, %7 programs started (%8 left with a save), "
               "%9 table checks at rest and %10 inside result windows, %11 inputs sent to a "
               "blocked or disabled window, %12 menus opened, %13 message boxes answered; "
               "menu items picked:%14")
        .arg(events_)
        .arg(nestedEvents_)
        .arg(maxDepth_)
        .arg(wholeGames_)
        .arg(oyaKimes_)
        .arg(monthsSettled_)
        .arg(programs_)
        .arg(saves_)
        .arg(restChecks_)
        .arg(modalChecks_)
        .arg(blocked_)
        .arg(menusOpened_)
        .arg(messages_)
        .arg(picks);
  }

  int WholeGames() const { return wholeGames_; }
  const DataDir& Dir() const { return dir_; }

 private:
  static constexpr int kMaxDepth = 24;

  // ---- the program ----

  bool StartProgram() {
    program_ = StartIn(dir_);
    if (!program_) {
      Fail(QStringLiteral("the game did not start again in its own folder"));
      return false;
    }
    ++programs_;
    ended_ = false;
    dealt_ = false;
    QObject::connect(&program_->Window(), &MainWindow::ProgramEnded, &alive_,
                     [this] { OnProgramEnded(); });
    Form().TheGame().SetEvents(this);
    return true;
  }

  // ---- the steps of play ----

  void OnDeal(int month, int, const std::array<FudaNo, kFudaCount>&) override {
    CheckInputDuring(QStringLiteral("the deal of month %1").arg(month), false);
  }

  // The human's own turn keeps the table live, for the choice between two field cards.
  void OnHalfTurn(const HalfTurn& turn) override {
    CheckInputDuring(QStringLiteral("a half turn of player %1").arg(turn.Player),
                     turn.Player == kHuman);
  }

  void CheckInputDuring(const QString& step, bool tableLive) {
    MainWindow& form = Form();
    if (form.menuBar()->isEnabled() && form.GameMenu()->menuAction()->isEnabled())
      return Fail(QStringLiteral("the game menu can be opened during ") + step);
    if (form.Table()->isEnabled() == tableLive) return;
    Fail((tableLive ? QStringLiteral("the table takes no input during ")
                    : QStringLiteral("the table takes input during ")) +
         step);
  }

  MainWindow& Form() { return program_->Window(); }
  const TableState& Table() { return Form().TheGame().Table(); }

  void OnProgramEnded() {
    ended_ = true;
    endedTable_ = Table();
    endedRules_ = Form().TheGame().Rules();
    endedAnswer_ = leaveAnswer_;
    leaveAnswer_.clear();
  }

  // A program that ended is looked at and started again, as a player would, once nothing of it
  // is running any more.
  void Restart() {
    ProgressFileRecord saved;
    const bool present = SavedGamePresentOnDisk(dir_.Path(), &saved);
    if (endedAnswer_ == QStringLiteral("はい")) {
      ++saves_;
      if (!present) return Fail(QStringLiteral("「はい」 ended the program but saved nothing"));
      std::string why;
      if (!ValidateSavedGame(saved, &why))
        return Fail(QStringLiteral("the saved game cannot be resumed: ") + Utf8(why));
      if (saved != ProgressRecordOf(endedTable_, endedRules_))
        return Fail(QStringLiteral("the saved game is not the table that was left"));
    }
    program_.reset();
    StartProgram();
    if (done_) return;
    if (Form().ResumeItem()->isEnabled() != present)
      Fail(QStringLiteral("at start-up 「保存ゲーム再開」 does not match the Progress file"));
  }

  // ---- the ticks ----

  void Schedule() {
    if (done_) return;
    const int ms = 1 + static_cast<int>(rng_() % 3);
    // Tied to the monkey, so that no tick outlives it.
    QTimer::singleShot(ms, Qt::PreciseTimer, &alive_, [this] { Tick(); });
  }

  void Tick() {
    if (done_) return;
    Schedule();
    Beat();
    if (shownResult_ && !shownResult_->isVisible()) shownResult_ = nullptr;
    if (depth_ >= kMaxDepth) return;
    if (ended_) {
      ++depth_;
      if (depth_ == 1)
        Restart();
      else
        AnswerForEndedProgram();
      --depth_;
      return;
    }
    ++depth_;
    maxDepth_ = std::max(maxDepth_, depth_);
    if (finishing_)
      FinishStep();
    else
      RandomStep();
    --depth_;
    if (depth_ == 0 && !ended_ && !done_) CheckAtRest();
  }

  // The game moved: a state, a stock, a month, a window or a program changed.
  void Beat() {
    if (!program_ || ended_) {
      watchdog_.Beat();
      return;
    }
    const TableState& t = Table();
    const auto signature = std::make_tuple(t.GameState, t.YamafudaCount, t.TukiNo,
                                           static_cast<void*>(QApplication::activeModalWidget()),
                                           static_cast<void*>(QApplication::activePopupWidget()),
                                           static_cast<void*>(RuleWindow()), programs_);
    if (signature != lastSignature_) {
      lastSignature_ = signature;
      watchdog_.Beat();
    }
  }

  void RandomStep() {
    ++events_;
    if (depth_ > 1) ++nestedEvents_;
    if (events_ >= eventBudget_ && wholeGames_ >= gamesWanted_) {
      finishing_ = true;
      return;
    }
    // A whole game takes some eight thousand events of this mix.
    if (events_ >= 2 * eventBudget_ + 30000L * (gamesWanted_ + 1))
      return Fail(QStringLiteral("only %1 whole games in %2 events").arg(wholeGames_).arg(events_));
    if (QWidget* popup = QApplication::activePopupWidget()) return PopupEvent(popup);
    if (QWidget* modal = ActiveModal()) return ModalEvent(modal);
    TableEvent();
  }

  static QWidget* ActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
  }

  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  // ---- input through the window system ----

  void Trace(const QString& what) {
    const TableState& t = Table();
    const QString line = QStringLiteral("monkey %1 depth %2 state %3 month %4 stock %5: %6")
                             .arg(events_)
                             .arg(depth_)
                             .arg(t.GameState)
                             .arg(t.TukiNo)
                             .arg(t.YamafudaCount)
                             .arg(what);
    watchdog_.SetWhere(line.toStdString());
    if (tracing_) std::fprintf(stderr, "%s\n", qPrintable(line));
  }

  void ClickOn(QWidget* widget, QPoint local, bool twice = false) {
    if (!widget || !widget->isVisible()) return;
    Trace(QStringLiteral("%1 %2 at %3,%4")
              .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"),
                   widget->objectName())
              .arg(local.x())
              .arg(local.y()));
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    if (!handle || !top->isVisible()) return;
    if (IsBlocked(top) || !widget->isEnabled()) ++blocked_;
    const QPoint pos = widget->mapTo(top, local);
    if (twice)
      QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, pos);
    else
      QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, pos);
  }

  void ClickMiddle(QWidget* widget, bool twice = false) {
    if (widget) ClickOn(widget, widget->rect().center(), twice);
  }

  void ClickAnywhere(QWidget* top, bool twice = false) {
    if (top && top->width() > 0 && top->height() > 0)
      ClickOn(top, QPoint(Below(top->width()), Below(top->height())), twice);
  }

  void Key(QWidget* top, Qt::Key key) {
    if (!top || !top->isVisible() || !top->windowHandle()) return;
    Trace(QStringLiteral("key %1 to %2")
              .arg(key == Qt::Key_Escape ? "Escape" : "Enter", top->objectName()));
    if (IsBlocked(top)) ++blocked_;
    QTest::keyClick(top->windowHandle(), key);
  }

  // The window manager's close box: a window under a modal one never gets the request.
  void CloseRequest(QWidget* top) {
    if (!top || !top->isVisible()) return;
    Trace(QStringLiteral("close request to ") + top->objectName());
    if (IsBlocked(top)) {
      ++blocked_;
      return;
    }
    top->close();
  }

  static bool IsBlocked(QWidget* top) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal && modal != top->windowHandle() && QApplication::activePopupWidget() == nullptr;
  }

  static QWidget* RuleWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("RuleEstablish") && w->isVisible()) return w;
    return nullptr;
  }

  static std::vector<QAbstractButton*> Buttons(QWidget* window) {
    std::vector<QAbstractButton*> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled()) out.push_back(b);
    return out;
  }

  // ---- the random events ----

  void TableEvent() {
    MainWindow& form = Form();
    const int r = Below(1000);
    if (r < 340) return ClickMiddle(form.Table()->MyTefudas(Below(kTefudaSlots)), true);
    if (r < 500) return ClickMiddle(form.Table()->Bafuda(Below(kBafudaSlots)));
    if (r < 540) return ClickMiddle(form.Table()->MyTefudas(Below(kTefudaSlots)));
    if (r < 620) return ClickAnywhere(&form);
    if (r < 650) return ClickAnywhere(&form, true);
    if (r < 710) return OpenMenu();
    if (r < 740) return Key(&form, Qt::Key_Escape);
    if (r < 770) return Key(&form, Qt::Key_Return);
    // Rarer: with no game on the table it ends the program at once.
    if (r < 773) return CloseRequest(&form);
    if (r < 852) {
      if (QWidget* rules = RuleWindow()) return RuleWindowEvent(rules);
      return ClickMiddle(form.Table()->MyTefudas(Below(kTefudaSlots)), true);
    }
    // The rest of the table: stock, captured panels, computer hands, dealer marks.
    switch (Below(5)) {
      case 0:
        return ClickMiddle(form.Table()->Yamafuda(), Below(2) == 0);
      case 1:
        return ClickAnywhere(form.Table()->ToriFudas(Below(kPlayerCount)), Below(2) == 0);
      case 2:
        return ClickMiddle(form.Table()->ComTefudas(1 + Below(2), Below(kTefudaSlots)),
                           Below(2) == 0);
      case 3:
        return ClickMiddle(form.Table()->OyaMark(Below(kPlayerCount)));
      default:
        return ClickAnywhere(form.Table(), true);
    }
  }

  void OpenMenu() {
    QMenuBar* bar = Form().menuBar();
    const QList<QAction*> titles = bar->actions();
    if (titles.isEmpty()) return;
    QAction* title = titles[Below(static_cast<int>(titles.size()))];
    const QRect place = bar->actionGeometry(title);
    if (!place.isValid()) return;
    if (title->menu())
      ++menusOpened_;
    else if (title->isEnabled() && bar->isEnabled() && !IsBlocked(&Form()))
      ++menuPicks_[title->text()];
    ClickOn(bar, place.center());
  }

  void PopupEvent(QWidget* popup) {
    const int r = Below(100);
    auto* menu = qobject_cast<QMenu*>(popup);
    if (menu && r < 78) {
      const QList<QAction*> items = menu->actions();
      if (items.isEmpty()) return;
      QAction* item = items[Below(static_cast<int>(items.size()))];
      // "終了", and "新規ゲーム" over a game in progress, end what the monkey is playing: they
      // are mostly thought better of, so that whole games get played in between.
      const bool ends =
          item->text() == QStringLiteral("終了") ||
          (item->text() == QStringLiteral("新規ゲーム") && Table().GameState != kStateNoGame);
      if (ends && Below(100) >= 10) return Key(popup, Qt::Key_Escape);
      const QRect place = menu->actionGeometry(item);
      if (!place.isValid()) return;
      if (item->isEnabled() && !item->isSeparator()) ++menuPicks_[item->text()];
      return ClickOn(menu, place.center());
    }
    if (r < 90) return Key(popup, Qt::Key_Escape);
    ClickAnywhere(&Form());
  }

  void ModalEvent(QWidget* modal) {
    const QString kind = modal->objectName();
    if (kind == QLatin1String("MonthResult") || kind == QLatin1String("GameResult")) {
      CheckTable(QStringLiteral("in the %1 window").arg(kind));
      ++modalChecks_;
      NoteResultWindow(modal);
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return MessageEvent(box);
    if (kind == QLatin1String("OyaKime")) NoteOyaKime(modal);
    if (kind == QLatin1String("Sokudo")) return SokudoEvent(modal);
    const int r = Below(100);
    if (kind == QLatin1String("OyaKime") && r < 55) {
      auto* draw = static_cast<OyaKime*>(modal);
      return ClickMiddle(draw->Fuda(Below(4)), Below(5) == 0);
    }
    if (r < 60) {
      const std::vector<QAbstractButton*> buttons = Buttons(modal);
      if (!buttons.empty()) return ClickMiddle(buttons[Below(static_cast<int>(buttons.size()))]);
      return ClickAnywhere(modal);
    }
    if (r < 74) return ClickAnywhere(modal, Below(4) == 0);
    if (r < 80) return Key(modal, Qt::Key_Escape);
    if (r < 86) return Key(modal, Qt::Key_Return);
    if (r < 91) return CloseRequest(modal);
    // The table and its menus under the modal window: nothing may get through.
    if (r < 96) return ClickMiddle(Form().Table()->MyTefudas(Below(kTefudaSlots)), true);
    OpenMenu();
  }

  void MessageEvent(QMessageBox* box) {
    const int r = Below(100);
    if (r < 82) {
      const QList<QAbstractButton*> buttons = box->buttons();
      if (buttons.isEmpty()) return;
      QAbstractButton* chosen = buttons[Below(static_cast<int>(buttons.size()))];
      // Mostly a careful player: a question is more often cancelled than answered.
      for (QAbstractButton* b : buttons)
        if (b->text() == QStringLiteral("キャンセル") && Below(100) < 60) chosen = b;
      NoteAnswer(box, chosen->text());
      ++messages_;
      return ClickMiddle(chosen);
    }
    if (r < 88) {
      NoteAnswer(box, AnswerOfEscape(box));
      return Key(box, Qt::Key_Escape);
    }
    if (r < 94) {
      NoteAnswer(box, box->defaultButton() ? box->defaultButton()->text() : QString());
      return Key(box, Qt::Key_Return);
    }
    NoteAnswer(box, AnswerOfEscape(box));
    CloseRequest(box);
  }

  static QString AnswerOfEscape(QMessageBox* box) {
    return box->escapeButton() ? box->escapeButton()->text() : QString();
  }

  // What the player answered to "現在ゲームが進行中です。 はいを選択すると…", to check the save.
  void NoteAnswer(QMessageBox* box, const QString& answer) {
    if (box->text().contains(QStringLiteral("はいを選択すると"))) leaveAnswer_ = answer;
  }

  // A player who likes a fast table: the bar may be clicked anywhere, but "O,K." only keeps a
  // speed of 0.01 to 0.05 seconds, so that the run stays short and its waits stay live.
  void SokudoEvent(QWidget* modal) {
    auto* bar = Find<QScrollBar>(modal, QStringLiteral("HScroll1"));
    auto* ok = Find<QAbstractButton>(modal, QStringLiteral("Command1"));
    auto* cancel = Find<QAbstractButton>(modal, QStringLiteral("Command2"));
    if (!bar || !ok || !cancel) return ClickAnywhere(modal);
    const bool fast = bar->value() >= 1 && bar->value() <= 5;
    const int r = Below(100);
    if (r < 45) return ClickAnywhere(bar, Below(4) == 0);
    if (r < 75) return ClickMiddle(fast ? ok : cancel);
    if (r < 85) return Key(modal, Qt::Key_Escape);
    if (r < 92 && fast) return Key(modal, Qt::Key_Return);
    CloseRequest(modal);
  }

  void RuleWindowEvent(QWidget* rules) {
    const int r = Below(100);
    if (r < 50) return ClickAnywhere(rules, Below(5) == 0);
    if (r < 80) {
      const std::vector<QAbstractButton*> buttons = Buttons(rules);
      if (!buttons.empty()) return ClickMiddle(buttons[Below(static_cast<int>(buttons.size()))]);
      return;
    }
    if (r < 88) return Key(rules, Qt::Key_Escape);
    if (r < 94) return Key(rules, Qt::Key_Return);
    CloseRequest(rules);
  }

  // ---- what the monkey counts ----

  void NoteOyaKime(QWidget* modal) {
    if (modal == lastOyaKime_) return;
    lastOyaKime_ = modal;
    ++oyaKimes_;
  }

  void NoteResultWindow(QWidget* modal) {
    // Each showing is counted once: the month result window stays loaded, hidden, between
    // months, and the ticks always see it hidden in between.
    if (modal == shownResult_) return;
    shownResult_ = modal;
    if (modal->objectName() == QLatin1String("GameResult")) {
      ++wholeGames_;
    } else {
      ++monthsSettled_;
      dealt_ = true;
      CheckRecordFile();
    }
  }

  void CheckRecordFile() {
    RecordFileRecords records{};
    const FileStatus s = ReadRecords(dir_.Path(), records);
    if (!s)
      Fail(QStringLiteral("the Record file cannot be read after a settlement: ") + Utf8(s.message));
  }

  // ---- the checks ----

  void CheckTable(const QString& where) {
    if (!dealt_) return;
    std::string why;
    if (!TableIsConsistent(Table(), &why))
      Fail(QStringLiteral("the table is not consistent %1: %2").arg(where, Utf8(why)));
  }

  void CheckAtRest() {
    MainWindow& form = Form();
    const TableState& t = Table();
    ++restChecks_;
    // The answer to a question asked during the event is of no further use once it is over.
    leaveAnswer_.clear();
    if (t.GameState == kStateHumanToPlay) dealt_ = true;
    // Between events a step of play may be under way: a pacing step, the dealer draw's pick or
    // the human's choice of a field card. The game menu is closed to the player then, the state
    // says the table is busy, and a field choice keeps the table live. A result window may be
    // up too, opened by the end of a pacing step rather than by the monkey's own event (or just
    // closed by it, its button not yet handed to the game).
    const Awaiting pending = form.TheGame().Pending();
    if (pending == Awaiting::Nothing && !form.TheGame().SequenceEnded()) {
      // The game is inside a window it shows on its way (the dealer announced, a file failure,
      // the records after a game), open or just closed by the monkey.
      CheckTable(QStringLiteral("under a message of the game"));
      return;
    }
    if (pending == Awaiting::MonthResult || pending == Awaiting::GameResult) {
      const std::int16_t expected = pending == Awaiting::MonthResult ? kStateBusy : kStateNoGame;
      if (t.GameState != expected)
        return Fail(QStringLiteral("a result window is up, yet GameState is %1").arg(t.GameState));
      CheckTable(QStringLiteral("under a result window"));
      return;
    }
    // Step by step (the monkey may pick コンピュータの手を一手ずつ見る), the wait after a computer
    // half turn is a step under way whose table takes the click that goes on.
    if (pending == Awaiting::StepGo && !form.Table()->isEnabled())
      return Fail(QStringLiteral("the game waits for a click on the table, yet the table is dead"));
    if (pending == Awaiting::Pace || pending == Awaiting::OyaKimePick ||
        pending == Awaiting::Bafuda || pending == Awaiting::StepGo) {
      if (t.GameState != kStateBusy && t.GameState != kStateChooseBafuda)
        return Fail(QStringLiteral("a step is under way, yet GameState is %1").arg(t.GameState));
      if (form.menuBar()->isEnabled() && form.GameMenu()->menuAction()->isEnabled())
        return Fail(QStringLiteral("the game menu can be opened while a step is under way"));
      if ((pending == Awaiting::Bafuda) != (t.GameState == kStateChooseBafuda))
        return Fail(QStringLiteral("a field choice and GameState 2 do not go together"));
      if (pending == Awaiting::Bafuda && !form.Table()->isEnabled())
        return Fail(QStringLiteral("the human is to choose a field card, yet the table is dead"));
      CheckTable(QStringLiteral("while a step is under way"));
      return;
    }
    if (t.GameState != kStateHumanToPlay && t.GameState != kStateNoGame)
      return Fail(QStringLiteral("at rest, yet GameState is %1").arg(t.GameState));
    if (!form.InputEnabled())
      return Fail(QStringLiteral("at rest, yet the table and its menus take no input"));
    if (t.GameState == kStateHumanToPlay && !form.GameMenu()->menuAction()->isEnabled())
      return Fail(QStringLiteral("the human is to play, yet the game menu is disabled"));
    CheckTable(QStringLiteral("at rest"));
    if (form.ResumeItem()->isEnabled() != SavedGamePresentOnDisk(dir_.Path(), nullptr))
      return Fail(QStringLiteral("「保存ゲーム再開」 does not match the Progress file"));
  }

  // ---- the end of the run ----

  // Plays the game in progress to its end, whatever the monkey left on the screen.
  void FinishStep() {
    if (QWidget* popup = QApplication::activePopupWidget()) return Key(popup, Qt::Key_Escape);
    if (QWidget* modal = ActiveModal()) {
      const QString kind = modal->objectName();
      if (kind == QLatin1String("MonthResult") || kind == QLatin1String("GameResult")) {
        CheckTable(QStringLiteral("in the %1 window").arg(kind));
        NoteResultWindow(modal);
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        for (QAbstractButton* b : box->buttons())
          if (b->text() == QStringLiteral("キャンセル") || b->text() == QStringLiteral("OK"))
            return ClickMiddle(b);
        return ClickMiddle(box->buttons().value(0));
      }
      if (kind == QLatin1String("OyaKime"))
        return ClickMiddle(static_cast<OyaKime*>(modal)->Fuda(0));
      // 次の月 or １ゲーム終了です, whichever is shown; the game result's O.K.; the records'
      // 閉じる; the speed window's キャンセル.
      const char* order[] = {"Command1", "Command2"};
      if (kind == QLatin1String("Sokudo")) std::swap(order[0], order[1]);
      for (const char* name : order) {
        auto* b = Find<QAbstractButton>(modal, QString::fromLatin1(name));
        if (b && b->isVisible() && b->isEnabled()) return ClickMiddle(b);
      }
      const std::vector<QAbstractButton*> buttons = Buttons(modal);
      if (!buttons.empty()) ClickMiddle(buttons.front());
      return;
    }
    if (QWidget* rules = RuleWindow()) return CloseRequest(rules);
    const TableState& t = Table();
    MainWindow& form = Form();
    if (t.GameState == kStateHumanToPlay) {
      for (int slot = 0; slot < kTefudaSlots; ++slot)
        if (t.Players[kHuman].Tefuda[slot] != kNoFuda)
          return ClickMiddle(form.Table()->MyTefudas(slot), true);
    }
    if (t.GameState == kStateChooseBafuda)
      return ClickMiddle(form.Table()->Bafuda(nextField_++ % kBafudaSlots));
    if (t.GameState == kStateNoGame && depth_ == 1) done_ = true;
  }

  void AnswerForEndedProgram() {
    QWidget* modal = ActiveModal();
    if (!modal) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return ClickMiddle(box->buttons().value(0));
    if (modal->objectName() == QLatin1String("OyaKime"))
      return ClickMiddle(static_cast<OyaKime*>(modal)->Fuda(0));
    const std::vector<QAbstractButton*> buttons = Buttons(modal);
    if (!buttons.empty()) ClickMiddle(buttons.front());
  }

  void Fail(const QString& why) {
    if (done_) return;
    failure_ = why + QStringLiteral(" (after event %1, depth %2)").arg(events_).arg(depth_);
    done_ = true;
  }

  QObject alive_;
  const long eventBudget_;
  const int gamesWanted_;
  std::mt19937 rng_;
  Watchdog watchdog_;
  DataDir dir_;
  std::unique_ptr<GameProgram> program_;

  const bool tracing_ = qEnvironmentVariableIsSet("YAMAGARA_MONKEY_TRACE");
  bool done_ = false;
  bool finishing_ = false;
  bool ended_ = false;
  bool dealt_ = false;
  QString failure_;
  int depth_ = 0;

  QString leaveAnswer_;
  QString endedAnswer_;
  TableState endedTable_;
  RuleSet endedRules_;

  std::tuple<std::int16_t, std::int16_t, std::int16_t, void*, void*, void*, int> lastSignature_{};
  QPointer<QWidget> lastOyaKime_;
  QPointer<QWidget> shownResult_;
  int nextField_ = 0;

  long events_ = 0;
  long nestedEvents_ = 0;
  int maxDepth_ = 0;
  int wholeGames_ = 0;
  int oyaKimes_ = 0;
  int monthsSettled_ = 0;
  int programs_ = 0;
  int saves_ = 0;
  std::map<QString, long> menuPicks_;
  long restChecks_ = 0;
  long modalChecks_ = 0;
  long blocked_ = 0;
  long menusOpened_ = 0;
  long messages_ = 0;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() {
    UseScreen(1280, 1024);
    // A long run outlasts Qt Test's five minutes; the monkey's own watchdog ends a hang.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
      qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
  }

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void aMonkeyOverWholeGames() {
    const long events = EnvNumber("YAMAGARA_MONKEY_EVENTS", 2500);
    const int games = static_cast<int>(EnvNumber("YAMAGARA_MONKEY_GAMES", 2));
    const auto seed = static_cast<unsigned>(EnvNumber("YAMAGARA_MONKEY_SEED", 88));
    Monkey monkey(events, games, seed);
    QVERIFY(monkey.Start());
    // The watchdog ends the program if the game stops moving; this only bounds a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(monkey.Done(), 24 * 3600 * 1000);
    qInfo().noquote() << monkey.Summary() << QStringLiteral("seed %1").arg(seed);
    if (!monkey.Failure().isEmpty()) QFAIL(qPrintable(monkey.Failure()));
    QVERIFY(monkey.WholeGames() >= games);
    RecordFileRecords records{};
    QVERIFY(ReadRecords(monkey.Dir().Path(), records));
  }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
