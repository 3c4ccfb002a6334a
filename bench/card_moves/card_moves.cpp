// What the cards' travel over the table costs, on a real display: one whole game (or its first
// months) of a fixed seed played at a live pace with 札の動きを見せる off or on, by a simple player
// who thinks a moment before each card and takes the first of two field cards. Prints the
// game's wall and processor time and, with the movement on, how many cards travelled and the
// frames a second they were shown at:
//
//   card_moves_measure off|on [speed-hundredths 30] [months 12] [percent 100] [seed 7]
//
// "cpu_ms" is this process's user and system time from the new game to the end of the last
// month played. "fps" is frames over time of each move of the cards, from its first frame to
// its last; "worst_gap_ms" the longest time between two frames of one move. The game's settings
// are a temporary file of the run's own, with 表示の大きさ at `percent`. Run by hand: see
// bench/card_moves/run.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/record_file.h"
#include "files/rule_file.h"
#include "flow/event_fan_out.h"
#include "flow/random.h"
#include "windows/dialogs/oya_kime_window.h"
#include "windows/main/game_guide.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_flight.h"
#include "windows/table/card_sheet.h"

namespace {

using namespace yamagara;

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// A player's moment of thought before each card.
constexpr int kThinkMs = 400;

// Plays the human's cards as the game asks for them.
class Player : public GameEvents {
 public:
  explicit Player(MainWindow& form) : form_(form) {}
  void OnHumanToPlay() override {
    QTimer::singleShot(kThinkMs, &form_, [this] {
      const TableState& t = form_.TheGame().Table();
      if (t.GameState != kStateHumanToPlay) return;
      for (int slot = 0; slot < kTefudaSlots; ++slot)
        if (t.Players[kHuman].Tefuda[slot] != kNoFuda) {
          form_.TheGame().OnTefudaDoubleClick(slot);
          return;
        }
    });
  }
  void OnBafudaChoice(int first, int /*second*/) override {
    QTimer::singleShot(kThinkMs, &form_, [this, first] { form_.TheGame().OnBafudaClick(first); });
  }

 private:
  MainWindow& form_;
};

// Answers every window the game shows as soon as it is up: the dealer draw's first card, OK,
// 次の月 (or the game's end), and the game result's O.K.
class Answerer : public QObject {
 public:
  Answerer(MainWindow& form, int months) : form_(form), months_(months) {
    qApp->installEventFilter(this);
  }
  int MonthsSeen() const { return seen_; }
  bool Over() const { return over_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow()) return false;
    QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] {
      if (w && w->isVisible()) Answer(w);
    });
    return false;
  }

 private:
  void Answer(QWidget* w) {
    if (qobject_cast<OyaKime*>(w)) {
      form_.TheGame().OnOyaKimePick(0);
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
      if (QAbstractButton* b = box->defaultButton())
        b->click();
      else
        box->accept();
    } else if (w->objectName() == QLatin1String("MonthResult")) {
      ++seen_;
      if (seen_ >= months_) {
        over_ = true;
        return;
      }
      auto* next = w->findChild<QPushButton*>(QStringLiteral("Command1"));
      auto* end = w->findChild<QPushButton*>(QStringLiteral("Command2"));
      (next->isVisible() ? next : end)->click();
    } else if (w->objectName() == QLatin1String("GameResult")) {
      w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
  }

  MainWindow& form_;
  int months_;
  int seen_ = 0;
  bool over_ = false;
};

