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

}  // namespace yamagara
