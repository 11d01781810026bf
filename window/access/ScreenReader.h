#pragma once

namespace tsifrel {

// Whether a screen reader runs on the desktop: the accessibility bus says so (org.a11y.Status's
// ScreenReaderEnabled), or the toolkit's accessibility is already active. Asks the session bus
// and waits at most a moment for its answer; without a session bus, no.
bool ScreenReaderRunning();

}  // namespace tsifrel
