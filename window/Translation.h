#pragma once

class QCoreApplication;

namespace tsifrel {

// Loads Qt's own Russian translation of its standard buttons and dialogs (Да, Нет, Отмена,
// the file dialogs) into the application, so that the whole program speaks one language.
// The translator lives as long as the application. Returns whether the file was found.
bool InstallQtRussian(QCoreApplication& application);

}  // namespace tsifrel
