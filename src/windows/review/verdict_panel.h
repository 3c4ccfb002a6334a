// 名人's verdict on a kept game, in a panel: worked out on worker threads with a progress bar and
// a cancel button while the window stays live (or read at once from the cache beside the game),
// then every choice of the player with its mark and loss, month by month and for the game the
// points given away and the luck, and a chart of the loss choice by choice. Clicking a choice
// (in the list or on the chart) names its line in the game's log.
#pragma once

#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "flow/game_review.h"
#include "windows/review/review_cache.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace yamagara {

class ColumnFit;
class LossChart;

class VerdictPanel : public QWidget {
  Q_OBJECT

 public:
  explicit VerdictPanel(QWidget* parent = nullptr);
  // Stops a verdict still being worked out and waits for its threads.
  ~VerdictPanel() override;

  // Deals a choice is valued on (512 unless set); takes effect at the next Open.
  void SetSamples(int samples) { samples_ = samples; }
  // The verdict on the kept game at `path`: from its cache when that matches the game, otherwise
  // worked out anew (and then cached).
  void Open(const QString& path);
  bool Busy() const { return worker_.joinable(); }
  // The verdict shown; null while none is.
  const ReviewedGame* Verdict() const { return verdict_ ? &*verdict_ : nullptr; }

  // Shows choice `index` of the verdict selected in the list, without naming it.
  void SelectChoice(int index);

  QTableWidget* ChoiceTable() const { return choices_; }
  QTableWidget* MonthTable() const { return months_; }
  LossChart* Chart() const { return chart_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* Status() const { return status_; }

 public slots:
  void Cancel();

 signals:
  // The log line of the choice the player clicked.
  void ChoiceActivated(qint64 line);
  // A verdict is shown, or none can be (the game cannot be read, or it was cancelled).
  void Finished();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // What the line above the verdict says.
  enum class StatusKind { None, Unreadable, Working, Cancelled, Refused, Shown };

  void Stop();
  void SetStatus(StatusKind kind, const QString& why = {});
  void ShowStatus();
  void Retranslate();
  void Show(const ReviewedGame& game);
  // The summary and the tables, in the language spoken now.
  void ShowWords(const ReviewedGame& game);
  void Worked(const std::shared_ptr<ReviewedGame>& game, ReviewOutcome outcome, const QString& why);
  void Activate(int index);

  int samples_ = 512;
  int run_ = 0;  // the verdict being worked out; what an earlier one still sends is dropped
  QString path_;
  std::optional<GameFingerprint> fingerprint_;
  std::optional<ReviewedGame> verdict_;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancelled_;

  StatusKind statusKind_ = StatusKind::None;
  QString refusedWhy_;

  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* legend_ = nullptr;
  QTableWidget* choices_ = nullptr;
  QTableWidget* months_ = nullptr;
  LossChart* chart_ = nullptr;
  ColumnFit* choicesFit_ = nullptr;
  ColumnFit* monthsFit_ = nullptr;
};

// The mark as the panel shows it: "最善", "緩手", "疑問手", "悪手".
QString MarkText(ChoiceMark mark);

}  // namespace yamagara
