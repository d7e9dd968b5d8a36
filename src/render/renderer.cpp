#include "render/renderer.h"

#include <algorithm>
#include <utility>

namespace kb {
namespace {

// Whether the pixels of row y in the columns [left, right) are the same in
// two pictures of one size.
bool RowPartsEqual(const Image& a, const Image& b, int y, int left, int right) {
  const size_t start = static_cast<size_t>(y) * static_cast<size_t>(a.width);
  return std::equal(a.pixels.begin() + start + left, a.pixels.begin() + start + right,
                    b.pixels.begin() + start + left);
}

// The rows of `place` in which two pictures of one size differ, from the
// first to the last; empty when they are equal there.
PixelRect ChangedRowsWithin(const Image& a, const Image& b, PixelRect place) {
  int top = place.top;
  while (top < place.bottom && RowPartsEqual(a, b, top, place.left, place.right)) ++top;
  int bottom = place.bottom;
  while (bottom > top && RowPartsEqual(a, b, bottom - 1, place.left, place.right)) --bottom;
  return {place.left, top, place.right, bottom};
}

void CopyPlace(const Image& from, Image& to, PixelRect place) {
  for (int y = place.top; y < place.bottom; ++y) {
    const size_t start = static_cast<size_t>(y) * static_cast<size_t>(from.width) + place.left;
    std::copy_n(from.pixels.begin() + static_cast<std::ptrdiff_t>(start), place.right - place.left,
                to.pixels.begin() + static_cast<std::ptrdiff_t>(start));
  }
}

}  // namespace

Renderer::Renderer(platform::Display& display)
    : display_(display),
      back_{Image(platform::kScreenWidth, platform::kScreenHeight)},
      front_(platform::kScreenWidth, platform::kScreenHeight) {}

const Image& Renderer::BackImage() const {
  Image::Pixels& pixels = back_.image.pixels;
  if (back_.state == Back::kToClear) std::fill(pixels.begin(), pixels.end(), clearColour_);
  if (back_.state == Back::kToRestore)
    std::copy(front_.pixels.begin(), front_.pixels.end(), pixels.begin());
  back_.state = Back::kCurrent;
  return back_.image;
}

void Renderer::RestoreBaseUnderLastFrame(const Image& base) {
  if (lastDrawnOver_.All()) {
    BackBufferToCover();
    std::copy(base.pixels.begin(), base.pixels.end(), back_.image.pixels.begin());
    return;
  }
  BackImage();
  places_.clear();
  lastDrawnOver_.AppendRects(places_);
  for (const PixelRect& place : places_) {
    CopyPlace(base, back_.image, place);
    drawn_.Add(place);
  }
}

void Renderer::Present() {
  if (presented_ == 0 || drawn_.All()) {
    PresentWhole();
  } else {
    PresentDrawn();
  }
  lastDrawnOver_ = drawnOver_;
  drawn_.Clear();
  drawnOver_.Clear();
  ++presented_;
}

void Renderer::PresentWhole() {
  const Image& back = BackImage();
  if (presented_ == 0) {
    display_.Present(back.pixels.data());
  } else {
    // A screen nobody touches draws the same frame ten times a second: the
    // display is told which rows changed, so that it need not be sent the
    // whole picture again.
    const PixelRect rows = ChangedRowsWithin(back, front_, {0, 0, back.width, back.height});
    const platform::ScreenRect changed{rows.left, rows.top, rows.right, rows.bottom};
    display_.PresentChanged(back.pixels.data(),
                            std::span(&changed, rows.top < rows.bottom ? 1u : 0u));
  }
  std::swap(front_, back_.image);
  back_.state = Back::kToRestore;
}

void Renderer::PresentDrawn() {
  // Outside the drawn places the back buffer still holds the frame presented
  // last, unless nothing was drawn at all.
  if (drawn_.Empty()) return display_.PresentChanged(front_.pixels.data(), {});
  const Image& back = BackImage();
  places_.clear();
  drawn_.AppendRects(places_);
  changed_.clear();
  for (const PixelRect& place : places_) {
    const PixelRect rows = ChangedRowsWithin(back, front_, place);
    if (rows.top == rows.bottom) continue;
    CopyPlace(back, front_, rows);
    changed_.push_back({rows.left, rows.top, rows.right, rows.bottom});
  }
  display_.PresentChanged(back.pixels.data(), changed_);
}

void Renderer::PresentAgain() {
  if (presented_ == 0) return Present();
  display_.PresentChanged(front_.pixels.data(), {});
  ++presented_;
}

}  // namespace kb
