/*
 * Builds the program's QApplication: it is constructed while a RussianSystemLocale is held, then
 * given the Fusion style, Qt's Russian translation and a WindowGrowth child.
 */
#include "window/Application.h"

#include <optional>

#include "window/Translation.h"
#include "window/WindowGrowth.h"

namespace tsifrel {

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
  std::optional<RussianSystemLocale> russianLocale(std::in_place);
  auto application = std::make_unique<QApplication>(argc, argv);
  // The locale object lasts only through the application's construction.
  russianLocale.reset();
  QApplication::setStyle(QStringLiteral("Fusion"));
  InstallQtRussian(*application);
  new WindowGrowth(application.get());
  return application;
}

}  // namespace tsifrel
