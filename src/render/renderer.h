#pragma once

#include <cstdint>
#include <vector>

#include "core/colours.h"
#include "gfx/image.h"
#include "gfx/raster.h"
#include "platform/display.h"
#include "render/drawn_area.h"

namespace kb {

// Owns the 1024 x 768 back buffer every screen draws into, and a copy of the
// last presented frame for screenshots.
class Renderer {
 public:
  explicit Renderer(platform::Display& display);

  void SetClearColour(uint32_t argb) { clearColour_ = argb; }
  // Clears the back buffer to the clear colour.
  void BeginFrame() {
    back_.state = Back::kToClear;
    drawn_.AddAll();
    drawnOver_.AddAll();
  }
  // Presents the whole back buffer.
  void EndFrame() { Present(); }
  // Presents without ending anything; the back buffer keeps its contents.
  void Present();
  // Presents the frame presented last once more, paced as any frame, for a
  // screen that knows it would draw exactly that picture again: nothing is
  // drawn or compared.
  void PresentAgain();

  // The back buffer, for a drawing that may change any of its pixels.
  PixelTarget BackBuffer() {
    BackImage();
    drawn_.AddAll();
    drawnOver_.AddAll();
    return Target();
  }
  // The back buffer, for a drawing that changes only pixels inside `area`.
  PixelTarget BackBufferWithin(PixelRect area) {
    BackImage();
    drawn_.Add(area);
    drawnOver_.Add(area);
    return Target();
  }
  // The back buffer, for a drawing inside `area` that the screen makes in
  // the base it restores from (RestoreBaseUnderLastFrame) as well: presented,
  // but never put back from the base.
  PixelTarget BackBufferWithinBase(PixelRect area) {
    BackImage();
    drawn_.Add(area);
    return Target();
  }
  // For a drawing that overwrites every pixel (a full-screen background):
  // the back buffer as it is, without the clearing nobody would see.
  PixelTarget BackBufferToCover() {
    back_.state = Back::kCurrent;
    drawn_.AddAll();
    return Target();
  }
  // For a screen that draws each frame as one picture, `base`, with a few
  // things on top: puts `base` back wherever the frame presented last drew
  // on it, which the caller vouches for. Only those places are copied, and
  // presented again where they change.
  void RestoreBaseUnderLastFrame(const Image& base);
  const Image& BackImage() const;
  const Image& FrontBuffer() const { return front_; }
  uint64_t PresentedFrames() const { return presented_; }

 private:
  // A frame that drew everywhere is compared with the frame before, row by
  // row from the top and from the bottom, and the buffers are swapped instead
  // of copying the frame for screenshots; beginning a frame only notes the
  // clearing: the back buffer is cleared, or given the presented frame again,
  // when something draws on it, unless that drawing covers it whole. A frame
  // that drew in a few places is compared and copied in those places alone,
  // and the back buffer keeps it.
  struct Back {
    enum State { kCurrent, kToClear, kToRestore };
    Image image;
    State state = kCurrent;
  };
  PixelTarget Target() {
    return {back_.image.pixels.data(), back_.image.width, back_.image.height};
  }
  void PresentWhole();
  void PresentDrawn();

  platform::Display& display_;
  uint32_t clearColour_ = kBlack;
  mutable Back back_;
  Image front_;
  uint64_t presented_ = 0;
  // Since the last present: every place drawn on, which is presented; and
  // the places drawn on otherwise than by covering the whole screen, putting
  // back a base or drawing into the base as well, which a base is put back
  // under next time.
  DrawnArea drawn_;
  DrawnArea drawnOver_;
  // drawnOver_ of the frame presented last.
  DrawnArea lastDrawnOver_;
  std::vector<PixelRect> places_;
  std::vector<platform::ScreenRect> changed_;
};

}  // namespace kb
