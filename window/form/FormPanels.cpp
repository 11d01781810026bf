// Help, the About panel with its mail link, and the background settings panel of Form1.

#include <QColorDialog>
#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QUrl>

#include "window/controls/CellGrid.h"
#include "window/controls/Label.h"
#include "window/controls/Panel.h"
#include "window/controls/PushButton.h"
#include "window/controls/RadioButton.h"
#include "window/desktop/Cursors.h"
#include "window/dialogs/HelpViewer.h"
#include "window/dialogs/MessageBoxes.h"
#include "window/dialogs/PictureOpenDialog.h"
#include "window/form/Unit1.h"

namespace tsifrel {
namespace {

constexpr int WindowHelpContext = 1;

}  // namespace

void TForm1::N10Click() {
  Help_->ShowContext(WindowHelpContext);
}

void TForm1::N12Click() {
  Panel7->show();
  MoveFocus(BitBtn2);
}

void TForm1::N14Click() {
  Panel8->show();
  MoveFocus(BitBtn3);
}

void TForm1::Panel7Exit() {
  Panel7->hide();
}

void TForm1::Panel8Exit() {
  Panel8->hide();
}

void TForm1::Label21Click() {
  const OverrideCursor starting(Qt::BusyCursor);
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Label21->text()));
}

// "Cетка": the grid in place of the picture, then the colour of its cells.
void TForm1::RadioButton1Click() {
  StringGrid1->show();
  Image1->hide();
  const CursorPause pause;
  const QColor colour = QColorDialog::getColor(LastGridColour_, this);
  if (colour.isValid()) {
    LastGridColour_ = colour;
    StringGrid1->SetCellColour(colour);
  }
}

// "Картинка": the picture in place of the grid, then a picture of the player's choice.
void TForm1::RadioButton2Click() {
  StringGrid1->hide();
  Image1->show();
  const CursorPause pause;
  PictureOpenDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const QString file = dialog.selectedFiles().constFirst();
  const QString fileName = QFileInfo(file).fileName();
  // Only a regular file is read: a pipe or a device would keep the window waiting for bytes.
  if (!QFileInfo(file).isFile()) {
    ShowMessageBox(this, tr("Цифрель"),
                   tr("Не удалось загрузить картинку %1: это не файл.").arg(fileName));
    return;
  }
  QImageReader reader(file);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    ShowMessageBox(this, tr("Цифрель"),
                   tr("Не удалось загрузить картинку %1: %2").arg(fileName, reader.errorString()));
    return;
  }
  Image1->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace tsifrel
