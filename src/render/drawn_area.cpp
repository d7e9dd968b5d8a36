/*
 * Keeps the drawn tiles as one 64-bit mask per row of tiles, with all_ standing for the whole
 * screen above any mask. Add sets the bits for a rectangle clamped to the screen, and AppendRects
 * turns the bits back into rectangles, merging them downwards.
 */
#include "render/drawn_area.h"

#include <algorithm>
#include <bit>

namespace kb {

void DrawnArea::Add(PixelRect r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, platform::kScreenWidth);
  r.bottom = std::min(r.bottom, platform::kScreenHeight);
  if (r.left >= r.right || r.top >= r.bottom) return;
  const int first = r.left / kTile;
  // Right is exclusive, hence the minus one: a rectangle ending at x 32 reaches column 1, not 2.
  const int last = (r.right - 1) / kTile;
  // This is last minus first plus one ones, shifted to the first column: columns 2 to 4 give 0b111
  // << 2 = 0b11100.
  const uint64_t columns = (~uint64_t{0} >> (63 - (last - first))) << first;
  for (int row = r.top / kTile; row <= (r.bottom - 1) / kTile; ++row) {
    tiles_[static_cast<size_t>(row)] |= columns;
  }
}

void DrawnArea::Clear() {
  tiles_.fill(0);
  all_ = false;
}

bool DrawnArea::Empty() const {
  return !all_ && std::all_of(tiles_.begin(), tiles_.end(), [](uint64_t row) { return row == 0; });
}

void DrawnArea::AppendRects(std::vector<PixelRect>& out) const {
  if (all_) {
    out.push_back({0, 0, platform::kScreenWidth, platform::kScreenHeight});
    return;
  }
  // Only rectangles added by this call are merged into; earlier ones in out stay as they are.
  const size_t start = out.size();
  for (int row = 0; row < kRows; ++row) {
    const size_t rowStart = out.size();
    const int top = row * kTile;
    uint64_t rest = tiles_[static_cast<size_t>(row)];
    while (rest != 0) {
      const int first = std::countr_zero(rest);
      const int length = std::countr_one(rest >> first);
      rest &= ~((~uint64_t{0} >> (64 - length)) << first);
      const PixelRect run{first * kTile, top, (first + length) * kTile, top + kTile};
      // A run right under one over the same columns lengthens it.
      const auto above = std::find_if(
          out.begin() + static_cast<std::ptrdiff_t>(start),
          out.begin() + static_cast<std::ptrdiff_t>(rowStart), [&](const PixelRect& r) {
            return r.bottom == top && r.left == run.left && r.right == run.right;
          });
      if (above != out.begin() + static_cast<std::ptrdiff_t>(rowStart)) {
        above->bottom = run.bottom;
      } else {
        out.push_back(run);
      }
    }
  }
}

}  // namespace kb
