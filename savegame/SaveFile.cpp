#include "SaveFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "FileBytes.h"

namespace tsifrel {
namespace {

QString FileName(const std::filesystem::path& file) {
  return QFile::decodeName(file.c_str());
}

// Why a file could not be written, in the translators' context "SaveFile": the system's reason
// (%2), or one of the program's own, each a sentence of its own.
constexpr const char* WriteFailure =
    QT_TRANSLATE_NOOP("SaveFile", "Не удалось записать файл \"%1\": %2");
constexpr const char* NoReaderFailure = QT_TRANSLATE_NOOP(
    "SaveFile", "Не удалось записать файл \"%1\": из этого канала никто не читает");
constexpr const char* PartialWriteFailure = QT_TRANSLATE_NOOP(
    "SaveFile", "Не удалось записать файл \"%1\": он не принимает все данные сразу");

[[noreturn]] void ThrowWriteFailure(const char* failure, const QString& fileName,
                                    const QString& reason = {}) {
  std::vector<std::string> arguments{fileName.toStdString()};
  if (!reason.isNull()) {
    arguments.push_back(reason.toStdString());
  }
  throw SaveFileError({"SaveFile", failure, std::move(arguments)});
}

QString SystemErrorText(int error) {
  return QString::fromStdString(std::system_category().message(error));
}

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : Fd_(descriptor) {}
  ~Descriptor() {
    if (Fd_ >= 0) {
      ::close(Fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return Fd_; }

 private:
  int Fd_;
};

// Unbuffered, so that a write that fails is seen by write() itself and marks the temporary file
// to be discarded.
void WriteReplacing(const QString& fileName, const std::string& bytes) {
  QSaveFile out(fileName);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    ThrowWriteFailure(WriteFailure, fileName, out.errorString());
  }
  if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    const QString reason = out.errorString();
    out.cancelWriting();
    ThrowWriteFailure(WriteFailure, fileName, reason);
  }
  if (!out.commit()) {
    ThrowWriteFailure(WriteFailure, fileName, out.errorString());
  }
}

// A device or a pipe is written in place, without waiting: a pipe that no one reads from cannot
// be opened, and one that does not take every byte at once fails the save, since the window
// waits while it is written.
void WriteInPlace(const std::filesystem::path& file, bool isPipe, const std::string& bytes) {
  const QString fileName = FileName(file);
  const Descriptor out(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (out.Get() < 0) {
    if (isPipe && errno == ENXIO) {
      ThrowWriteFailure(NoReaderFailure, fileName);
    }
    ThrowWriteFailure(WriteFailure, fileName, SystemErrorText(errno));
  }
  ssize_t written = 0;
  do {
    written = ::write(out.Get(), bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0 && errno != EAGAIN) {
    ThrowWriteFailure(WriteFailure, fileName, SystemErrorText(errno));
  }
  if (written != static_cast<ssize_t>(bytes.size())) {
    ThrowWriteFailure(PartialWriteFailure, fileName);
  }
}

}  // namespace

void WriteSaveFile(const std::filesystem::path& file, const GamePositionView& position) {
  const std::string bytes = EncodeSaveFile(position);
  struct stat target {};
  // Renaming a finished file over a device would replace the device itself.
  if (::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
    WriteInPlace(file, S_ISFIFO(target.st_mode), bytes);
  } else {
    WriteReplacing(FileName(file), bytes);
  }
}

// Only a regular file is read. Anything else is not even opened, and the type is checked again on
// the opened file, which is opened without waiting in case it was swapped for a pipe meanwhile.
std::optional<LoadedPosition> ReadSaveFile(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.Get() < 0 || ::fstat(in.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uintmax_t>(status.st_size) > MaxSaveFileBytes) {
    return std::nullopt;
  }
  const std::optional<FileBytes> bytes =
      ReadFileBytes(in.Get(), static_cast<std::size_t>(status.st_size), MaxSaveFileBytes);
  if (!bytes) {
    return std::nullopt;
  }
  return DecodeSaveFile(bytes->View());
}

bool DeleteSaveFile(const std::filesystem::path& file) {
  return ::unlink(file.c_str()) == 0;
}

}  // namespace tsifrel
