/*
 * Registers this object as Qt's desktop handler of the mailto, http, https, file and ftp schemes
 * for as long as it lives. Each address opened through QDesktopServices is tallied by scheme in
 * Opened_ rather than handed to the desktop.
 */
#include "UrlRecorder.h"

#include <QDesktopServices>

namespace tsifrel::monkey {
namespace {

constexpr const char* Schemes[] = {"mailto", "http", "https", "file", "ftp"};

}  // namespace

UrlRecorder::UrlRecorder() {
  for (const char* scheme : Schemes) {
    // Qt calls the slot by its name "Open" with the address. That slot is declared in public
    // slots, which this invocation needs.
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
}

// Hands the schemes back, so no handler points at this object once it is gone.
UrlRecorder::~UrlRecorder() {
  for (const char* scheme : Schemes) {
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
}

void UrlRecorder::Open(const QUrl& url) {
  ++Opened_[url.scheme().toStdString()];
}

}  // namespace tsifrel::monkey
