#pragma once

#include <map>
#include <string>

#include <QObject>
#include <QUrl>

namespace tsifrel::monkey {

// Takes the place of the desktop's handlers of addresses (the mail client, the web browser,
// the file manager), so that nothing the window opens leaves the run: each address is only
// counted by its scheme.
class UrlRecorder final : public QObject {
  Q_OBJECT

 public:
  UrlRecorder();
  ~UrlRecorder() override;

  const std::map<std::string, int>& Opened() const { return Opened_; }

 public slots:
  void Open(const QUrl& url);

 private:
  std::map<std::string, int> Opened_;
};

}  // namespace tsifrel::monkey
