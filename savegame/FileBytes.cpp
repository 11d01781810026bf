#include "FileBytes.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <unistd.h>
#include <utility>

namespace tsifrel {

FileBytes::FileBytes(std::size_t capacity)
    : Data_(std::make_unique_for_overwrite<char[]>(capacity)), Capacity_(capacity) {}

void FileBytes::Took(std::size_t count) {
  assert(count <= Capacity_ - Size_);
  Size_ += count;
}

// The storage, its capacity and the bytes in it change together, as a whole new FileBytes.
void FileBytes::Grow(std::size_t capacity) {
  assert(capacity >= Size_);
  FileBytes grown(capacity);
  std::copy_n(Data_.get(), Size_, grown.Data_.get());
  grown.Size_ = Size_;
  *this = std::move(grown);
}

// The buffer starts one byte larger than the reported size, the byte that tells a file that
// holds more; it doubles whenever it fills, up to limit + 1 bytes.
std::optional<FileBytes> ReadFileBytes(int descriptor, std::size_t reportedSize,
                                       std::size_t limit) {
  FileBytes bytes(std::min(reportedSize, limit) + 1);
  while (true) {
    const std::span<char> room = bytes.Room();
    assert(!room.empty());
    const ssize_t got = ::read(descriptor, room.data(), room.size());
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return std::nullopt;
    }
    if (got == 0) {
      return bytes;
    }
    bytes.Took(static_cast<std::size_t>(got));
    if (bytes.View().size() > limit) {
      return std::nullopt;
    }
    if (bytes.Room().empty()) {
      bytes.Grow(std::min(2 * bytes.Capacity(), limit + 1));
    }
  }
}

}  // namespace tsifrel
