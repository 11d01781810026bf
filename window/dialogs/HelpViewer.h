#pragma once

#include <QDialog>

class QTextBrowser;

namespace tsifrel {

// The program's help viewer: a window of its own, owned by the main window, that shows the
// help file (HTML) at a help context. Context n is the anchor "context-n" of the file. A help
// file that cannot be read is reported by the viewer itself, in its own page.
class HelpViewer final : public QDialog {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* owner);

  // The help file: a path, or a resource path beginning with ":".
  void SetHelpFile(const QString& path);

  // Shows the viewer, brought to the front, at the given help context.
  void ShowContext(int context);

  QString ShownText() const;

 private:
  QString HelpFile_;
  QTextBrowser* Browser_;
};

}  // namespace tsifrel
