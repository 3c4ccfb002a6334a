#include "windows/help/fuda_text_browser.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

#include "model/cards.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"

namespace yamagara {

FudaTextBrowser::FudaTextBrowser(QWidget* parent) : QTextBrowser(parent) { setOpenLinks(false); }

QVariant FudaTextBrowser::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::ImageResource || name.scheme() != QLatin1String("fuda"))
    return QTextBrowser::loadResource(type, name);
  bool ok = false;
  const int f = name.path().toInt(&ok);
  if (!ok || !IsFuda(f)) return {};
  // As many pixels as the card covers at the display scale on this screen, so that a card in
  // the text is as sharp as one on the table.
  const double density = DisplayScale() * devicePixelRatioF();
  QImage card(QSize(static_cast<int>(std::lround(kFudaWidth * density)),
                    static_cast<int>(std::lround(kFudaHeight * density))),
              QImage::Format_RGB32);
  card.fill(Qt::white);
  QPainter p(&card);
  p.scale(density, density);
  TheCardSheet().Draw(p, static_cast<FudaNo>(f), QRect(0, 0, kFudaWidth, kFudaHeight));
  p.end();
  return card;
}

QString FudaTextSpoken(const QString& html) {
  static const QRegularExpression picture(QStringLiteral("<img\\b[^>]*\\balt=\"([^\"]*)\"[^>]*>"));
  QString spoken = html;
  // Each card's name in the brackets of the language spoken.
  spoken.replace(
      picture, QCoreApplication::translate("FudaTextBrowser", "（%1）").arg(QStringLiteral("\\1")));
  QTextDocument document;
  document.setHtml(spoken);
  return document.toPlainText();
}

}  // namespace yamagara
