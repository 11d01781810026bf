/*
 * Runs each saved-game dialog on the stack with the shared setup, while a CursorPause lives. The
 * chosen name is turned into a filesystem path in the local file name encoding. The save dialog
 * loops: an accepted name that exists is returned at once, and a new one only after the player
 * answers Yes; otherwise the dialog is shown again.
 */
#include "window/dialogs/SavedGameDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "window/desktop/Cursors.h"
#include "window/dialogs/MessageBoxes.h"

namespace tsifrel {
namespace {

// What both dialogs share: the filter, the default extension, the starting folder, and a name
// that need not exist yet.
void PrepareDialog(QFileDialog& dialog, const char* name, QFileDialog::AcceptMode mode,
                   const std::filesystem::path& folder) {
  dialog.setObjectName(QString::fromLatin1(name));
  dialog.setAcceptMode(mode);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(QCoreApplication::translate("SavedGameDialogs", "Сохраненные игры (*.sav)"));
  dialog.setDefaultSuffix(QStringLiteral("sav"));
  // The folder's bytes are decoded as a local file name, the reverse of ToPath.
  dialog.setDirectory(QFile::decodeName(folder.c_str()));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setWindowModality(Qt::ApplicationModal);
}

std::filesystem::path ToPath(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

}  // namespace

std::optional<std::filesystem::path> ChooseSavedGameToWrite(QWidget* owner,
                                                            const std::filesystem::path& folder) {
  const CursorPause pause;
  QFileDialog dialog(owner);
  PrepareDialog(dialog, "SaveDialog1", QFileDialog::AcceptSave, folder);
  // Qt's own overwrite question is switched off; the loop below asks instead, and only about names
  // that do not exist.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Cancel or an empty selection ends the loop with nullopt. No, or a question closed without an
  // answer, shows the dialog again as it was.
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString file = dialog.selectedFiles().constFirst();
    if (QFileInfo::exists(file) ||
        AskQuestion(
            owner, dialog.windowTitle(),
            QCoreApplication::translate("SavedGameDialogs", "Файл %1 не существует.\nСоздать его?")
                .arg(QFileInfo(file).fileName())) == Answer::Yes) {
      return ToPath(file);
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ChooseSavedGameToRead(QWidget* owner,
                                                           const std::filesystem::path& folder) {
  const CursorPause pause;
  QFileDialog dialog(owner);
  PrepareDialog(dialog, "OpenDialog1", QFileDialog::AcceptOpen, folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return ToPath(dialog.selectedFiles().constFirst());
}

}  // namespace tsifrel
