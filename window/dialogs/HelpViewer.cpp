/*
 * Fills the window with a text browser that opens links to other sources through the desktop.
 * ShowContext reads whatever file SetHelpFile last named, so the file must be set first; the page
 * the browser ends up holding can be read back through ShownText.
 */
#include "window/dialogs/HelpViewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tsifrel {

HelpViewer::HelpViewer(QWidget* owner) : QDialog(owner), Browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(tr("Цифрель: справка"));
  setModal(false);
  resize(460, 520);
  Browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser_);
}

void HelpViewer::SetHelpFile(const QString& path) {
  HelpFile_ = path;
}

void HelpViewer::ShowContext(int context) {
  if (QFileInfo(HelpFile_).isReadable()) {
    // A resource path ":/help.html" becomes "qrc:/help.html", which the browser reads from the
    // built-in resources; any other path becomes a file URL.
    QUrl page = HelpFile_.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + HelpFile_)
                                                       : QUrl::fromLocalFile(HelpFile_);
    // Context 7 scrolls the page to the anchor "context-7".
    page.setFragment(QStringLiteral("context-%1").arg(context));
    Browser_->setSource(page);
  } else {
    Browser_->setPlainText(tr("Файл справки «%1» не удалось открыть.").arg(HelpFile_));
  }
  show();
  raise();
  activateWindow();
}

QString HelpViewer::ShownText() const {
  return Browser_->toPlainText();
}

}  // namespace tsifrel
