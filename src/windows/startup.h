// Start-up of the desktop game: the screen and second-instance tests, the data directory, the
// saved game's presence, the display speed and the main window.
#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "windows/form1.h"

namespace yamagara {

struct StartupOptions {
  std::filesystem::path appPath;  // where "Rule", "Progress" and "Record" live
  QString lockFile;               // held while the game runs; one per user
  // Where shuffles and draws come from; the clock when not given.
  std::function<std::unique_ptr<Random>()> makeRandom;
};

// The current directory and the per-user lock in the user's runtime directory.
StartupOptions DefaultStartupOptions();

// A running game: the lock that keeps a second copy out, and the main window.
class GameProgram {
 public:
  GameProgram(std::unique_ptr<QLockFile> lock, std::unique_ptr<Form1> window);
  ~GameProgram();
  Form1& Window() { return *window_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<Form1> window_;
};

// Runs the start-up. When the screen is too small, another copy is running or the "Rule" file
// cannot be read, the player is told and nothing is returned: the program is to end.
std::unique_ptr<GameProgram> StartGameProgram(const StartupOptions& options);

// Screens smaller than the table cannot show it.
bool ScreenIsLargeEnough(int widthPixels, int heightPixels);

}  // namespace yamagara
