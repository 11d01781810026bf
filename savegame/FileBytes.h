#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// A file's bytes read through its open descriptor, for ReadSaveFile (SaveFile.h).
namespace tsifrel {

// Bytes read from a file, in storage that is not filled before the file's bytes go there: the read
// is the only pass that writes it.
class FileBytes {
 public:
  explicit FileBytes(std::size_t capacity);

  std::string_view View() const { return {Data_.get(), Size_}; }
  std::size_t Capacity() const { return Capacity_; }

  // The room after the bytes so far, and the bytes just read into its start.
  std::span<char> Room() { return {Data_.get() + Size_, Capacity_ - Size_}; }
  void Took(std::size_t count);

  // Room for capacity bytes in all, the bytes so far kept.
  void Grow(std::size_t capacity);

 private:
  std::unique_ptr<char[]> Data_;
  std::size_t Capacity_;
  std::size_t Size_ = 0;
};

// Reads the open file to its end without waiting on it. The size the file gave before (its
// reportedSize) only sizes the first buffer: a file that holds more, because it grew since or
// because its size is not known beforehand (a pipe, a pseudo-file of size 0), is read to its end
// all the same. nullopt when reading fails or would have to wait, and for a file of more than limit
// bytes, which is read no further than limit + 1 bytes.
std::optional<FileBytes> ReadFileBytes(int descriptor, std::size_t reportedSize, std::size_t limit);

}  // namespace tsifrel
