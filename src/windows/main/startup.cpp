#include "windows/main/startup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "flow/data_folder.h"
#include "windows/main/display_scale.h"
#include "windows/shared/file_messages.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

namespace yamagara {

StartupOptions DefaultStartupOptions() {
  StartupOptions options;
  options.appPath = std::filesystem::current_path();
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  options.lockFile =
      QDir(dir).filePath(QString::fromStdString(DataFolder(options.appPath).FallbackLockName()));
  return options;
}

GameProgram::GameProgram(DataFolderLock lock, std::unique_ptr<MainWindow> window)
    : lock_(std::move(lock)), window_(std::move(window)) {}

GameProgram::~GameProgram() { window_.reset(); }

namespace {

// Where the data folder cannot be locked itself: the given stand-in, then one in the shared
// temporary folder with the user's number in its name, so that an unwritable runtime folder
// never keeps the game from starting.
std::vector<std::filesystem::path> FallbackLockFiles(const StartupOptions& options) {
  std::vector<std::filesystem::path> files;
  if (!options.lockFile.isEmpty()) files.emplace_back(options.lockFile.toStdString());
  const std::string name = DataFolder(options.appPath).FallbackLockName();
  files.push_back(std::filesystem::path(QDir::tempPath().toStdString()) /
                  (std::to_string(::getuid()) + "-" + name));
  return files;
}

// A "Progress" file whose permissions or disk keep it from being read would silently read as no
// saved game. (A folder in its place is told when the game comes to save.)
bool ProgressIsThereButUnreadable(const FileStatus& probed) {
  switch (probed.fault) {
    case FileFault::Unreadable:
    case FileFault::NoAccess:
    case FileFault::CannotRead:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ShowLauncherFailure(const QStringList& arguments) {
  const qsizetype at = arguments.indexOf(QStringLiteral("--launcher-failure"));
  if (at < 0) return false;
  const QString text = at + 1 < arguments.size() ? arguments[at + 1] : QString();
  AskMessage(nullptr, QCoreApplication::translate("Startup", "エラー"),
             text.isEmpty()
                 ? QCoreApplication::translate("Startup", "ゲームを始められませんでした。")
                 : CutOutsideText(text),
             MessageButtons::Ok, MessageAnswer::Ok);
  return true;
}

bool ScreenIsLargeEnough(QSize room) {
  const QSize smallest = MainWindowSizeAt(kSmallestScale);
  return room.width() >= smallest.width() && room.height() >= smallest.height();
}

std::unique_ptr<GameProgram> StartGameProgram(const StartupOptions& options) {
  LoadGameResources();
  UseGamePalette();
  // The window shrinks to fit the screen; only one it does not fit even at its smallest is
  // refused.
  if (!ScreenIsLargeEnough(ScreenRoom())) {
    AskMessage(nullptr, QCoreApplication::translate("Startup", "謝罪"),
               QCoreApplication::translate(
                   "Startup", "大変申し訳ありませんが、画面の解像度は\n1024*768以上にしてください"),
               MessageButtons::Ok, MessageAnswer::Ok);
    return nullptr;
  }

  // The system drops the lock of a copy that has ended, however it ended, so only a live copy
  // on the same data folder keeps this one out.
  const DataFolder folder(options.appPath);
  DataFolderLock lock = folder.Lock(FallbackLockFiles(options));
  if (lock.outcome() == DataFolderLock::Outcome::HeldElsewhere) {
    AskMessage(nullptr, QCoreApplication::translate("Startup", "注意"),
               QCoreApplication::translate("Startup", "ヤマガラ for Win は複数起動できません。"),
               MessageButtons::Ok, MessageAnswer::Ok);
    return nullptr;
  }

  bool savedGamePresent = false;
  const FileStatus probed = folder.ProbeSavedGame(savedGamePresent);
  if (!probed) savedGamePresent = false;

  const std::optional<double> displaySpeed = folder.LoadDisplaySpeed();
  if (!displaySpeed) {
    AskMessage(nullptr, QCoreApplication::translate("Startup", "エラー"),
               QCoreApplication::translate("Startup", "必要なファイルが見つかりません。"),
               MessageButtons::Ok, MessageAnswer::Ok);
    return nullptr;
  }

  // A "Progress" that cannot be created (a read-only folder) is no saved game, and saving says
  // so when it comes to that; one that is there but cannot be read is told now.
  if (ProgressIsThereButUnreadable(probed))
    AskMessage(nullptr, QCoreApplication::translate("Startup", "エラー"),
               QCoreApplication::translate(
                   "Startup",
                   "保存されたゲームのファイルを読み込めないため、保存ゲーム再開は使えま"
                   "せん。\n") +
                   FileStatusText(probed),
               MessageButtons::Ok, MessageAnswer::Ok);

  auto window = std::make_unique<MainWindow>(folder, *displaySpeed, savedGamePresent,
                                             options.makeRandom ? options.makeRandom() : nullptr);
  window->LayoutMainWindow();
  return std::make_unique<GameProgram>(std::move(lock), std::move(window));
}

}  // namespace yamagara
