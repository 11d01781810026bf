#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace tsifrel {

// The layout's fonts and colours. Its font is a sans-serif one with Cyrillic at the pixel
// heights of the layout, which stay the same whatever the system's font size.
enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2, Underlined = 4 };

QFont LayoutFont(int pixelHeight, unsigned style = Regular);

// The named colours of the layout.
inline const QColor Navy{0, 0, 128};
inline const QColor Maroon{128, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Olive{128, 128, 0};
inline const QColor Purple{128, 0, 128};
inline const QColor Red{255, 0, 0};
inline const QColor Black{0, 0, 0};

// Gives a control its font and the colour of its text.
void SetLook(QWidget* control, const QFont& font, const QColor& textColour);

}  // namespace tsifrel
