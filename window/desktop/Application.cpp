#include "window/desktop/Application.h"

#include <optional>

#include "window/desktop/Translation.h"
#include "window/desktop/WindowGrowth.h"

namespace tsifrel {

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
  // The window is pixel art: at 125 % or 150 % a fractional scale would draw its one-pixel lines
  // and bevels one or two pixels wide and smear its pictures, so the desktop's scale is rounded
  // to a whole number.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  std::optional<RussianSystemLocale> russianLocale(std::in_place);
  auto application = std::make_unique<QApplication>(argc, argv);
  russianLocale.reset();
  QApplication::setStyle(QStringLiteral("Fusion"));
  InstallQtRussian(*application);
  new WindowGrowth(application.get());
  return application;
}

}  // namespace tsifrel
