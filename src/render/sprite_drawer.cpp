/*
 * Loads pictures through the file system into textures, colour-keyed and fitted to the size asked
 * for, and into surfaces, each addressed by its index in a vector. The draw methods put them into
 * the renderer's back buffer while telling it the area they touch. Surfaces keep either decoded
 * pixels, for the staging surface, or the file's bytes, which are decoded again at each draw.
 * Backgrounds pass through the staging surface, which caches the last one copied into it.
 */
#include "render/sprite_drawer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/cp1252.h"
#include "core/report.h"
#include "gfx/image_decoder.h"
#include "gfx/raster.h"

namespace kb {
namespace {

// Most pictures already have the size the game asks for; they are kept as
// decoded instead of copied, which at start-up spares a copy of every picture.
Image FitTo(Image picture, int width, int height) {
  if (picture.width == width && picture.height == height) return picture;
  return ResampleNearest(picture, width, height);
}

}  // namespace

SpriteDrawer::SpriteDrawer(Renderer& renderer, platform::FileSystem& files)
    : renderer_(renderer), files_(files) {}

// MENDED: a missing, oversized or damaged picture is reported once on standard
// error; its texture draws nothing and its surface stays black.
bool SpriteDrawer::ReadPicture(std::string_view file, Image& out) {
  const std::string shown(file);
  const platform::ReadResult read =
      files_.ReadFile(file, fileBuffer_, platform::kMaxMediaFileBytes);
  if (read == platform::ReadResult::kTooLarge) {
    ReportProblem("Bild ist zu groß: "_cp + shown);
    return false;
  }
  if (read != platform::ReadResult::kRead) {
    ReportProblem("Bild fehlt oder ist nicht lesbar: " + shown);
    return false;
  }
  std::string error;
  std::optional<Image> image = DecodeImage(fileBuffer_, &error);
  if (!image) {
    ReportProblem("Bild ist beschädigt: "_cp + shown + " (" + error + ")");
    return false;
  }
  out = std::move(*image);
  return true;
}

TextureHandle SpriteDrawer::LoadTexture(std::string_view file, int width, int height) {
  Image picture;
  // A size of zero or less, or a failed read, pushes nothing, so the vector grows only with usable
  // textures.
  if (width <= 0 || height <= 0 || !ReadPicture(file, picture)) return kNoHandle;
  Image texture = FitTo(std::move(picture), width, height);
  ApplyColourKey(texture);
  textures_.push_back(std::move(texture));
  return static_cast<TextureHandle>(textures_.size() - 1);
}

SurfaceHandle SpriteDrawer::LoadSurface(std::string_view file, bool inDefaultPool, int width,
                                        int height) {
  StoredSurface surface;
  surface.width = std::max(width, 1);
  surface.height = std::max(height, 1);
  // Only the first default-pool surface becomes the staging surface and keeps decoded pixels.
  // Later surfaces keep only the file's bytes, and a failed read leaves those empty, which
  // SurfacePicture turns into a blank picture of the surface's size.
  const bool staging = inDefaultPool && staging_ == kNoHandle;
  Image picture;
  const bool read = ReadPicture(file, picture);
  if (staging) {
    surface.pixels = read ? FitTo(std::move(picture), surface.width, surface.height)
                          : Image(surface.width, surface.height);
  } else if (read) {
    surface.file = fileBuffer_;
  }
  surfaces_.push_back(std::move(surface));
  const auto handle = static_cast<SurfaceHandle>(surfaces_.size() - 1);
  // Set after the push so that staging_ names an existing entry.
  if (staging) staging_ = handle;
  return handle;
}

const Image* SpriteDrawer::Texture(TextureHandle handle) const {
  // Any handle outside the vector yields nullptr, which each draw method takes as nothing to draw.
  if (handle < 0 || static_cast<size_t>(handle) >= textures_.size()) return nullptr;
  return &textures_[static_cast<size_t>(handle)];
}

const SpriteDrawer::StoredSurface* SpriteDrawer::FindSurface(SurfaceHandle handle) const {
  if (handle < 0 || static_cast<size_t>(handle) >= surfaces_.size()) return nullptr;
  return &surfaces_[static_cast<size_t>(handle)];
}

Image SpriteDrawer::SurfacePicture(SurfaceHandle handle) const {
  const StoredSurface* surface = FindSurface(handle);
  if (surface == nullptr) return {};
  if (!surface->pixels.Empty()) return surface->pixels;
  // The file decoded as at loading, where it was found sound.
  std::optional<Image> picture = surface->file.empty() ? std::nullopt : DecodeImage(surface->file);
  return picture ? FitTo(std::move(*picture), surface->width, surface->height)
                 : Image(surface->width, surface->height);
}

void SpriteDrawer::Draw(TextureHandle texture, const SpritePlacement& placement, uint32_t argb) {
  const Image* image = Texture(texture);
  if (image == nullptr) return;
  DrawPart(texture, placement, SourceRect{0, 0, image->width, image->height}, argb);
}

void SpriteDrawer::DrawPart(TextureHandle texture, const SpritePlacement& placement,
                            SourceRect source, uint32_t argb) {
  const Image* image = Texture(texture);
  if (image == nullptr) return;
  const PixelRect bounds = SpriteBounds(*image, source, placement, argb);
  // An empty box returns before BackBufferWithin, so the renderer marks nothing as drawn.
  if (bounds.left >= bounds.right || bounds.top >= bounds.bottom) return;
  DrawSprite(renderer_.BackBufferWithin(bounds), *image, source, placement, argb);
}

void SpriteDrawer::DrawPartWithin(PixelTarget target, PixelRect clip, TextureHandle texture,
                                  const SpritePlacement& placement,
                                  std::optional<SourceRect> source, uint32_t argb) const {
  const Image* image = Texture(texture);
  if (image == nullptr) return;
  // Draws into the caller's target under its clip and leaves the renderer's drawn area untouched,
  // which is why this method can be const.
  DrawSpriteWithin(target, clip, *image,
                   source.value_or(SourceRect{0, 0, image->width, image->height}), placement, argb);
}

PixelRect SpriteDrawer::Bounds(TextureHandle texture, const SpritePlacement& placement,
                               uint32_t argb) const {
  const Image* image = Texture(texture);
  if (image == nullptr) return {};
  return SpriteBounds(*image, SourceRect{0, 0, image->width, image->height}, placement, argb);
}

void SpriteDrawer::DrawSurface(SurfaceHandle surface, int centreX, int centreY, int width,
                               int height) {
  const Image image = SurfacePicture(surface);
  if (image.Empty()) return;
  // Halved sizes round down: width 5 at centre 10 covers x 8 to 12, four pixels.
  const PixelRect place{centreX - width / 2, centreY - height / 2, centreX + width / 2,
                        centreY + height / 2};
  StretchCopy(renderer_.BackBufferWithin(place), image, place.left, place.top, place.right,
              place.bottom);
}

void SpriteDrawer::DrawBackground(SurfaceHandle surface) {
  if (FindSurface(surface) == nullptr || staging_ == kNoHandle) return;
  // KEPT: every background is copied through the staging surface first, so the
  // picture loaded for the staging surface itself is never shown.
  Image& staging = surfaces_[static_cast<size_t>(staging_)].pixels;
  // stagingHolds_ skips the copy while the same background is drawn frame after frame; drawing the
  // staging surface itself shows its own pixels.
  if (surface != staging_ && stagingHolds_ != surface) {
    stagingHolds_ = surface;
    Image source = SurfacePicture(surface);
    if (source.width == staging.width && source.height == staging.height) {
      staging = std::move(source);
    } else {
      // When the sizes differ, only the overlapping top-left part is copied, row by row, and the
      // rest of staging keeps its earlier pixels: an 800 by 600 source fills 600 rows of 800.
      const int w = std::min(source.width, staging.width);
      const int h = std::min(source.height, staging.height);
      for (int y = 0; y < h; ++y) {
        std::copy_n(source.pixels.begin() + static_cast<std::ptrdiff_t>(y) * source.width, w,
                    staging.pixels.begin() + static_cast<std::ptrdiff_t>(y) * staging.width);
      }
    }
  }
  // A staging surface with pixels covers the screen through StretchCopy, so the clearing is
  // skipped. An empty one takes the plain back buffer, which is cleared first if a clear is due.
  const PixelTarget target =
      staging.Empty() ? renderer_.BackBuffer() : renderer_.BackBufferToCover();
  StretchCopy(target, staging, 0, 0, platform::kScreenWidth, platform::kScreenHeight);
}

}  // namespace kb