int Arg(int argc, char** argv, int i, int fallback) {
  return argc > i ? std::atoi(argv[i]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  // The game's settings of a player who chose this size, never the user's own.
  QTemporaryDir config;
  const int percent = argc > 4 ? std::atoi(argv[4]) : 100;
  QDir(config.path()).mkpath(QStringLiteral("yamagara"));
  QFile conf(config.filePath(QStringLiteral("yamagara/yamagara.conf")));
  if (!conf.open(QIODevice::WriteOnly)) return 1;
  conf.write("[display]\nscale=" + QByteArray::number(percent) + "\n");
  conf.close();
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  if (argc < 2 || (std::strcmp(argv[1], "on") != 0 && std::strcmp(argv[1], "off") != 0)) {
    std::fprintf(stderr, "usage: %s off|on [speed-hundredths] [months] [percent] [seed]\n",
                 argv[0]);
    return 2;
  }
  const bool moving = std::strcmp(argv[1], "on") == 0;
  const int speed = std::clamp(Arg(argc, argv, 2, 30), 1, 1000);
  const int months = std::clamp(Arg(argc, argv, 3, 12), 1, 12);
  const int seed = std::max(1, Arg(argc, argv, 5, 7));
  InstallFontSubstitutions();
  LoadGameResources();
  QTemporaryDir dir;
  const std::filesystem::path appPath = dir.path().toStdString();
  WriteRecord(RuleFilePath(appPath), kRuleRecordLength, 1,
              EncodeRuleRecord(DefaultRuleRecord(static_cast<std::int16_t>(speed))));

  StartupOptions options;
  options.appPath = appPath;
  options.lockFile = dir.filePath(QStringLiteral("lock"));
  options.makeRandom = [seed]() -> std::unique_ptr<Random> {
    return std::make_unique<SeededRandom>(static_cast<std::uint64_t>(seed));
  };
  auto program = StartGameProgram(options);
  if (!program) return 1;
  MainWindow& form = program->Window();
  CardFlight& flight = form.View().Flight();
  // As the player sets it, in the settings file of the run.
  if (auto* item = form.findChild<QAction*>(QStringLiteral("mnuCardMoves")))
    item->setChecked(moving);
  if (flight.Enabled() != moving) return 1;

  Player player(form);
  static_cast<EventFanOut&>(form.Guide().Events()).Add(player);
  Answerer answerer(form, months);

  // The frames of each move: a move's frames come within its flight; a gap longer than a
  // flight starts the next move.
  QElapsedTimer clock;
  clock.start();
  std::vector<std::vector<qint64>> moves;
  int flightsSeen = 0;
  QObject::connect(&flight, &CardFlight::FrameShown, [&] {
    const qint64 now = clock.nsecsElapsed();
    if (flight.Flights() != flightsSeen) {
      flightsSeen = flight.Flights();
      moves.emplace_back();
    }
    if (!moves.empty()) moves.back().push_back(now);
  });

  // Settled on the screen before the game begins.
  QTimer::singleShot(500, &form, [&] { form.NewGameCommand(); });
  QElapsedTimer wall;
  double cpuAtStart = 0;
  QTimer::singleShot(499, [&] {
    wall.start();
    cpuAtStart = CpuMs();
  });
  QTimer done;
  // Out of every loop at once: a close of the window is refused while the month is settled.
  QObject::connect(&done, &QTimer::timeout, [&] {
    if (answerer.Over() || (form.TheGame().Table().GameState == kStateNoGame && wall.isValid() &&
                            wall.elapsed() > 2000))
      QCoreApplication::exit(0);
  });
  done.start(50);
  app.exec();
  const double cpu = CpuMs() - cpuAtStart;

  std::vector<double> fps;
  double worstGap = 0;
  for (const std::vector<qint64>& m : moves) {
    if (m.size() < 3) continue;
    const double span = (m.back() - m.front()) / 1e6;
    fps.push_back((m.size() - 1) * 1000.0 / span);
    for (std::size_t i = 1; i < m.size(); ++i)
      worstGap = std::max(worstGap, (m[i] - m[i - 1]) / 1e6);
  }
  std::sort(fps.begin(), fps.end());
  std::printf("movement %s speed %.2f s months %d scale %d%%: wall_ms %lld cpu_ms %.0f flights %d",
              moving ? "on" : "off", speed / 100.0, answerer.MonthsSeen(),
              form.DisplayScalePercent(), static_cast<long long>(wall.elapsed()), cpu,
              flight.Flights());
  if (!fps.empty())
    std::printf(" moves %zu fps_median %.1f fps_lowest %.1f worst_gap_ms %.1f", fps.size(),
                fps[fps.size() / 2], fps.front(), worstGap);
  std::printf("\n");
  return 0;
}
