#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/Game.h"
#include "savegame/SaveCodec.h"

namespace {

void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

// Any bytes go to the reader, which must give a verdict without touching memory it does not own,
// the same verdict and position as the line-by-line reader it is checked against.
// What it accepts must hold counters that are integers as the game reads them; and every position
// the game can hold, the kind that becomes a game, must be written back to bytes that read back to
// the same position and pass their check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tsifrel;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<LoadedPosition> loaded = DecodeSaveFile(bytes);
  const std::optional<LoadedPosition> reference = DecodeSaveFileLineByLine(bytes);
  Require(loaded.has_value() == reference.has_value(), "same verdict as the line-by-line reader");
  if (loaded) {
    Require(loaded->Position == reference->Position, "same position as the line-by-line reader");
    Require(loaded->StoredChecksum == reference->StoredChecksum,
            "same stored checksum as the line-by-line reader");
    Require(loaded->RecomputedChecksum == reference->RecomputedChecksum,
            "same recomputed checksum as the line-by-line reader");
  }
  if (!loaded) {
    return 0;
  }
  const GamePosition& position = loaded->Position;
  Require(ParseCounter(position.PairsStruck).has_value(), "PairsStruck an integer");
  Require(ParseCounter(position.RowsRemoved).has_value(), "RowsRemoved an integer");

  if (!GameCanHold(position)) {
    return 0;
  }
  const std::optional<LoadedPosition> again = DecodeSaveFile(EncodeSaveFile(position));
  Require(again.has_value(), "written position readable");
  Require(again->Position == position, "written position reads back the same");
  Require(again->PassesCheck(), "written position passes its check");
  return 0;
}
