#include "SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace tsifrel {
namespace {

QString FileName(const std::filesystem::path& file) {
  return QFile::decodeName(file.c_str());
}

[[noreturn]] void ThrowWriteFailure(const QString& fileName, const QString& reason) {
  throw SaveFileError(
      QStringLiteral("Не удалось записать файл \"%1\": %2").arg(fileName, reason).toStdString());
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
    ThrowWriteFailure(fileName, out.errorString());
  }
  if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    const QString reason = out.errorString();
    out.cancelWriting();
    ThrowWriteFailure(fileName, reason);
  }
  if (!out.commit()) {
    ThrowWriteFailure(fileName, out.errorString());
  }
}

// A device or a pipe is written in place, without waiting: a pipe that no one reads from cannot
// be opened, and one that does not take every byte at once fails the save, since the window
// waits while it is written.
void WriteInPlace(const std::filesystem::path& file, bool isPipe, const std::string& bytes) {
  const QString fileName = FileName(file);
  const Descriptor out(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (out.Get() < 0) {
    ThrowWriteFailure(fileName, isPipe && errno == ENXIO
                                    ? QStringLiteral("из этого канала никто не читает")
                                    : SystemErrorText(errno));
  }
  ssize_t written = 0;
  do {
    written = ::write(out.Get(), bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0 && errno != EAGAIN) {
    ThrowWriteFailure(fileName, SystemErrorText(errno));
  }
  if (written != static_cast<ssize_t>(bytes.size())) {
    ThrowWriteFailure(fileName, QStringLiteral("он не принимает все данные сразу"));
  }
}

// Bytes read from a file, in storage that is not filled before the file's bytes go there: the
// read is the only pass that writes it.
class ReadBytes {
 public:
  explicit ReadBytes(std::size_t capacity)
      : Data_(std::make_unique_for_overwrite<char[]>(capacity)), Capacity_(capacity) {}

  char* Data() { return Data_.get(); }
  std::size_t Capacity() const { return Capacity_; }
  std::string_view View(std::size_t size) const { return {Data_.get(), size}; }

  // Room for more bytes, the first `kept` ones kept.
  void Grow(std::size_t capacity, std::size_t kept) {
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(Data_.get(), kept, grown.get());
    Data_ = std::move(grown);
    Capacity_ = capacity;
  }

 private:
  std::unique_ptr<char[]> Data_;
  std::size_t Capacity_;
};

// Reads at most MaxSaveFileBytes + 1 bytes, so that a longer file is told from one that fits, into
// a buffer of the file's size and one byte more (the byte that tells a file that grew). nullopt
// when reading fails or would have to wait; otherwise the number of bytes read.
std::optional<std::size_t> ReadUpToLimit(int descriptor, ReadBytes& bytes) {
  std::size_t filled = 0;
  while (true) {
    const ssize_t got = ::read(descriptor, bytes.Data() + filled, bytes.Capacity() - filled);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return std::nullopt;
    }
    if (got == 0) {
      return filled;
    }
    filled += static_cast<std::size_t>(got);
    if (filled > MaxSaveFileBytes) {
      return std::nullopt;
    }
    if (filled == bytes.Capacity()) {
      // The file holds more than its size said: it grew, or its size is not known beforehand.
      bytes.Grow(std::min(2 * bytes.Capacity(), MaxSaveFileBytes + 1), filled);
    }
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
  ReadBytes bytes(std::min(static_cast<std::size_t>(status.st_size), MaxSaveFileBytes) + 1);
  const std::optional<std::size_t> size = ReadUpToLimit(in.Get(), bytes);
  if (!size) {
    return std::nullopt;
  }
  return DecodeSaveFile(bytes.View(*size));
}

bool DeleteSaveFile(const std::filesystem::path& file) {
  return ::unlink(file.c_str()) == 0;
}

}  // namespace tsifrel
