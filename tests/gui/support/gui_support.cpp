/*
 * Sets up a private environment for window tests and then plays the real game in it. UseScreen
 * fills the variables Qt reads at start, DataDir gives StartIn a folder to run in, and
 * LastTurnWonBy builds a saved game by hand. ModalDriver polls from short timers: a visible modal
 * window is offered to the handlers in order, otherwise the idle function runs. AutoPlayer is a
 * set of such handlers plus an idle function that makes the moves. The waiting helpers at the end
 * process events, and meanwhile the game and these timers make the progress.
 */
#include "support/gui_support.h"

#include <QAbstractButton>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <vector>

#include "files/record_file.h"
#include "files/rule_file.h"
#include "flow/random.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"

namespace yamagara::testing {

// Qt reads these variables while the QApplication is built, so this has to be called before that.
void UseScreen(int width, int height, double dpr, int rememberedScale) {
  // The game's own settings file goes to a folder of this test program, never the user's.
  static QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  if (rememberedScale != 0 && QDir(settings.path()).mkpath(QStringLiteral("yamagara"))) {
    QFile conf(settings.filePath(QStringLiteral("yamagara/yamagara.conf")));
    if (conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
      conf.write(QByteArray("[display]\nscale=") + QByteArray::number(rememberedScale) + "\n");
  }
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // A platform chosen from outside, say xcb, keeps its own screens; the settings folder above
  // still applies to it.
  if (!platform.isEmpty() && !platform.startsWith("offscreen")) return;
  // The process id in the name keeps test programs running side by side from overwriting each
  // other's screen.
  const QString config = QDir::temp().filePath(QStringLiteral("yamagara-screen-%1x%2-%3.json")
                                                   .arg(width)
                                                   .arg(height)
                                                   .arg(QCoreApplication::applicationPid()));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    // dpr stays 1 here whatever the caller asked for, since the density is applied through
    // QT_SCALE_FACTOR below.
    file.write(QStringLiteral("{ \"screens\": [ { \"name\": \"screen-1\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
  // A denser screen, as a desktop scaled by that factor has it: the size over the ratio in
  // Qt's pixels, each drawn with ratio x ratio device pixels.
  if (dpr == 1.0) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  } else {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    // A width of 2560 with dpr 2 gives the windows a screen 1280 wide.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(dpr));
  }
}

DataDir::DataDir(bool withRule, int speedHundredths) {
  if (!withRule) return;
  const RuleFileBytes bytes =
      EncodeRuleRecord(DefaultRuleRecord(static_cast<std::int16_t>(speedHundredths)));
  const FileStatus s = WriteRecord(RuleFilePath(Path()), kRuleRecordLength, 1, bytes);
  if (!s) qFatal("cannot write the test Rule file: %s", s.message.c_str());
}

std::filesystem::path DataDir::Path() const { return dir_.path().toStdString(); }

QString DataDir::FilePath(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

bool DataDir::Exists(const char* name) const { return QFile::exists(FilePath(name)); }

// A missing file and an empty one both give an empty array; Exists tells them apart.
QByteArray DataDir::Read(const char* name) const {
  QFile f(FilePath(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Seed 0 leaves makeRandom as StartupOptions has it, so 0 cannot serve as a seed. `dir` deletes
// its folder when destroyed, so it should outlive the program returned.
std::unique_ptr<GameProgram> StartIn(const DataDir& dir, std::uint64_t seed) {
  StartupOptions options;
  options.appPath = dir.Path();
  options.lockFile = dir.FilePath("test.lock");
  if (seed != 0)
    options.makeRandom = [seed]() -> std::unique_ptr<Random> {
      return std::make_unique<SeededRandom>(seed);
    };
  return StartGameProgram(options);
}

ProgressFileRecord LastTurnWonBy(int winner, int month) {
  ProgressFileRecord r;
  r.SavedGameFlag = kTrue;
  r.Rules = DefaultRuleSet();
  r.Rules.FukeRule = kFalse;  // the two empty-handed players would otherwise take the month
  r.OyaNo = 1;
  r.TukiNo = static_cast<std::int16_t>(month);
  r.YamafudaCards.fill(kNoFuda);
  r.YamafudaCards[0] = 47;
  r.YamafudaCount = 1;
  r.BafudaCards.fill(kNoFuda);
  for (SavedPlayerRecord& p : r.Players) {
    p.Tefuda.fill(kNoFuda);
    p.Hikari.fill(kNoFuda);
    p.Tane.fill(kNoFuda);
    p.Tanzaku.fill(kNoFuda);
    p.Kasu.fill(kNoFuda);
  }
  r.Players[kHuman].Tefuda[0] = 46;  // goes to the field; the stock's 47 then takes it
  std::vector<FudaNo> cards;
  // Cards 0 to 45 go to the winner; with 46 in hand and 47 in the stock, all 48 are placed once.
  for (FudaNo f = 0; f < 46; ++f) cards.push_back(f);
  // CaptureInto leaves the hand alone, so card 46 stays there even when the human is the winner.
  CaptureInto(r.Players[winner], cards);
  return r;
}

void CaptureInto(SavedPlayerRecord& w, const std::vector<FudaNo>& cards) {
  w.Hikari.fill(kNoFuda);
  w.Tane.fill(kNoFuda);
  w.Tanzaku.fill(kNoFuda);
  w.Kasu.fill(kNoFuda);
  // The next free slot of each pile. Cards 0, 4 and 16, worth 20, 10 and 10 points, land in
  // Hikari[0], Tane[0] and Tane[1].
  std::array<int, 4> filled{};
  for (FudaNo f : cards) {
    switch (FudaPointsOf(f)) {
      case 20:
        w.Hikari[filled[0]++] = f;
        break;
      case 10:
        w.Tane[filled[1]++] = f;
        break;
      case 5:
        w.Tanzaku[filled[2]++] = f;
        break;
      default:
        w.Kasu[filled[3]++] = f;
        break;
    }
  }
}

// The handlers keep `this` and the idle function keeps `form` by reference, so the player must
// stay where it was built and be gone before the window.
AutoPlayer::AutoPlayer(MainWindow& form) {
  driver_.Add([this](QWidget* w) {
    auto* draw = qobject_cast<OyaKime*>(w);
    if (!draw) return false;
    // A draw not picked yet still takes clicks (a later draw may reuse the last one's address).
    if (draw->Fuda(0)->isEnabled()) QTest::mouseClick(draw->Fuda(0), Qt::LeftButton);
    return true;
  });
  driver_.Add([](QWidget* w) {
    if (w->objectName() != QLatin1String("MonthResult")) return false;
    // After the last month Command1 is hidden and Command2 takes its place.
    auto* next = w->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* end = w->findChild<QPushButton*>(QStringLiteral("Command2"));
    (next->isVisible() ? next : end)->click();
    return true;
  });
  driver_.Add([](QWidget* w) {
    if (w->objectName() != QLatin1String("GameResult")) return false;
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return true;
  });
  driver_.AnswerMessages(QStringLiteral("OK"));
  driver_.WhenIdle([this, &form] {
    // Switching play off stops the moves alone; modal windows are still answered.
    if (!playing_) return;
    // Asked in every state of the table, not just on the human's turn, so a hook that counts cards
    // has to check GameState itself.
    if (beforeMove && !beforeMove()) return;
    const TableState& t = form.TheGame().Table();
    if (t.GameState == kStateHumanToPlay) {
      for (int slot = 0; slot < kTefudaSlots; ++slot) {
        if (t.Players[0].Tefuda[slot] != kNoFuda) {
          QTest::mouseDClick(form.Table()->MyTefudas(slot), Qt::LeftButton);
          return;
        }
      }
    } else if (t.GameState == kStateChooseBafuda) {
      // One slot is tried per tick, going round until the choice is made, so the player need not
      // know which cards match.
      QTest::mouseClick(form.Table()->Bafuda(nextField_++ % kBafudaSlots), Qt::LeftButton);
    }
  });
}

QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

SeenMessage Describe(QMessageBox* box) {
  SeenMessage m;
  m.title = box->windowTitle();
  m.text = box->text();
  m.icon = box->icon();
  for (QAbstractButton* b : box->buttons()) m.buttons.push_back(b->text());
  if (box->defaultButton()) m.defaultButton = box->defaultButton()->text();
  return m;
}

bool ClickButton(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons()) {
    if (b->text() == text) {
      b->click();
      return true;
    }
  }
  return false;
}

ModalDriver::ModalDriver() : alive_(std::make_shared<bool>(true)) { Schedule(); }

ModalDriver::~ModalDriver() {
  *alive_ = false;
  stopped_ = true;
}

void ModalDriver::Add(Handler handler) { handlers_.push_back(std::move(handler)); }

void ModalDriver::AddFirst(Handler handler) {
  handlers_.insert(handlers_.begin(), std::move(handler));
}

void ModalDriver::AnswerMessages(const QString& buttonText) {
  Add([this, buttonText](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) return false;
    // Recorded before the answer, while the box still shows its contents.
    messages_.push_back(Describe(box));
    // A box without that button is closed anyway, or its nested loop would keep the test waiting.
    if (!ClickButton(box, buttonText)) box->done(0);
    return true;
  });
}

void ModalDriver::WhenIdle(std::function<void()> idle) { idle_ = std::move(idle); }

void ModalDriver::Stop() { stopped_ = true; }

void ModalDriver::Schedule() {
  // A fresh single-shot timer each time: a timer never fires inside its own handler, and the
  // handlers here open nested loops that must keep being answered.
  std::weak_ptr<bool> alive = alive_;
  // The timer belongs to qApp and can outlast the driver, so it checks the flag before touching
  // `this`.
  QTimer::singleShot(3, qApp, [this, alive] {
    if (alive.expired() || !*alive.lock()) return;
    Tick();
  });
}

void ModalDriver::Tick() {
  if (stopped_) return;
  // Rearmed before any handler runs: a click below may open another modal window and not return
  // until a later tick has answered it.
  Schedule();
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->isVisible()) {
    for (Handler& h : handlers_)
      if (h(modal)) return;
    // A window no handler accepts stays up and is offered again next tick; no move is made beneath
    // it.
    return;
  }
  if (idle_) idle_();
}

DealtGame StartGameWithHandCard(const std::function<bool(const PlayHint&)>& wanted,
                                std::uint64_t lastSeed) {
  DealtGame game;
  for (std::uint64_t seed = 1; seed <= lastSeed && game.slot == -1; ++seed) {
    // Torn down in order of dependence: the player refers to the program's window, and the program
    // runs in the folder.
    game.player.reset();
    game.program.reset();
    game.dir = std::make_unique<DataDir>();
    game.program = StartIn(*game.dir, seed);
    game.player = std::make_unique<AutoPlayer>(game.program->Window());
    // Set before the draw, so that the draw is answered but no card of the new hand is played.
    game.player->SetPlaying(false);
    NewGameThroughTheDraw(game.program->Window());
    for (int s = 0; s < kTefudaSlots; ++s)
      if (wanted(HintForTefuda(game.program->Window().TheGame().Table(), s))) game.slot = s;
  }
  return game;
}

bool NewGameThroughTheDraw(MainWindow& form, int ms) {
  form.NewGameCommand();
  return QTest::qWaitFor(
      [&form] {
        return !form.View().OyaKimeWindow() && form.TheGame().Pending() != Awaiting::OyaKimePick;
      },
      ms);
}

// With `cards` at 2, the hook lets two human turns through and refuses the third, which leaves the
// table waiting there.
bool PlayHumanCards(MainWindow& form, AutoPlayer& player, int cards, int ms) {
  int played = 0;
  player.beforeMove = [&form, &played, cards] {
    if (form.TheGame().Table().GameState != kStateHumanToPlay) return true;
    if (played == cards) return false;
    ++played;
    return true;
  };
  const bool there = NewGameThroughTheDraw(form) &&
                     RunUntil(
                         [&] {
                           return played == cards &&
                                  form.TheGame().Table().GameState == kStateHumanToPlay &&
                                  !QApplication::activeModalWidget();
                         },
                         ms);
  player.SetPlaying(false);
  // The hook refers to the local `played`, so it must not survive this call.
  player.beforeMove = nullptr;
  return there;
}

bool RunUntil(const std::function<bool()>& done, int ms) {
  if (done()) return true;
  QEventLoop loop;
  QTimer look;
  // Tells the two ways out of the loop apart: it stays false when the time limit ends the wait.
  bool held = false;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (held || !done()) return;
    held = true;
    loop.quit();
  });
  // Tied to `loop`, so a limit not yet reached is dropped when the function returns early.
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  look.start(1);
  loop.exec();
  return held;
}

}  // namespace yamagara::testing
