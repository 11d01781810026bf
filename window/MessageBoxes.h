#pragma once

#include <QString>

class QWidget;

namespace tsifrel {

// The program's message boxes: owned by the main window, modal for the whole program, with no
// icon, and the caption and text exactly as given (plain text, never read as markup).

// A box with a single OK button.
void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text);

// A box with Yes (the default button) and No. True when the player answers Yes; closing the
// box any other way answers No.
bool AskQuestion(QWidget* owner, const QString& caption, const QString& text);

}  // namespace tsifrel
