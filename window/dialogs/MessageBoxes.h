#pragma once

#include <QString>

#include "engine/WindowLink.h"

class QWidget;

namespace tsifrel {

// The program's message boxes: owned by the main window, modal for the whole program, with no
// icon, and the caption and text exactly as given (plain text, never read as markup).

// A box with a single OK button.
void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text);

// A box with Yes (the default button) and No, each with its access key. Escape, the box's close
// button and the desktop closing it leave it without an answer (Answer::Dismissed).
Answer AskQuestion(QWidget* owner, const QString& caption, const QString& text);

}  // namespace tsifrel
