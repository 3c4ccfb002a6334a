#include "windows/startup.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "flow/saved_game.h"
#include "model/rules.h"
#include "windows/card_sheet.h"
#include "windows/window_support.h"

namespace yamagara {

StartupOptions DefaultStartupOptions() {
  StartupOptions options;
  options.appPath = std::filesystem::current_path();
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QString name = QStringLiteral("yamagara.lock");
  if (dir.isEmpty()) {
    // No runtime directory: the shared temporary directory, with the user's name in the lock's.
    dir = QDir::tempPath();
    name = QStringLiteral("yamagara-%1.lock").arg(qEnvironmentVariable("USER"));
  }
  options.lockFile = QDir(dir).filePath(name);
  return options;
}

GameProgram::GameProgram(std::unique_ptr<QLockFile> lock, std::unique_ptr<Form1> window)
    : lock_(std::move(lock)), window_(std::move(window)) {}

GameProgram::~GameProgram() {
  window_.reset();
  lock_.reset();
}

bool ScreenIsLargeEnough(int widthPixels, int heightPixels) {
  return widthPixels >= 1000 && heightPixels >= 680;
}

std::unique_ptr<GameProgram> StartGameProgram(const StartupOptions& options) {
  LoadGameResources();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->geometry().size() : QSize();
  if (!ScreenIsLargeEnough(screenSize.width(), screenSize.height())) {
    AskMessage(nullptr, QStringLiteral("謝罪"),
               QStringLiteral("大変申し訳ありませんが、画面の解像度は\n1024*768以上にしてください"),
               MessageButtons::Ok, MessageAnswer::Ok);
    return nullptr;
  }

  // A lock left behind by a copy that crashed names a process that is gone; QLockFile then
  // takes it over. A running copy's lock never goes stale by age.
  auto lock = std::make_unique<QLockFile>(options.lockFile);
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    AskMessage(nullptr, QStringLiteral("注意"),
               QStringLiteral("ヤマガラ for Win は複数起動できません。"), MessageButtons::Ok,
               MessageAnswer::Ok);
    return nullptr;
  }

  const std::filesystem::path& appPath = options.appPath;
  // A "Progress" file that cannot be read or created counts as no saved game; saving will
  // say what is wrong when it comes to that.
  bool savedGamePresent = false;
  if (!ProbeSavedGame(appPath, savedGamePresent)) savedGamePresent = false;

  const std::optional<double> displaySpeed = LoadDisplaySpeed(appPath);
  if (!displaySpeed) {
    AskMessage(nullptr, QStringLiteral("エラー"),
               QStringLiteral("必要なファイルが見つかりません。"), MessageButtons::Ok,
               MessageAnswer::Ok);
    return nullptr;
  }

  auto window = std::make_unique<Form1>(appPath, *displaySpeed, savedGamePresent,
                                        options.makeRandom ? options.makeRandom() : nullptr);
  window->LayoutForm1();
  return std::make_unique<GameProgram>(std::move(lock), std::move(window));
}

}  // namespace yamagara
