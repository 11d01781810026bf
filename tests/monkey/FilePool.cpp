/*
 * Keeps a folder of files for a monkey test's file dialogs. It holds good and nearly won saves,
 * tampered, junk and header-mismatched saves, pictures, names that must stay missing, a folder
 * named like a save, device links and FIFOs. Refresh rewrites or tops up the pool, and SaveTarget,
 * OpenTarget and PictureTarget each draw one entry by weight from the shared MonkeyRandom.
 * Blocking devices and FIFOs get weight only when the constructor enabled them. MayReach tells
 * whether a path lies inside the folder.
 */
#include "FilePool.h"

#include <fstream>
#include <string>
#include <sys/stat.h>

#include <QColor>
#include <QImage>

#include "DeviceInFolder.h"
#include "savegame/SaveCodec.h"
#include "savegame/SaveFile.h"

namespace tsifrel::monkey {
namespace {

// Refresh deletes any file above 4 MiB, with nearcap.sav as the one exemption.
constexpr std::uintmax_t LargestKeptFile = 4 * 1024 * 1024;
// Saves go to slots saved0.sav to saved3.sav.
constexpr int SavedSlots = 4;

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The counter texts include a leading zero, a plus sign, a negative value and a value near the top
// of the 32-bit range, so loaded counters are parsed in every form.
std::string CounterText(MonkeyRandom& random) {
  switch (random.Below(8)) {
    case 0:
      return "0";
    case 1:
      return "007";
    case 2:
      return "+5";
    case 3:
      return "-3";
    case 4:
      return "2147483646";
    default:
      return std::to_string(random.Below(500));
  }
}

Cell RandomCell(MonkeyRandom& random) {
  // One cell in four is struck as 0; the rest hold 1 to 9.
  return random.Chance(1, 4) ? 0 : static_cast<Cell>(1 + random.Below(9));
}

// A position that passes every check Open makes; rows past the fill of the last row are struck.
// Now and then a row holds no digit at all, which a file can say although play never leaves it.
GamePosition RandomPosition(MonkeyRandom& random) {
  GamePosition position;
  // One position in three gets 21 to 80 rows, and the rest get 1 to 20.
  const int rows = random.Chance(1, 3) ? random.Between(21, 80) : random.Between(1, 20);
  const bool emptyRowsAllowed = random.Chance(1, 10);
  position.LastRowFill = random.Between(1, ColumnCount);
  for (int r = 0; r < rows; ++r) {
    SheetRow row{};
    // The last row fills only LastRowFill cells, and the cells past the fill stay 0.
    const int filled = r == rows - 1 ? position.LastRowFill : ColumnCount;
    for (int c = 0; c < filled; ++c) {
      row[static_cast<std::size_t>(c)] = RandomCell(random);
    }
    // When all-zero rows are not allowed, a row that came out all zero gets one digit 1 to 9 in a
    // cell below `filled`, so the new digit stays inside the fill.
    if (!emptyRowsAllowed && std::ranges::all_of(row, [](Cell cell) { return cell == 0; })) {
      row[random.Below(static_cast<std::uint32_t>(filled))] =
          static_cast<Cell>(1 + random.Below(9));
    }
    position.Rows.push_back(row);
  }
  // LastRow is kept equal to the row count minus one, so the header agrees with the rows.
  position.LastRow = rows - 1;
  position.Level = random.Between(MinLevel, MaxLevel);
  position.PairsStruck = CounterText(random);
  position.RowsRemoved = CounterText(random);
  return position;
}

// One pair left, in one row or in one column of two rows: a strike or two from the won game.
GamePosition NearlyWonPosition(MonkeyRandom& random) {
  // The random position supplies the level and counters, and then its rows are replaced.
  GamePosition position = RandomPosition(random);
  const auto digit = static_cast<Cell>(1 + random.Below(9));
  // The partner either equals the digit or adds up to ten with it.
  const Cell partner = random.Chance(1, 2) ? digit : static_cast<Cell>(10 - digit);
  position.Rows.assign(random.Chance(1, 2) ? 1 : 2, SheetRow{});
  if (position.Rows.size() == 1) {
    const int first = random.Between(0, ColumnCount - 2);
    // second is always after first, so the two digits sit in different columns of the row.
    const int second = random.Between(first + 1, ColumnCount - 1);
    position.Rows[0][static_cast<std::size_t>(first)] = digit;
    position.Rows[0][static_cast<std::size_t>(second)] = partner;
  } else {
    const auto col = random.Below(ColumnCount);
    position.Rows[0][col] = digit;
    position.Rows[1][col] = partner;
  }
  position.LastRow = static_cast<std::int32_t>(position.Rows.size()) - 1;
  position.LastRowFill = ColumnCount;
  return position;
}

// A sheet a few rows short of the cap, full of digits: any rewrite of it is refused.
GamePosition NearCapPosition(MonkeyRandom& random) {
  GamePosition position;
  // The sheet is 0 to 2 rows short of MaxRows, with every cell 1 to 9, so no row is empty.
  position.Rows.resize(static_cast<std::size_t>(MaxRows - random.Between(0, 2)));
  for (SheetRow& row : position.Rows) {
    for (Cell& cell : row) {
      cell = static_cast<Cell>(1 + random.Below(9));
    }
  }
  position.LastRow = static_cast<std::int32_t>(position.Rows.size()) - 1;
  position.LastRowFill = random.Between(1, ColumnCount);
  position.Level = random.Between(MinLevel, MaxLevel);
  position.PairsStruck = CounterText(random);
  position.RowsRemoved = CounterText(random);
  return position;
}

// A saved game with one row digit changed into another: readable, but its checksum fails.
std::string TamperedBytes(MonkeyRandom& random) {
  const GamePosition position = RandomPosition(random);
  std::string bytes = EncodeSaveFile(position);
  // The code takes the rows to begin after the second CRLF, with each row written as ColumnCount
  // digit characters followed by CRLF.
  const std::size_t rowsStart = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
  const auto row = random.Below(static_cast<std::uint32_t>(position.Rows.size()));
  const auto col = random.Below(ColumnCount);
  const Cell digit = position.Rows[row][col];
  // Adding 1 to 9 modulo 10 never gives back the same digit. For example, digit 3 plus 9 gives 12
  // % 10 = 2.
  const auto changed = static_cast<Cell>((digit + 1 + random.Below(9)) % 10);
  char& stored = bytes[rowsStart + row * (ColumnCount + 2) + col];
  // The stored character moves by the difference between the digits, so '3' becomes '2'.
  stored = static_cast<char>(stored + (changed - digit));
  return bytes;
}

std::string JunkBytes(MonkeyRandom& random) {
  std::string bytes;
  // There are three kinds of junk: up to 256 random bytes, a save cut off at a random length below
  // its size, or a save with one byte overwritten.
  switch (random.Below(3)) {
    case 0:
      bytes.resize(random.Below(257));
      for (char& c : bytes) {
        c = static_cast<char>(random.Below(256));
      }
      break;
    case 1:
      bytes = EncodeSaveFile(RandomPosition(random));
      bytes.resize(random.Below(static_cast<std::uint32_t>(bytes.size())));
      break;
    default:
      bytes = EncodeSaveFile(RandomPosition(random));
      bytes[random.Below(static_cast<std::uint32_t>(bytes.size()))] =
          static_cast<char>(random.Below(256));
      break;
  }
  return bytes;
}

void WritePicture(const std::filesystem::path& file, const char* format, MonkeyRandom& random) {
  // The picture is 8 to 32 pixels on each side and filled with one random colour. The mask keeps
  // only the RGB bits.
  QImage picture(8 + random.Between(0, 24), 8 + random.Between(0, 24), QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(random.Next32() & 0xffffff));
  picture.save(QString::fromStdString(file.string()), format);
}

}  // namespace

FilePool::FilePool(std::filesystem::path folder, MonkeyRandom& random, bool blockingFiles,
                   bool blockingPictures)
    : Folder_(std::move(folder)),
      Random_(random),
      BlockingFiles_(blockingFiles),
      BlockingPictures_(blockingFiles && blockingPictures) {}

void FilePool::Refresh(const Game& game) {
  std::error_code ignored;
  // File system errors are ignored throughout Refresh. The iterator built with an error code
  // yields nothing when the folder cannot be read.
  std::filesystem::create_directories(Folder_, ignored);
  for (const auto& entry : std::filesystem::directory_iterator(Folder_, ignored)) {
    if (entry.path().filename() != "nearcap.sav" && entry.is_regular_file(ignored) &&
        entry.file_size(ignored) > LargestKeptFile) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }

  const auto good = Folder_ / "good.sav";
  // good.sav is rewritten when it is absent, and otherwise one time in eight.
  if (!std::filesystem::exists(good) || Random_.Chance(1, 8)) {
    // It is taken from the current game only while one is running with fewer than 2000 rows, and
    // then only half the time.
    const bool fromGame = game.GameInProgress() && game.Sheet.size() < 2000 && Random_.Chance(1, 2);
    try {
      WriteSaveFile(good, fromGame ? game.CurrentPosition() : RandomPosition(Random_));
    } catch (const SaveFileError&) {
      // A folder or a FIFO of that name is left for the dialogs to meet.
    }
  }
  const auto nearlyWon = Folder_ / "endgame.sav";
  // endgame.sav is rewritten when it is absent, and otherwise one time in four.
  if (!std::filesystem::exists(nearlyWon) || Random_.Chance(1, 4)) {
    WriteBytes(nearlyWon, EncodeSaveFile(NearlyWonPosition(Random_)));
  }
  // The tampered, junk and bad-header files, and junk.png, are rewritten on every refresh.
  WriteBytes(Folder_ / "tampered.sav", TamperedBytes(Random_));
  WriteBytes(Folder_ / "junk.sav", JunkBytes(Random_));
  GamePosition disagreeing = RandomPosition(Random_);
  // LastRow is moved one off the real row count, so the header disagrees with the rows.
  disagreeing.LastRow += Random_.Chance(1, 2) ? 1 : -1;
  WriteBytes(Folder_ / "badheader.sav", EncodeSaveFile(disagreeing));
  WriteBytes(Folder_ / "junk.png", JunkBytes(Random_));
  // The pictures are written only once and then kept.
  if (!std::filesystem::exists(Folder_ / "picture.png")) {
    WritePicture(Folder_ / "picture.png", "PNG", Random_);
  }
  if (!std::filesystem::exists(Folder_ / "picture.bmp")) {
    WritePicture(Folder_ / "picture.bmp", "BMP", Random_);
  }

  // Removing these keeps the missing names missing and leaves nofolder/x.sav without a parent
  // folder.
  std::filesystem::remove(Folder_ / "missing.sav", ignored);
  std::filesystem::remove(Folder_ / "missing.png", ignored);
  std::filesystem::remove_all(Folder_ / "nofolder", ignored);
  std::filesystem::create_directories(Folder_ / "folder.sav", ignored);
  // When a device is wanted and not yet in place, whatever holds the name is replaced. When it is
  // unwanted, anything there is removed. symlink_status lets the check see a link even when its
  // target does not exist.
  const auto placeDevice = [this, &ignored](const char* name, const char* device, bool wanted) {
    const auto path = Folder_ / name;
    if (wanted && !IsDeviceInFolder(device, path)) {
      std::filesystem::remove_all(path, ignored);
      DeviceInFolder(device, path);
    } else if (!wanted && std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {
      std::filesystem::remove_all(path, ignored);
    }
  };
  placeDevice("null.sav", "/dev/null", true);
  placeDevice("null.png", "/dev/null", true);
  // The endless zero device is placed only when blocking reads are enabled for that dialog.
  placeDevice("zero.sav", "/dev/zero", BlockingFiles_);
  placeDevice("zero.png", "/dev/zero", BlockingPictures_);
  // Named as a saved game and as a picture, so that each dialog lists one among its files.
  for (const auto& [name, wanted] :
       {std::pair{"fifo.sav", BlockingFiles_}, std::pair{"fifo.png", BlockingPictures_}}) {
    const auto fifo = Folder_ / name;
    // A FIFO is made with mode 0600 only when the name does not already hold one.
    if (wanted && !std::filesystem::is_fifo(fifo, ignored)) {
      std::filesystem::remove_all(fifo, ignored);
      mkfifo(fifo.c_str(), 0600);
    } else if (!wanted) {
      std::filesystem::remove_all(fifo, ignored);
    }
  }
}

bool FilePool::MayReach(const std::filesystem::path& file) const {
  // The comparison is purely lexical, so links are not followed. The relative path is empty when
  // it cannot be formed. A first element of ".." means outside the folder, and "." means the
  // folder itself. For example, Folder/a/../b.sav gives "b.sav" and is reachable.
  const std::filesystem::path clean = file.lexically_normal();
  const std::filesystem::path inside = clean.lexically_relative(Folder_.lexically_normal());
  return !inside.empty() && *inside.begin() != ".." && *inside.begin() != ".";
}

PoolChoice FilePool::SaveTarget() {
  // The weights follow the case order below, and the FIFO's weight is zero unless blocking files
  // are enabled.
  std::vector<int> weights{3, 4, 3, 1, 1, 2, 1, BlockingFiles_ ? 1 : 0};
  switch (Random_.Weighted(weights)) {
    case 0:
      return In("good.sav");
    case 1:
      return In("saved" + std::to_string(Random_.Below(SavedSlots)) + ".sav");
    case 2:
      return In("missing.sav");
    case 3:
      return In("tampered.sav");
    case 4:
      return In("folder.sav");
    case 5:
      return In("null.sav");
    case 6:
      // This target's parent folder is removed by every refresh.
      return {Folder_ / "nofolder" / "x.sav", "nofolder/x.sav"};
    default:
      return In("fifo.sav");
  }
}

PoolChoice FilePool::OpenTarget() {
  // nearcap.sav has weight 4. fifo.sav and zero.sav have weight 0 unless blocking files are
  // enabled.
  std::vector<int> weights{
      40, 30, 30, 30, 20, 10, 20, 10, 10, 4, BlockingFiles_ ? 10 : 0, BlockingFiles_ ? 10 : 0};
  switch (Random_.Weighted(weights)) {
    case 0:
      return In("good.sav");
    case 1:
      return In("endgame.sav");
    case 2:
      return In("saved" + std::to_string(Random_.Below(SavedSlots)) + ".sav");
    case 3:
      return In("tampered.sav");
    case 4:
      return In("junk.sav");
    case 5:
      return In("badheader.sav");
    case 6:
      return In("missing.sav");
    case 7:
      return In("folder.sav");
    case 8:
      return In("null.sav");
    case 9: {
      // Written when first chosen: eleven megabytes, it takes a while.
      const auto nearCap = Folder_ / "nearcap.sav";
      // The file is kept across refreshes because the size pruning exempts its name.
      if (!std::filesystem::exists(nearCap)) {
        WriteBytes(nearCap, EncodeSaveFile(NearCapPosition(Random_)));
      }
      return In("nearcap.sav");
    }
    case 10:
      return In("fifo.sav");
    default:
      return In("zero.sav");
  }
}

PoolChoice FilePool::PictureTarget() {
  std::vector<int> weights{
      3, 2, 2, 1, 1, 1, 1, BlockingPictures_ ? 1 : 0, BlockingPictures_ ? 1 : 0};
  switch (Random_.Weighted(weights)) {
    case 0:
      return In("picture.png");
    case 1:
      return In("picture.bmp");
    case 2:
      return In("junk.png");
    case 3:
      return In("good.sav");
    case 4:
      return In("missing.png");
    case 5:
      return In("folder.sav");
    case 6:
      return In("null.png");
    case 7:
      return In("fifo.sav");
    default:
      return In("zero.png");
  }
}

}  // namespace tsifrel::monkey
