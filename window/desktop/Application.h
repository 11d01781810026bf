#pragma once

#include <memory>

#include <QApplication>

namespace tsifrel {

// The application object as the game sets it up, for the program and for every other program
// that shows its window (the window tests, the monkey, the window benchmarks): a whole-number
// scale on high-resolution screens, the desktop's language where the program has a translation
// and Russian otherwise (ChooseLanguage), with Qt's system locale Russian while the object is
// built under Russian (RussianSystemLocale), the Fusion style, and fixed-size windows that may
// grow while a desktop maximizes them (WindowGrowth). argc must outlive the application, as for
// QApplication itself.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

}  // namespace tsifrel
