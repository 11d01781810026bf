#include "window/desktop/WindowIcon.h"

#include <QDirIterator>
#include <QFileInfo>

namespace tsifrel {

QIcon WindowIcon() {
  QIcon builtIn(QStringLiteral(":/tsifrel/icon.png"));
  // The drawings the build put in (window/CMakeLists.txt), each named by its size and read only
  // when a size is asked for.
  QDirIterator drawings(QStringLiteral(":/tsifrel/icons"), {QStringLiteral("*.png")}, QDir::Files);
  while (drawings.hasNext()) {
    const QFileInfo drawing = drawings.nextFileInfo();
    const int size = drawing.baseName().toInt();
    builtIn.addFile(drawing.filePath(), size > 0 ? QSize(size, size) : QSize());
  }
  return QIcon::fromTheme(QStringLiteral(TSIFREL_APP_ID), builtIn);
}

}  // namespace tsifrel
