// What helps a player learn and follow the game beside the table: the ヘルプ menu with 遊び方,
// 札の一覧, 役の進み and 対局の記録, the 取れる札を示す option, the line that says whose turn it
// is, and every finished game kept in the data folder. It follows the game by its events.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

#include "flow/data_folder.h"
#include "flow/event_fan_out.h"
#include "flow/play_log.h"

namespace yamagara {

class MainWindow;
class HelpWindow;
class LibraryWindow;
class LastPlayMarks;
class MasterHint;
class PlayHintFrames;
class PlayLogWindow;
class YakuProgressWindow;

class GameGuide : public QObject, private GameEvents {
  Q_OBJECT

 public:
  explicit GameGuide(MainWindow& form);
  ~GameGuide() override;

  // What the game tells its events to.
  GameEvents& Events() { return fanOut_; }
  // Places the status line on the laid-out table.
  void Layout();

  // ---- the menu commands ----
  void HowToPlayCommand();
  void FudaChartCommand();
  void YakuProgressCommand();
  void PlayLogCommand();
  void LibraryCommand();
  void SetPlayHints(bool on);
  void SetTurnStatus(bool on);
  // A practice game is about to be played on from `table`, whose log so far is `logSoFar`: it is
  // kept from there, marked, and the play log starts from its month.
  void BeginPractice(std::string_view logSoFar, const TableState& table);
  // The game being kept: its file, and its marks.
  GameRecord& Keeper() { return *record_; }
  void SetMasterHint(bool on);
  // The menus, the line and its hint said again in the player's language.
  void Retranslate();

  // ---- for tests ----
  QLabel* StatusLine() const { return status_; }
  PlayHintFrames& Hints() { return *hints_; }
  LastPlayMarks& LastPlay() { return *lastPlay_; }
  MasterHint& Master() { return *master_; }
  const PlayLog& Log() const { return log_; }
  const GameRecord& Record() const { return *record_; }
  HelpWindow* HelpWindowShown() const;
  PlayLogWindow* PlayLogWindowShown() const;
  YakuProgressWindow* YakuProgressWindowShown() const;
  LibraryWindow* LibraryWindowShown() const;

 signals:
  // A game of 対局の一覧 is to be opened: the path of its file.
  void KeptGameOpened(const QString& path);

 private:
  void BuildMenus();
  void ShowStatus();
  void UpdateProgress();
  RuleSet CurrentRules() const;

  // The game's events, for the status line, the hints and the windows.
  void OnGameStart(const RuleSet& rules) override;
  void OnResume() override;
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override;
  void OnTurnBegin(int player) override;
  void OnBafudaChoice(int first, int second) override;
  void OnHumanToPlay() override;
  void OnHalfTurn(const HalfTurn& turn) override;
  void OnSettle(const MonthSettlement& settled, int nextOya) override;
  void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                 const std::array<int, kPlayerCount>& placings) override;

  MainWindow& form_;
  EventFanOut fanOut_;
  PlayLog log_;
  std::unique_ptr<GameRecord> record_;
  QLabel* status_ = nullptr;
  std::unique_ptr<PlayHintFrames> hints_;
  std::unique_ptr<LastPlayMarks> lastPlay_;
  std::unique_ptr<MasterHint> master_;
  int mover_ = -1;
  // The two field cards of the human's choice while it waits, in the order of their slots.
  std::array<FudaNo, 2> choiceCards_{kNoFuda, kNoFuda};
  std::string hintText_;
  std::string masterText_;
  bool statusOn_ = true;

  QMenu* mnuHelp_ = nullptr;
  QAction* hintItem_ = nullptr;
  QAction* statusItem_ = nullptr;
  QAction* masterItem_ = nullptr;
  std::array<QAction*, 5> helpItems_{};
  QPointer<HelpWindow> help_;
  QPointer<PlayLogWindow> logWindow_;
  QPointer<YakuProgressWindow> progress_;
  QPointer<LibraryWindow> library_;
};

}  // namespace yamagara
