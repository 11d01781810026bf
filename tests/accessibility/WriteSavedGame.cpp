// Writes a saved game of the given rows, each nine digits ('0' for a struck cell), at level 1
// with both counters 0: the files the screen-reader test opens.
//   write-saved-game FILE ROW...

#include <cstdio>
#include <fstream>
#include <string>

#include "savegame/SaveCodec.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fputs("usage: write-saved-game FILE ROW...\n", stderr);
    return 2;
  }
  tsifrel::GamePosition position{.PairsStruck = "0",
                                 .RowsRemoved = "0",
                                 .LastRow = argc - 3,
                                 .LastRowFill = tsifrel::ColumnCount,
                                 .Level = 1,
                                 .Rows = {}};
  for (int arg = 2; arg < argc; ++arg) {
    const std::string row = argv[arg];
    if (row.size() != tsifrel::ColumnCount) {
      std::fputs("a row is nine digits\n", stderr);
      return 2;
    }
    tsifrel::SheetRow& cells = position.Rows.emplace_back();
    for (int col = 0; col < tsifrel::ColumnCount; ++col) {
      cells[static_cast<std::size_t>(col)] = static_cast<tsifrel::Cell>(row[col] - '0');
    }
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << tsifrel::EncodeSaveFile(position);
  return file ? 0 : 1;
}
