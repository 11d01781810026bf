// Reading a file to its end when it holds more or fewer bytes than its size said: a file that grew
// since, one read with a smaller size (as a pseudo-file of size 0 gives), and a pipe.
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "savegame/FileBytes.h"

namespace tsifrel {
namespace {

namespace fs = std::filesystem;

std::string RandomBytes(std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(random() % 256);
  }
  return bytes;
}

void WriteBytes(const fs::path& file, const std::string& bytes,
                std::ios::openmode mode = std::ios::trunc) {
  std::ofstream(file, std::ios::binary | mode) << bytes;
}

// An open descriptor, closed when it goes.
class Open {
 public:
  Open(const fs::path& file, int flags) : Fd_(::open(file.c_str(), flags | O_CLOEXEC)) {}
  ~Open() { Close(); }
  Open(const Open&) = delete;
  Open& operator=(const Open&) = delete;

  int Fd() const { return Fd_; }
  void Close() {
    if (Fd_ >= 0) {
      ::close(Fd_);
      Fd_ = -1;
    }
  }

 private:
  int Fd_;
};

constexpr std::size_t Limit = 100'000;

class FileBytesTest : public testing::Test {
 protected:
  fs::path File(const std::string& name) const { return work.Path() / name; }

  TempFolder work;
};

// Files of a few sizes, each read with sizes from none to far more than it holds.
TEST_F(FileBytesTest, AFileIsReadToItsEndWhateverSizeItReported) {
  const std::size_t sizes[] = {0, 1, 4095, 4096, 70'000, Limit};
  for (const std::size_t size : sizes) {
    const std::string bytes = RandomBytes(size, static_cast<std::uint32_t>(size));
    WriteBytes(File("file"), bytes);
    for (const std::size_t reported :
         {std::size_t{0}, std::size_t{1}, size / 2, size - 1, size, size + 1, 10 * size + 3}) {
      SCOPED_TRACE(std::to_string(size) + " bytes read as " + std::to_string(reported));
      const Open in(File("file"), O_RDONLY);
      const std::optional<FileBytes> read = ReadFileBytes(in.Fd(), reported, Limit);
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->View(), bytes);
    }
  }
}

// The file grows after its size was taken and before it is read.
TEST_F(FileBytesTest, AFileThatGrewSinceItsSizeWasTakenIsReadToItsEnd) {
  const std::string first = RandomBytes(3000, 1);
  const std::string more = RandomBytes(20'000, 2);
  WriteBytes(File("growing"), first);
  const Open in(File("growing"), O_RDONLY);
  struct stat status {};
  ASSERT_EQ(::fstat(in.Fd(), &status), 0);
  WriteBytes(File("growing"), more, std::ios::app);

  const std::optional<FileBytes> read =
      ReadFileBytes(in.Fd(), static_cast<std::size_t>(status.st_size), Limit);

  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->View(), first + more);
}

// A file of more than the limit is refused, whatever size it reported, and is read no further
// than one byte past the limit.
TEST_F(FileBytesTest, AFileBeyondTheLimitIsReadNoFurtherThanOneBytePastIt) {
  WriteBytes(File("large"), RandomBytes(3 * Limit, 3));
  for (const std::size_t reported : {std::size_t{0}, Limit, 3 * Limit}) {
    SCOPED_TRACE("read as " + std::to_string(reported));
    const Open in(File("large"), O_RDONLY);
    EXPECT_FALSE(ReadFileBytes(in.Fd(), reported, Limit).has_value());
    EXPECT_EQ(::lseek(in.Fd(), 0, SEEK_CUR), static_cast<off_t>(Limit + 1));
  }
  WriteBytes(File("onemore"), RandomBytes(Limit + 1, 4));
  const Open in(File("onemore"), O_RDONLY);
  EXPECT_FALSE(ReadFileBytes(in.Fd(), 0, Limit).has_value());
}

// A pipe has no size: what its writer wrote is read to the end it gives by closing, and a pipe
// whose writer stays without writing more is not waited for.
TEST_F(FileBytesTest, APipeIsReadToItsEndAndNeverWaitedFor) {
  const fs::path pipe = File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string bytes = RandomBytes(5000, 5);
  for (const bool writerStays : {false, true}) {
    SCOPED_TRACE(writerStays ? "writer stays" : "writer closed");
    const Open in(pipe, O_RDONLY | O_NONBLOCK);
    ASSERT_GE(in.Fd(), 0);
    Open out(pipe, O_WRONLY | O_NONBLOCK);
    ASSERT_GE(out.Fd(), 0);
    ASSERT_EQ(::write(out.Fd(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    if (!writerStays) {
      out.Close();
    }

    const std::optional<FileBytes> read = ReadFileBytes(in.Fd(), 0, Limit);

    ASSERT_EQ(read.has_value(), !writerStays);
    if (read) {
      EXPECT_EQ(read->View(), bytes);
    }
  }
}

}  // namespace
}  // namespace tsifrel
