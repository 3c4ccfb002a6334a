/*
 * Registers with Qt a factory that answers for PictureBox alone, giving each one an interface with
 * the Graphic role.
 */
#include "windows/table/picture_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "windows/table/picture_box.h"

namespace yamagara {
namespace {

QAccessibleInterface* PictureInterface(const QString& className, QObject* object) {
  // Null passes the question on: Qt then tries other factories and the base class names.
  if (className != QLatin1String(PictureBox::staticMetaObject.className())) return nullptr;
  auto* picture = qobject_cast<PictureBox*>(object);
  return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

}  // namespace

void InstallPictureAccessibility() {
  // The initialiser runs on the first call only, so every PictureBox constructor can call this.
  static const bool installed = [] {
    QAccessible::installFactory(PictureInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace yamagara
