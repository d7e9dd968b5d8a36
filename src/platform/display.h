#pragma once

#include <cstdint>
#include <span>

namespace kb::platform {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

// A part of the screen: the columns [left, right) of the rows [top, bottom).
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Shows a finished 1024 x 768 ARGB frame. Presentation waits for the vertical
// retrace, or is paced to 60 frames a second where the display gives none.
class Display {
 public:
  virtual ~Display() = default;
  virtual void Present(const uint32_t* pixels) = 0;
  // Shows a frame that differs from the one presented before it only inside
  // `changed` (not at all when it is empty); paced alike. A display that
  // still holds the earlier picture need be sent only those places.
  virtual void PresentChanged(const uint32_t* pixels, std::span<const ScreenRect> changed) {
    (void)changed;
    Present(pixels);
  }
};

}  // namespace kb::platform
