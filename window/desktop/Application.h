#pragma once

#include <memory>

#include <QApplication>

namespace tsifrel {

// The application object as the game sets it up, for the program and for every other program
// that shows its window (the window tests, the monkey, the window benchmarks): a whole-number
// scale on high-resolution screens, Qt's system locale Russian while the object is built
// (RussianSystemLocale), the Fusion style, Qt's own Russian translation, and fixed-size windows
// that may grow while a desktop maximizes them (WindowGrowth). argc must outlive the application,
// as for QApplication itself.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

}  // namespace tsifrel
