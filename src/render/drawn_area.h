#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/raster.h"
#include "platform/display.h"

namespace kb {

// The places of the screen that a frame has drawn on, kept as tiles of
// 16 x 16 pixels: a frame that draws in a few places is presented, and drawn
// over later, in those places alone.
class DrawnArea {
 public:
  static constexpr int kTile = 16;

  // Every tile that `r` reaches, within the screen.
  void Add(PixelRect r);
  void AddAll() { all_ = true; }
  void Clear();
  bool All() const { return all_; }
  bool Empty() const;
  // The drawn tiles as rectangles: each run of drawn tiles in a row of
  // tiles, joined with the runs over the same columns in the rows below it.
  void AppendRects(std::vector<PixelRect>& out) const;

 private:
  static constexpr int kColumns = platform::kScreenWidth / kTile;
  static constexpr int kRows = platform::kScreenHeight / kTile;
  static_assert(kColumns == 64 && kRows * kTile == platform::kScreenHeight);
  // Bit c of row r: the tile in column c.
  std::array<uint64_t, kRows> tiles_{};
  bool all_ = false;
};

}  // namespace kb
