#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text for translation where the toolkit is absent: the translation tools find the
// texts by this name, and the window translates them when it shows them. The same definition as
// the toolkit's own, so that a file may see both.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tsifrel {

// A text the player reads, as the engine and the saved-game commands hand it to the window: its
// Russian source text, marked with QT_TRANSLATE_NOOP under the context a translator finds it
// in, and the values of its placeholders %1, %2, ... in order. The window shows it translated
// into the player's language (window/desktop/EngineTexts.h). Context and Source are string
// literals.
struct UiText {
  const char* Context = "";
  const char* Source = "";
  std::vector<std::string> Arguments;
};

// The text with each placeholder %1 .. %99 that names an argument replaced by that argument, in
// one pass, so that a '%' in an argument is never read as a placeholder; a placeholder without
// an argument stays as it is.
std::string WithArguments(std::string_view text, const std::vector<std::string>& arguments);

// The Russian source text with its arguments: what the window shows when no translation applies.
inline std::string SourceText(const UiText& text) {
  return WithArguments(text.Source, text.Arguments);
}

}  // namespace tsifrel
