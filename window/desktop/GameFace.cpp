/*
 * Builds one fixed light palette from a single grey face colour, deriving its shades from that
 * grey and then overriding single roles.
 */
#include "window/desktop/GameFace.h"

namespace tsifrel {

QPalette GameFacePalette() {
  const QColor face(239, 239, 239);
  // For grey 239, lighter(150) caps at white, darker(130) gives about 184, darker(150) about 159,
  // and the shadow darker(135) about 118.
  const QColor light = face.lighter(150);
  const QColor mid = face.darker(130);
  const QColor dark = face.darker(150);
  const QColor shadow = dark.darker(135);
  const QColor disabledText(190, 190, 190);
  const QColor highlight(48, 140, 198);

  // The seven-colour constructor fills every colour group: black window text and text, the face as
  // window, white base; the calls below then override single roles.
  QPalette palette(Qt::black, face, light, dark, mid, Qt::black, Qt::white);
  palette.setColor(QPalette::Midlight, mid.lighter(110));
  palette.setColor(QPalette::Button, face);
  palette.setColor(QPalette::Shadow, shadow);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
  // Highlight is set per group so a selection stays the same blue in an inactive window and turns
  // grey only when disabled.
  palette.setColor(QPalette::Active, QPalette::Highlight, highlight);
  palette.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
  // Disabled fields take the face grey instead of white.
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
  palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
  return palette;
}

}  // namespace tsifrel
