/*
 * Turns the table's state and the rules into rich text, one section for each player, and shows it
 * in a text browser. Update is the way in: it calls YakuProgressHtml, where PlayerSection writes a
 * heading and then a row for each dekiyaku that YakuInReach returns. The window keeps no copy of
 * the table, so it shows what the last Update was given, and a change of language needs Update
 * after Retranslate.
 */
#include "windows/help/yaku_progress_window.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QVBoxLayout>

#include "model/players.h"
#include "scoring/dekiyaku.h"
#include "scoring/rule_explanations.h"
#include "scoring/yaku_reach.h"
#include "windows/help/fuda_text_browser.h"
#include "windows/help/help_text.h"
#include "windows/help/side_window_place.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

namespace yamagara {

namespace {

QString PlayerSection(const TableState& t, const RuleSet& rules, int player) {
  const QColor colour = ColorFromBgr(PlayerColor(player));
  QString s = QStringLiteral("<h3 style=\"color:%1\">%2</h3>")
                  .arg(colour.name(), QString::fromStdString(SaidPlayerName(player)));
  const std::vector<YakuReach> list = YakuInReach(t, rules, player);
  if (list.empty())
    return s + QCoreApplication::translate("YakuProgressWindow", "<p>まだ近い役はありません。</p>");
  s += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
  for (const YakuReach& r : list) {
    const QString name =
        QCoreApplication::translate("Dekiyaku", ExplainDekiyaku(r.DekiyakuNo).Title.data());
    const QString points = QCoreApplication::translate("YakuProgressWindow", "%1点")
                               .arg(rules.YakuRule[r.DekiyakuNo].Points);
    QString state;
    // Missing of 0 is a finished dekiyaku. With cards still missing, an empty Wanted leaves only
    // the count and the word for ribbons to show; otherwise the count is followed by a picture, 30
    // wide, of each card in Wanted.
    if (r.Missing == 0)
      state = QCoreApplication::translate("YakuProgressWindow", "<b>できた</b>");
    else if (r.Wanted.empty())
      state = QCoreApplication::translate("YakuProgressWindow", "あと%1枚（短冊）").arg(r.Missing);
    else {
      state = QCoreApplication::translate("YakuProgressWindow", "あと%1枚 ").arg(r.Missing);
      for (FudaNo f : r.Wanted) state += FudaImageHtml(f, 30);
    }
    s += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>")
             .arg(name, points, state);
  }
  return s + QStringLiteral("</table>");
}

}  // namespace

QString YakuProgressHtml(const TableState& t, const RuleSet& rules) {
  QString s = QStringLiteral("<html><body>");
  if (t.GameState == kStateNoGame)
    return s +
           QCoreApplication::translate("YakuProgressWindow", "<p>ゲームが始まると表示します。</p>");
  s += QCoreApplication::translate("YakuProgressWindow", "<p>%1月　取り札から見た役の進み</p>")
           .arg(t.TukiNo);
  for (int p = 0; p < kPlayerCount; ++p) s += PlayerSection(t, rules, p);
  return s + QStringLiteral("</body></html>");
}

// The main window owns this one as its parent, while Qt::Window still makes it a window of its
// own. The text stays empty until the first Update.
YakuProgressWindow::YakuProgressWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
  setObjectName(QStringLiteral("YakuProgressWindow"));
  setWindowIcon(GameIcon());
  text_ = new FudaTextBrowser(this);
  text_->setObjectName(QStringLiteral("YakuProgressText"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  SizeFreeWindow(this, 380, 560, text_);
  KeepBesideTable(this, "yakuProgress");
  Retranslate();
}

void YakuProgressWindow::Retranslate() {
  setWindowTitle(QCoreApplication::translate("YakuProgressWindow", "役の進み"));
  text_->setAccessibleName(QCoreApplication::translate("YakuProgressWindow", "役の進みの一覧"));
}

void YakuProgressWindow::Update(const TableState& t, const RuleSet& rules) {
  // setHtml replaces the whole document and loses the reader's place, so the position is read
  // before it and put back at the end. The scroll bar clamps the value if the new text is shorter.
  const int keep = text_->verticalScrollBar()->value();
  const QString html = YakuProgressHtml(t, rules);
  text_->setHtml(html);
  // The wanted cards are pictures only; the reader hears their names.
  text_->setAccessibleDescription(FudaTextSpoken(html));
  text_->verticalScrollBar()->setValue(keep);
}

}  // namespace yamagara
