#include "window/desktop/Application.h"

#include <optional>
#include <vector>

#include <QScreen>

#include "window/desktop/ApplicationStyle.h"
#include "window/desktop/PlatformChoice.h"
#include "window/desktop/ScaleChoice.h"
#include "window/desktop/Translation.h"
#include "window/desktop/WindowGrowth.h"

namespace tsifrel {
namespace {

// An environment variable set while the application is constructed, when Qt reads it, and
// restored afterwards, so that the programs the game starts (the mail client, the help viewer)
// do not inherit the game's own choice.
class VariableWhileConstructing {
 public:
  VariableWhileConstructing(const char* name, const QByteArray& value) : Name_(name) {
    if (qEnvironmentVariableIsSet(name)) {
      Saved_ = qgetenv(name);
    }
    qputenv(name, value);
  }
  ~VariableWhileConstructing() {
    if (Saved_) {
      qputenv(Name_, *Saved_);
    } else {
      qunsetenv(Name_);
    }
  }
  VariableWhileConstructing(const VariableWhileConstructing&) = delete;
  VariableWhileConstructing& operator=(const VariableWhileConstructing&) = delete;

 private:
  const char* Name_;
  std::optional<QByteArray> Saved_;
};

// Under the program's own Russian, Qt's system locale is Russian too, whatever the desktop's.
std::unique_ptr<QApplication> ConstructApplication(int& argc, char** argv,
                                                   const QString& language) {
  std::optional<RussianSystemLocale> russianLocale;
  if (language.isEmpty()) {
    russianLocale.emplace();
  }
  auto application = std::make_unique<QApplication>(argc, argv);
  russianLocale.reset();
  return application;
}

// Qt's global scale factor that brings the screen the window opens on from its desktop scale
// down to the largest whole-number scale at which the window shows whole, when it must.
std::optional<QByteArray> FactorForTheWholeWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || PlayerChoseScale()) {
    return std::nullopt;
  }
  const qreal desktopScale = screen->devicePixelRatio();
  const int wholeDesktopScale = qRound(desktopScale);
  const QSize available = (QSizeF(screen->availableGeometry().size()) * desktopScale).toSize();
  const int scale = ScaleThatFits(wholeDesktopScale, available);
  if (scale >= wholeDesktopScale) {
    return std::nullopt;
  }
  return QByteArray::number(scale / desktopScale, 'g', 17);
}

}  // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
  // The window is pixel art: at 125 % or 150 % a fractional scale would draw its one-pixel lines
  // and bevels one or two pixels wide and smear its pictures, so the desktop's scale is rounded
  // to a whole number.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  std::optional<VariableWhileConstructing> platform;
  if (const auto name = PlatformForDesktop()) {
    platform.emplace("QT_QPA_PLATFORM", *name);
  }
  const QString language = ChooseLanguage(LocaleEnvironment::FromProcess(), BuiltInTranslations());
  const int argumentCount = argc;
  const std::vector<char*> arguments(argv, argv + argc);
  auto application = ConstructApplication(argc, argv, language);
  // Qt takes its scale factors only while the application is constructed: on a screen too small
  // for the window at the desktop's scale the application is constructed once more, at the
  // smaller scale, before any window exists. Qt's own options in argv count for both.
  qreal desktopScaleOverDrawing = 1;
  if (const auto factor = FactorForTheWholeWindow()) {
    // The application's desktop file name (the Wayland app id) goes with the object.
    const QString desktopFileName = QGuiApplication::desktopFileName();
    application.reset();
    argc = argumentCount;
    std::copy(arguments.begin(), arguments.end(), argv);
    const VariableWhileConstructing scaleFactor("QT_SCALE_FACTOR", *factor);
    application = ConstructApplication(argc, argv, language);
    QGuiApplication::setDesktopFileName(desktopFileName);
    desktopScaleOverDrawing = 1 / factor->toDouble();
  }
  QApplication::setStyle(new ApplicationStyle);
  UseLanguage(*application, language);
  new WindowGrowth(application.get(), desktopScaleOverDrawing);
  return application;
}

}  // namespace tsifrel
