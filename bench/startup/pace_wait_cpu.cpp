// The processor time a 3-second pacing step of the table costs with the game's main window up,
// beside a bare Qt window left idle for the same 3 seconds. Prints
// "<name> cpu_ms <ms> wall_ms <ms>".
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "files/record_file.h"
#include "files/rule_file.h"
#include "windows/main/main_window.h"
#include "windows/main/startup.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

namespace {

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

void Settle() {
  QEventLoop loop;
  QTimer::singleShot(500, &loop, &QEventLoop::quit);
  loop.exec();
}

void Report(const char* name, double cpu, qint64 wall) {
  std::printf("%s cpu_ms %.2f wall_ms %lld\n", name, cpu, static_cast<long long>(wall));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  yamagara::InstallFontSubstitutions();
  yamagara::LoadGameResources();
  QTemporaryDir dir;
  const std::filesystem::path appPath = dir.path().toStdString();
  const auto rule = yamagara::EncodeRuleRecord(yamagara::DefaultRuleRecord(0));
  yamagara::WriteRecord(yamagara::RuleFilePath(appPath), yamagara::kRuleRecordLength, 1, rule);

  {
    yamagara::StartupOptions options;
    options.appPath = appPath;
    options.lockFile = dir.filePath(QStringLiteral("lock"));
    auto program = yamagara::StartGameProgram(options);
    if (!program) return 1;
    Settle();
    QElapsedTimer wall;
    wall.start();
    const double before = CpuMs();
    // The step the table is given, and the event loop left to run until it has passed.
    program->Window().View().Pace(3.0);
    QEventLoop loop;
    QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    Report("game_pace_wait", CpuMs() - before, wall.elapsed());
  }
  {
    QMainWindow bare;
    bare.resize(1000, 700);
    bare.show();
    Settle();
    QElapsedTimer wall;
    wall.start();
    const double before = CpuMs();
    QEventLoop idle;
    QTimer::singleShot(3000, Qt::PreciseTimer, &idle, &QEventLoop::quit);
    idle.exec();
    Report("bare_idle", CpuMs() - before, wall.elapsed());
  }
  return 0;
}
