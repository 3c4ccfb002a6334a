// Start-up of the desktop game: the screen and second-instance tests, the data directory, the
// saved game's presence, the display speed and the main window.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>

#include "flow/data_folder.h"
#include "windows/main/main_window.h"

namespace yamagara {

struct StartupOptions {
  std::filesystem::path appPath;  // where "Rule", "Progress" and "Record" live
  // The data folder itself is locked while the game runs; this file stands in for it where the
  // folder cannot be locked (its name is derived from the folder's path).
  QString lockFile;
  // Where shuffles and draws come from; the clock when not given.
  std::function<std::unique_ptr<Random>()> makeRandom;
};

// The current directory, and a stand-in lock named for it in the user's runtime directory.
StartupOptions DefaultStartupOptions();

// A running game: the lock that keeps a second copy out, and the main window.
class GameProgram {
 public:
  GameProgram(DataFolderLock lock, std::unique_ptr<MainWindow> window);
  ~GameProgram();
  MainWindow& Window() { return *window_; }

 private:
  DataFolderLock lock_;
  std::unique_ptr<MainWindow> window_;
};

// Runs the start-up. When the screen is too small, another copy is running or the "Rule" file
// cannot be read, the player is told and nothing is returned: the program is to end.
std::unique_ptr<GameProgram> StartGameProgram(const StartupOptions& options);

// The installed launcher hands a failure it met before the game could start (no folder for the
// game's files, say) to the game as "--launcher-failure TEXT", so that a start from the desktop
// menu that fails is seen in a window. Shows it and gives true when the arguments carry one.
bool ShowLauncherFailure(const QStringList& arguments);

// Whether the main window fits in `room` (the screen's free area, in Qt's pixels) at its smallest
// display scale, the frame not counted.
bool ScreenIsLargeEnough(QSize room);

}  // namespace yamagara
