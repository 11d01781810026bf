#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/Game.h"
#include "savegame/SaveCodec.h"
#include "savegame/SaveCommands.h"

namespace tsifrel {
namespace {

namespace fs = std::filesystem;

// Both file dialogs choose the same file; the save prompt is answered No.
class OneFileWindow final : public WindowLink {
 public:
  explicit OneFileWindow(fs::path file) : File_(std::move(file)) {}
  void BoardShown() override {}
  void Message(const UiText&, const UiText&) override {}
  Answer Question(const UiText&, const UiText&) override { return Answer::No; }
  std::optional<fs::path> ChooseSaveFile(const fs::path&) override { return File_; }
  std::optional<fs::path> ChooseOpenFile(const fs::path&) override { return File_; }

 private:
  fs::path File_;
};

SheetRows RandomRows(std::int64_t count) {
  std::mt19937 random(20240601);
  SheetRows rows(static_cast<std::size_t>(count));
  for (SheetRow& row : rows) {
    for (Cell& cell : row) {
      cell = static_cast<Cell>(random() % 10);
    }
  }
  return rows;
}

GamePosition BenchPosition(std::int64_t rows) {
  return {.PairsStruck = "123456",
          .RowsRemoved = "7890",
          .LastRow = static_cast<std::int32_t>(rows - 1),
          .LastRowFill = 5,
          .Level = 3,
          .Rows = RandomRows(rows)};
}

fs::path BenchFile() {
  return fs::temp_directory_path() / ("tsifrel-bench-" + std::to_string(getpid()) + ".sav");
}

// A game in progress of the given number of rows, with the file the dialogs choose.
struct BenchGame {
  explicit BenchGame(std::int64_t rows) {
    game.FormActivate();
    game.N2Click();
    game.Sheet = RandomRows(rows);
    game.SetUpPosition();
  }
  ~BenchGame() { fs::remove(file); }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  fs::path file = BenchFile();
  OneFileWindow window{file};
  Game game{window};
  SaveCommands commands{game, window};
};

void SetBytes(benchmark::State& state, std::int64_t rows) {
  state.SetBytesProcessed(state.iterations() * (rows * (ColumnCount + 2) + 40));
}

// Save as the player waits for it: the position encoded, written through a temporary file that
// replaces the earlier save, and made the position undo goes back to.
void BM_SaveWrite(benchmark::State& state) {
  BenchGame bench(state.range(0));
  for (auto _ : state) {
    bench.commands.N4Click();
  }
  SetBytes(state, state.range(0));
}

// Open as the player waits for it: the file read and decoded and the game set up from it.
void BM_SaveRead(benchmark::State& state) {
  BenchGame bench(state.range(0));
  bench.commands.N4Click();
  for (auto _ : state) {
    bench.commands.N3Click();
  }
  if (!bench.game.GameInProgress() ||
      bench.game.Sheet.size() != static_cast<std::size_t>(state.range(0))) {
    state.SkipWithError("the saved game did not load");
  }
  SetBytes(state, state.range(0));
}

// The codec alone, without the file system.
void BM_SaveEncode(benchmark::State& state) {
  const GamePosition position = BenchPosition(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(EncodeSaveFile(position));
  }
  SetBytes(state, state.range(0));
}

void BM_SaveDecode(benchmark::State& state) {
  const std::string bytes = EncodeSaveFile(BenchPosition(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeSaveFile(bytes));
  }
  SetBytes(state, state.range(0));
}

// The baseline of the codec: one read pass over the bytes of the file of that many rows, as the
// engine's BM_MemoryPass reads the sheet (CountStandingCells over the bytes), so that the ratios
// of the codec to a pass over the same bytes come from one run of this program.
void BM_SaveMemoryPass(benchmark::State& state) {
  const std::string bytes = EncodeSaveFile(BenchPosition(state.range(0)));
  const auto* cells = reinterpret_cast<const Cell*>(bytes.data());
  for (auto _ : state) {
    benchmark::DoNotOptimize(CountStandingCells(cells, static_cast<std::int64_t>(bytes.size())));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void RowCounts(benchmark::internal::Benchmark* bench) {
  bench->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SaveWrite)->Apply(RowCounts);
BENCHMARK(BM_SaveRead)->Apply(RowCounts);
BENCHMARK(BM_SaveEncode)->Apply(RowCounts);
BENCHMARK(BM_SaveDecode)->Apply(RowCounts);
BENCHMARK(BM_SaveMemoryPass)->Apply(RowCounts);

}  // namespace
}  // namespace tsifrel

BENCHMARK_MAIN();
