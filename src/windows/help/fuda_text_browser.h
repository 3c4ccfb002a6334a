// A rich-text view in which the image "fuda:n" is card n, copied from the card sheet.
#pragma once

#include <QTextBrowser>

namespace yamagara {

class FudaTextBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit FudaTextBrowser(QWidget* parent);

  QVariant loadResource(int type, const QUrl& name) override;
};

// The text of such a view as a screen reader is to hear it: each card picture is read as its
// name in brackets (the reader is otherwise given one blank character for a picture).
QString FudaTextSpoken(const QString& html);

}  // namespace yamagara
