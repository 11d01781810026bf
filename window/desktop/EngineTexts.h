#pragma once

#include <QString>

#include "engine/UiText.h"

namespace tsifrel {

// A text of the engine or the saved-game commands in the player's language: its source text
// translated in its context, then its arguments in place of its placeholders.
QString Translated(const UiText& text);

}  // namespace tsifrel
