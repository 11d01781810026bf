/*
 * The program's message boxes run through one helper that pauses the program-wide cursors while
 * the box waits, then maps the clicked button back to a standard button for the two public calls.
 */
#include "window/MessageBoxes.h"

#include <QMessageBox>

#include "window/Cursors.h"

namespace tsifrel {
namespace {

QMessageBox::StandardButton RunBox(QWidget* owner, const QString& caption, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
  // The pause lives until the box is closed, so the cursors return only afterwards.
  const CursorPause pause;
  QMessageBox box(QMessageBox::NoIcon, caption, text, buttons, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.setDefaultButton(defaultButton);
  // Escape answers No in a Yes/No box and OK otherwise.
  box.setEscapeButton(buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // With no clicked button the result is NoButton, which AskQuestion counts as No.
  return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text) {
  RunBox(owner, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskQuestion(QWidget* owner, const QString& caption, const QString& text) {
  return RunBox(owner, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

}  // namespace tsifrel
