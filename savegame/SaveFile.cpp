#include "SaveFile.h"

#include <string>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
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

void WriteInPlace(const QString& fileName, const std::string& bytes) {
  QFile out(fileName);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    ThrowWriteFailure(fileName, out.errorString());
  }
  if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    ThrowWriteFailure(fileName, out.errorString());
  }
}

}  // namespace

void WriteSaveFile(const std::filesystem::path& file, const SavedPosition& position) {
  const std::string bytes = EncodeSaveFile(position);
  const QString fileName = FileName(file);
  const QFileInfo target(fileName);
  // Renaming a finished file over a device would replace the device itself.
  if (target.exists() && !target.isFile() && !target.isDir()) {
    WriteInPlace(fileName, bytes);
  } else {
    WriteReplacing(fileName, bytes);
  }
}

std::optional<LoadedPosition> ReadSaveFile(const std::filesystem::path& file) {
  QFile in(FileName(file));
  if (!in.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return DecodeSaveFile(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool DeleteSaveFile(const std::filesystem::path& file) {
  return QFile::remove(FileName(file));
}

}  // namespace tsifrel
