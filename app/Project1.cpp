// Project1: creates the main window and runs the message loop until the window has closed.

#include "window/desktop/Application.h"
#include "window/form/Unit1.h"

int main(int, char* argv[]) {
  // The program reads no command line: Qt gets the program's name only.
  int qtArgumentCount = 1;
  char* qtArguments[] = {argv[0], nullptr};
  // The window's class on X11 and its app id on Wayland, whatever name the program was started
  // by, so that the desktop matches the window to the menu entry and its icon.
  QApplication::setApplicationName(QStringLiteral("tsifrel"));
  QGuiApplication::setDesktopFileName(QStringLiteral(TSIFREL_APP_ID));
  const auto application = tsifrel::CreateApplication(qtArgumentCount, qtArguments);

  tsifrel::TForm1 form1;
  form1.show();
  // Asked for explicitly, so that the start-up steps run also where no window manager
  // activates a new window.
  form1.activateWindow();
  return QApplication::exec();
}
