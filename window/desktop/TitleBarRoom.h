#pragma once

#include <QFont>
#include <QString>

namespace tsifrel {

// The width a desktop's own title bar needs to show a window's whole title, as far as the
// program can tell: the title in bold letters of `titleFont`, with room for the window's icon, its
// three buttons and the gaps between them (six letter heights in all). In the pixels of the font.
int TitleBarRoom(const QString& title, QFont titleFont);

}  // namespace tsifrel
