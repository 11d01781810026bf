#include "window/dialogs/MessageBoxes.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "window/desktop/Cursors.h"
#include "window/desktop/TitleBarRoom.h"

namespace tsifrel {
namespace {

// The window manager shows the caption in the title bar, but the box sizes itself to its text
// alone, so a short text would cut the caption. A spacer as wide as the title bar needs for the
// whole caption keeps the box at least that wide.
void KeepCaptionWhole(QMessageBox& box, const QString& caption) {
  const int width = TitleBarRoom(caption, QFontDatabase::systemFont(QFontDatabase::TitleFont));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) {
    return;
  }
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// The answer of a box: the standard button clicked, NoButton when the box was closed without one.
QMessageBox::StandardButton RunBox(QWidget* owner, const QString& caption, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
  const CursorPause pause;
  QMessageBox box(QMessageBox::NoIcon, caption, text, buttons, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.setDefaultButton(defaultButton);
  if (buttons.testFlag(QMessageBox::Ok)) {
    box.setEscapeButton(QMessageBox::Ok);
  } else {
    // A question has no button that closing it could stand for: Escape and the close button
    // click a Cancel button that is never shown, which tells a box left without an answer
    // from a No.
    box.addButton(QMessageBox::Cancel)->hide();
    box.setEscapeButton(QMessageBox::Cancel);
  }
  KeepCaptionWhole(box, caption);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  const QMessageBox::StandardButton answer =
      clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
  return answer == QMessageBox::Cancel ? QMessageBox::NoButton : answer;
}

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text) {
  RunBox(owner, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

Answer AskQuestion(QWidget* owner, const QString& caption, const QString& text) {
  switch (RunBox(owner, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Dismissed;
  }
}

}  // namespace tsifrel
