/*
 * Builds the layout's fonts at fixed pixel heights from the style flags, and gives a control one
 * font and one colour for its window, button and edit text.
 */
#include "window/controls/LayoutStyle.h"

#include <QPalette>
#include <QWidget>

namespace tsifrel {

QFont LayoutFont(int pixelHeight, unsigned style) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Pixel size, not point size, so the height ignores the system's font scaling.
  font.setPixelSize(pixelHeight);
  font.setBold((style & Bold) != 0);
  font.setItalic((style & Italic) != 0);
  font.setUnderline((style & Underlined) != 0);

  return font;
}

void SetLook(QWidget* control, const QFont& font, const QColor& textColour) {
  control->setFont(font);
  QPalette colours = control->palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    colours.setColor(QPalette::Active, role, textColour);
    colours.setColor(QPalette::Inactive, role, textColour);
  }
  control->setPalette(colours);
}

}  // namespace tsifrel
