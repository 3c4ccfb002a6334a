// The 遊び方 window: a modeless, resizable window that teaches the game, opened at its start
// or at one of its sections (札の一覧 opens it at the card chart).
#pragma once

#include <QTextBrowser>
#include <QWidget>

#include "model/rules.h"

namespace yamagara {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* mainWindow);

  // Fills the text with the points of `rules` and shows the window at `anchor` (the top when
  // empty).
  void ShowAt(const RuleSet& rules, const QString& anchor);

  // The title and the text said again in the player's language.
  void Retranslate();

  QTextBrowser* Text() const { return text_; }

 private:
  QTextBrowser* text_;
  RuleSet rules_{};
  bool shownOnce_ = false;
};

}  // namespace yamagara
