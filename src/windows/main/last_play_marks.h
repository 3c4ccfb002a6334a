// 直前の手を示す: the cards each player's last half turn put on the field or took keep a thin
// outline in the player's colour until that player's next half turn, on a layer of its own laid
// over the table, so that the table's own pictures are never drawn on; a line beside the field
// says in words what the last play did, and hovering a marked card says it too. Step by step
// (コンピュータの手を一手ずつ見る), the line also says that the game waits after a computer's half
// turn until the player clicks the table or presses Space or Enter.
#pragma once

#include <QLabel>
#include <QObject>
#include <QRegion>
#include <QString>
#include <array>
#include <vector>

#include "files/game_events.h"
#include "model/table_state.h"

class QAction;

namespace yamagara {

class MainWindow;

class LastPlayMarks : public QObject, public GameEvents {
  Q_OBJECT

 public:
  explicit LastPlayMarks(MainWindow& form);
  ~LastPlayMarks() override;

  // Places the line and the marks on the laid-out table.
  void Layout();

  // ---- the options ----
  void SetShown(bool on);
  void SetStepByStep(bool on);

  // ---- for tests ----
  QLabel* Line() const { return line_; }
  // The words of player p's last half turn this month (empty for none).
  const QString& WordsOf(int player) const { return words_[player]; }
  // The line, the notes and the step's word said again in the player's language.
  void Retranslate();
  // The outline of each player's marks on the table, in the table's pixels (empty for none).
  const QRegion& MarksOf(int player) const { return rings_[player]; }
  // Whether the game waits for the player's word to go on.
  bool StepWaiting() const { return stepPlayer_ != -1; }

  void OnGameStart(const RuleSet& rules) override;
 signals:
  // The line's words changed, as a screen reader is told them.
  void LineChanged(const QString& text);

 public:
  void OnResume() override;
  void OnDeal(int month, int oya, const std::array<FudaNo, kFudaCount>& deck) override;
  void OnHalfTurn(const HalfTurn& turn) override;
  void OnGameEnd(const std::array<std::int16_t, kPlayerCount>& totals,
                 const std::array<int, kPlayerCount>& placings) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Forget();
  // The marks and the notes of the cards drawn again from where the marked cards now lie.
  void Refresh();
  void ShowLine();
  void AskStepGo(int player);
  void StepGo();
  // Where player p's marked card lies now, as the region of it that shows: a field slot's card,
  // or the part of it in p's captured panel that later cards leave in sight; empty when the card
  // lies elsewhere (another player took it).
  QRegion ShownPart(int player, FudaNo card) const;
  bool IsOnTable(const QObject* object) const;

  MainWindow& form_;
  QWidget* layer_ = nullptr;
  QLabel* line_ = nullptr;
  QAction* shownItem_ = nullptr;
  QAction* stepItem_ = nullptr;
  bool shown_ = true;
  std::array<std::vector<FudaNo>, kPlayerCount> cards_{};
  std::array<QString, kPlayerCount> words_{};
  std::array<HalfTurn, kPlayerCount> turns_{};  // each player's last half turn, to word again
  int lastPlayer_ = -1;                         // whose half turn the line tells
  std::array<QRegion, kPlayerCount> rings_{};
  std::array<QRegion, kPlayerCount> panelParts_{};  // the marked cards' parts in sight
  QString lastWords_;
  int stepPlayer_ = -1;
  bool tableWasEnabled_ = false;
  bool clickWentOn_ = false;  // the second press of a double-click that went on is passed over
};

}  // namespace yamagara
