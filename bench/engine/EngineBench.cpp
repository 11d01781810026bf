// Engine operations on large sheets. Sheets are random digits 1 to 9 with about a third of the
// cells struck, from a fixed seed, so runs can be compared over time. The largest sizes are the
// sheet at its cap, MaxRows rows of nine cells: nine million bytes.
#include <random>

#include <benchmark/benchmark.h>

#include "AllPairsSearch.h"
#include "GameInternals.h"
#include "RandomPlay.h"
#include "engine/Game.h"
#include "engine/PairRule.h"

namespace tsifrel {
namespace {

constexpr std::uint32_t Seed = 42;
constexpr double StruckShare = 1.0 / 3;

// A game in progress on a random sheet of the given number of rows.
Game GameOn(WindowLink& link, std::size_t rows) {
  std::mt19937 random(Seed);
  Game game{link};
  game.FormActivate();
  game.N2Click();
  game.Sheet = RandomSheet(random, rows, StruckShare);
  game.SetUpPosition();
  return game;
}

// The baseline of the searches: one read pass over the sheet's bytes that counts its standing
// cells, the least any search of the sheet must do.
void BM_MemoryPass(benchmark::State& state) {
  NoWindow link;
  const Game game = GameOn(link, static_cast<std::size_t>(state.range(0)) / ColumnCount);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CountStandingCells(
        CellsOf(game.Sheet), static_cast<std::int64_t>(game.Sheet.size()) * ColumnCount));
  }
  state.counters["cells"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MemoryPass)
    ->Arg(4500)
    ->Arg(90000)
    ->Arg(900000)
    ->Arg(9000000)
    ->Unit(benchmark::kMillisecond);

void BM_FindHints(benchmark::State& state) {
  NoWindow link;
  Game game = GameOn(link, static_cast<std::size_t>(state.range(0)) / ColumnCount);
  for (auto _ : state) {
    game.N7Click();
    benchmark::DoNotOptimize(game.HintsGiven);
  }
  state.counters["cells"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FindHints)
    ->Arg(4500)
    ->Arg(90000)
    ->Arg(900000)
    ->Arg(9000000)
    ->Unit(benchmark::kMillisecond);

void BM_FindHintsAllPairs(benchmark::State& state) {
  NoWindow link;
  Game game = GameOn(link, static_cast<std::size_t>(state.range(0)) / ColumnCount);
  for (auto _ : state) {
    benchmark::DoNotOptimize(AllPairsSearch(game));
  }
  state.counters["cells"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FindHintsAllPairs)->Arg(900)->Arg(4500)->Unit(benchmark::kMillisecond);

// A rewrite of a sheet of the given rows: from 500000 rows it lands near the cap. Each iteration
// starts from a copy of the same game, made with the timing paused.
void BM_Rewrite(benchmark::State& state) {
  NoWindow link;
  const Game start = GameOn(link, static_cast<std::size_t>(state.range(0)));
  Game game = start;
  for (auto _ : state) {
    state.PauseTiming();
    game = start;
    state.ResumeTiming();
    game.Button221Enter();
  }
  state.counters["rows_after"] = static_cast<double>(game.Sheet.size());
}
BENCHMARK(BM_Rewrite)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(490000)
    ->Arg(500000)
    ->Unit(benchmark::kMillisecond);

// Strikes passing pairs found near the start of the sheet until the History holds `moves`.
void MakeMoves(Game& game, std::int64_t moves) {
  CellRef a{0, 1};
  while (static_cast<std::int64_t>(game.History.size()) < moves) {
    for (CellRef b = a;;) {
      if (++b.Col > ColumnCount) {
        b = {b.Row + 1, 1};
      }
      if (b.Row > a.Row + 2) {
        break;
      }
      if (game.At(a) != 0 && game.At(b) != 0 && PairPasses(game.Sheet, a, b)) {
        GameInternals::ChooseCell(game, a);
        GameInternals::ChooseCell(game, b);
        break;
      }
    }
    if (++a.Col > ColumnCount) {
      a = {a.Row + 1, 1};
    }
  }
}

// Undoes the last of `moves` moves on a 100000-row sheet, and makes the move again between
// iterations.
template <typename UndoFunction>
void UndoBench(benchmark::State& state, UndoFunction undo) {
  NoWindow link;
  Game game = GameOn(link, 100000);
  MakeMoves(game, state.range(0));
  const MoveRecord last = game.History.back();
  for (auto _ : state) {
    undo(game);
    state.PauseTiming();
    GameInternals::ChooseCell(game, {last.FirstRow, last.FirstCol});
    GameInternals::ChooseCell(game, {last.SecondRow, last.SecondCol});
    state.ResumeTiming();
  }
  state.counters["moves"] = static_cast<double>(state.range(0));
}

void BM_Undo(benchmark::State& state) {
  UndoBench(state, [](Game& game) { game.BitBtn1Enter(); });
}
BENCHMARK(BM_Undo)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The literal undo (BasePosition restored, the other moves replayed), for comparison.
void BM_UndoByReplay(benchmark::State& state) {
  UndoBench(state, ReplayUndo);
}
BENCHMARK(BM_UndoByReplay)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One struck pair that empties the first row, which moves every other row up. The sheet is made
// once; the row is put back with the timing paused.
void BM_Strike(benchmark::State& state) {
  NoWindow link;
  Game game = GameOn(link, static_cast<std::size_t>(state.range(0)));
  const SheetRow firstRow{5, 5, 0, 0, 0, 0, 0, 0, 0};
  game.Sheet[0] = firstRow;
  for (auto _ : state) {
    GameInternals::ChooseCell(game, {0, 1});
    GameInternals::ChooseCell(game, {0, 2});
    state.PauseTiming();
    game.Sheet.insert(game.Sheet.begin(), firstRow);
    game.History.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Strike)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Undo of a move that removed two rows, the first two of the sheet, so both come back in front
// of every other row. The sheet is made once; the move is made again with the timing paused.
void BM_UndoTwoRows(benchmark::State& state) {
  NoWindow link;
  Game game = GameOn(link, static_cast<std::size_t>(state.range(0)));
  game.Sheet[0] = SheetRow{3, 0, 0, 0, 0, 0, 0, 0, 0};
  game.Sheet[1] = SheetRow{7, 0, 0, 0, 0, 0, 0, 0, 0};
  game.SetUpPosition();
  const auto makeMove = [&game] {
    GameInternals::ChooseCell(game, {0, 1});
    GameInternals::ChooseCell(game, {1, 1});
  };
  makeMove();
  if (game.Sheet.size() + 2 != static_cast<std::size_t>(state.range(0))) {
    state.SkipWithError("the move did not remove two rows");
    return;
  }
  for (auto _ : state) {
    game.BitBtn1Enter();
    state.PauseTiming();
    makeMove();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoTwoRows)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// ShowBoard in its worst case: the view in the middle of a sheet whose rows outside the view are
// all struck, so every column's edge search runs from the view to both ends of the sheet.
void BM_ShowBoard(benchmark::State& state) {
  NoWindow link;
  const auto rows = static_cast<std::size_t>(state.range(0));
  Game game = GameOn(link, rows);
  game.TopRow = static_cast<std::int32_t>(rows / 2);
  for (std::size_t row = 0; row < rows; ++row) {
    if (row < rows / 2 || row >= rows / 2 + ViewRowCount) {
      game.Sheet[row] = SheetRow{};
    }
  }
  for (auto _ : state) {
    GameInternals::ShowBoard(game);
    benchmark::DoNotOptimize(game.Controls.TopEdge);
  }
}
BENCHMARK(BM_ShowBoard)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A game grown to the cap as a held rewrite key grows it: level 5, rewrites until the cap refuses
// one, then at the cap a hint, a struck pair, its undo and a scroll. The counters give the rows
// reached and the bytes the game's containers hold at the end (sheet, BasePosition, History,
// view), counted from their capacities.
void BM_GrowToTheCap(benchmark::State& state) {
  // Counts the message boxes: the cap's refusal is the first one of a round.
  class MessageCount final : public WindowLink {
   public:
    int Messages = 0;
    void BoardShown() override {}
    void Message(const UiText&, const UiText&) override { ++Messages; }
    Answer Question(const UiText&, const UiText&) override { return Answer::No; }
    std::optional<std::filesystem::path> ChooseSaveFile(const std::filesystem::path&) override {
      return std::nullopt;
    }
    std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path&) override {
      return std::nullopt;
    }
  };
  MessageCount link;
  Game game{link};
  std::uint32_t seed = 1;
  game.TimeOfDaySeed = [&seed] { return seed; };
  game.FormActivate();
  for (auto _ : state) {
    game.LevelItemClick(MaxLevel);
    link.Messages = 0;
    while (link.Messages == 0) {
      game.Button221Enter();
    }
    game.N7Click();
    MakeMoves(game, 1);
    game.BitBtn1Enter();
    game.UpDown1ArrowClick(Arrow::Up);
  }
  state.counters["rows"] = static_cast<double>(game.Sheet.size());
  state.counters["game_bytes"] =
      static_cast<double>(game.Sheet.capacity() * sizeof(SheetRow) +
                          game.BasePosition.Rows.capacity() * sizeof(SheetRow) +
                          game.History.capacity() * sizeof(MoveRecord) + sizeof(game.ViewCells));
}
BENCHMARK(BM_GrowToTheCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tsifrel

BENCHMARK_MAIN();
