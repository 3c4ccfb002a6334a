// 役の進み: a modeless window listing, for each player, the dekiyaku made so far this month and
// those one or two cards away, judged from the captured cards that everyone can see.
#pragma once

#include <QWidget>

#include "model/rules.h"
#include "model/table_state.h"

namespace yamagara {

class FudaTextBrowser;

class YakuProgressWindow : public QWidget {
  Q_OBJECT

 public:
  explicit YakuProgressWindow(QWidget* mainWindow);

  // Shows the lists for this table under these rules.
  void Update(const TableState& t, const RuleSet& rules);
  // The title and the name said again in the player's language; Update words the text.
  void Retranslate();

  FudaTextBrowser* Text() const { return text_; }

 private:
  FudaTextBrowser* text_;
};

// The rich text the window shows.
QString YakuProgressHtml(const TableState& t, const RuleSet& rules);

}  // namespace yamagara
