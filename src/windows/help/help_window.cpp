/*
 * Shows the help text in a browser widget that fills a side window of the main window. The
 * constructor leaves the text empty; ShowAt stores the rules, builds the text and brings the
 * window forward. Retranslate rebuilds the text from those stored rules, and before the first
 * ShowAt it sets only the title and the accessible name.
 */
#include "windows/help/help_window.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include "windows/help/fuda_text_browser.h"
#include "windows/help/help_text.h"
#include "windows/help/side_window_place.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"

namespace yamagara {

HelpWindow::HelpWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowIcon(GameIcon());
  text_ = new FudaTextBrowser(this);
  text_->setObjectName(QStringLiteral("HelpText"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  SizeFreeWindow(this, 720, 600, text_);
  KeepBesideTable(this, "howToPlay");
  Retranslate();
  // The contents list at the top leads to the sections below.
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    // Only a bare fragment such as "#yaku" scrolls the text; a link with a scheme or a path does
    // nothing here.
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment())
      text_->scrollToAnchor(link.fragment());
  });
}

void HelpWindow::Retranslate() {
  setWindowTitle(QCoreApplication::translate("HelpWindow", "遊び方"));
  text_->setAccessibleName(QCoreApplication::translate("HelpWindow", "遊び方の本文"));
  if (!shownOnce_) return;
  // The same place in the text, in the other language.
  const int keep = text_->verticalScrollBar()->value();
  // Setting the text starts a new document, so the scroll position is read before this and put
  // back after it.
  text_->setHtml(HelpHtml(rules_));
  text_->verticalScrollBar()->setValue(keep);
}

void HelpWindow::ShowAt(const RuleSet& rules, const QString& anchor) {
  rules_ = rules;
  shownOnce_ = true;
  text_->setHtml(HelpHtml(rules));
  show();
  raise();
  activateWindow();
  if (anchor.isEmpty())
    text_->verticalScrollBar()->setValue(0);
  else
    text_->scrollToAnchor(anchor);
}

}  // namespace yamagara
