#pragma once

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tsifrel {

// A device for a test to hand to the code under test (/dev/full, /dev/zero, /dev/null), made as
// `file` in the test's own folder, so that a fault that replaces the file it was given replaces
// that file and never the device. Where the process may make device nodes (as root), `file` is a
// node of the same device. Otherwise it is a link to the device: a link alone does not protect
// the device (Qt's QSaveFile follows a link and replaces its target), but a process that can
// make no device node and cannot write to the device's folder cannot replace the device either.
// nullopt, and nothing made, where neither holds: the test must then leave the device out.
inline std::optional<std::filesystem::path> DeviceInFolder(const std::filesystem::path& device,
                                                           const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(device.c_str(), &status) != 0) {
    return std::nullopt;
  }
  if (::mknod(file.c_str(), status.st_mode, status.st_rdev) == 0) {
    // A folder on a file system mounted without devices holds the node but does not open it.
    const int opened = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
      ::unlink(file.c_str());
      return std::nullopt;
    }
    ::close(opened);
    return file;
  }
  if (::access(device.parent_path().c_str(), W_OK) == 0) {
    return std::nullopt;
  }
  std::error_code failed;
  std::filesystem::create_symlink(device, file, failed);
  if (failed) {
    return std::nullopt;
  }
  return file;
}

// Whether `file` is the device as DeviceInFolder makes it.
inline bool IsDeviceInFolder(const std::filesystem::path& device,
                             const std::filesystem::path& file) {
  struct stat wanted {};
  struct stat found {};
  return ::stat(device.c_str(), &wanted) == 0 && ::stat(file.c_str(), &found) == 0 &&
         (found.st_mode & S_IFMT) == (wanted.st_mode & S_IFMT) && found.st_rdev == wanted.st_rdev;
}

}  // namespace tsifrel
