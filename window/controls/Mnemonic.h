#pragma once

#include <QString>

namespace tsifrel {

// A caption as it is shown and read: an '&' marks the next character as the access key and is
// not shown, "&&" shows one '&', and an '&' at the very end marks nothing and is not shown either,
// as the toolkit draws it.
QString WithoutMnemonic(const QString& caption);

}  // namespace tsifrel
