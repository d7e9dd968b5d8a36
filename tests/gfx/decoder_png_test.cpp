/*
 * Feeds PNG files built in memory by BuildPng to DecodePng and compares the decoded pixels, packed
 * as 0xAARRGGBB, with what each colour type, bit depth, transparency chunk and interlacing should
 * give. The later tests patch bytes of a good file in place and refix the IHDR CRC with
 * FixPngChunkCrc. That way each refusal comes from the checked field and not from a CRC mismatch.
 * The expected error words are the decoder's German messages or libpng's own.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <string>

#include "gfx/png_decoder.h"
#include "test_images.h"

namespace kb {
namespace {

using test::BuildPng;
using test::PngFile;

// An empty result stands for a refused file, so a failed decode compares unequal to any expected
// picture.
std::vector<uint32_t> Pixels(const std::optional<Image>& image) {
  if (!image) return {};
  return {image->pixels.begin(), image->pixels.end()};
}

// Also asserts that the decode fails, so each caller checks the refusal as well as the message it
// returns.
std::string ErrorOf(const std::vector<uint8_t>& bytes) {
  std::string error;
  EXPECT_FALSE(DecodePng(bytes, &error).has_value());
  return error;
}

TEST(PngDecoder, TrueColourKeepsAlphaExactly) {
  PngFile rgba;
  rgba.width = 2;
  rgba.height = 2;
  // Four RGBA bytes per pixel; the last pixel 1, 2, 3, 4 becomes 0x04010203, its alpha moved to
  // the top byte.
  rgba.samples = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4};
  EXPECT_EQ(Pixels(DecodePng(BuildPng(rgba))),
            (std::vector<uint32_t>{0xFFFF0000u, 0x8000FF00u, 0x000000FFu, 0x04010203u}));

  PngFile rgb = rgba;
  rgb.colourType = PNG_COLOR_TYPE_RGB;
  rgb.samples = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3};
  EXPECT_EQ(Pixels(DecodePng(BuildPng(rgb))),
            (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF010203u}));

  // Only the pixel exactly matching the tRNS colour gets alpha 0; the other three stay opaque.
  rgb.transparentColour = std::array<uint16_t, 3>{0, 255, 0};  // green becomes clear
  EXPECT_EQ(Pixels(DecodePng(BuildPng(rgb))),
            (std::vector<uint32_t>{0xFFFF0000u, 0x0000FF00u, 0xFF0000FFu, 0xFF010203u}));
}

TEST(PngDecoder, SixteenBitSamplesRoundToEightBits) {
  PngFile f;
  f.width = 2;
  f.height = 1;
  f.bitDepth = 16;
  // 0x1212 is exactly 0x12 in eight bits; 0x10F0 is nearer 0x11 than 0x10.
  f.samples = {0x12, 0x12, 0x10, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF,
               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x80};
  // Two big-endian bytes per sample, four samples per pixel: 0x1212, 0x10F0, 0xFFFF, 0xFFFF give
  // 0xFF1211FF, since 0x10F0 is 4336 and 4336 / 257 is about 16.9, which rounds to 0x11; alpha
  // 0x8080 gives 0x80.
  EXPECT_EQ(Pixels(DecodePng(BuildPng(f))), (std::vector<uint32_t>{0xFF1211FFu, 0x80000000u}));

  f.colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
  // Grey and alpha pairs: 0x4040 gives grey 0x40 at full alpha, and white at alpha 0 keeps its
  // colour in 0x00FFFFFF.
  f.samples = {0x40, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00};
  EXPECT_EQ(Pixels(DecodePng(BuildPng(f))), (std::vector<uint32_t>{0xFF404040u, 0x00FFFFFFu}));
}

TEST(PngDecoder, GreyOfEveryDepthSpansTheFullRange) {
  struct Case {
    int depth;
    std::vector<uint8_t> row;  // the samples 0, 1 and the maximum, packed
    uint32_t one;
  };
  // Sample 1 scales to 255 over the depth's maximum: 2 bits pack 0, 1, 3 as 0b00011100 and give
  // 255 / 3 = 0x55, and 4 bits give 255 / 15 = 0x11.
  const Case cases[] = {
      {1, {0b01100000}, 0xFFFFFFFFu},
      {2, {0b00011100}, 0xFF555555u},
      {4, {0x01, 0xF0}, 0xFF111111u},
      {8, {0, 1, 255}, 0xFF010101u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    PngFile f;
    // At one bit the sample 1 is already the maximum, so the row holds only two pixels and the
    // expected third is dropped below.
    f.width = c.depth == 1 ? 2 : 3;
    f.height = 1;
    f.colourType = PNG_COLOR_TYPE_GRAY;
    f.bitDepth = c.depth;
    f.samples = c.row;
    std::vector<uint32_t> expected = {0xFF000000u, c.one, 0xFFFFFFFFu};
    if (c.depth == 1) expected.erase(expected.begin() + 2);
    EXPECT_EQ(Pixels(DecodePng(BuildPng(f))), expected);
  }
  PngFile keyed;  // grey with a transparent level
  keyed.width = 2;
  keyed.height = 1;
  keyed.colourType = PNG_COLOR_TYPE_GRAY;
  keyed.samples = {7, 8};
  // The key is matched against the grey level, so only the pixel of level 8 gets alpha 0.
  keyed.transparentColour = std::array<uint16_t, 3>{8, 0, 0};
  EXPECT_EQ(Pixels(DecodePng(BuildPng(keyed))), (std::vector<uint32_t>{0xFF070707u, 0x00080808u}));
}

TEST(PngDecoder, PalettesOfEveryDepthCarryTheirTransparency) {
  for (int depth : {1, 2, 4, 8}) {
    SCOPED_TRACE(depth);
    PngFile f;
    f.width = 2;
    f.height = 2;
    f.colourType = PNG_COLOR_TYPE_PALETTE;
    f.bitDepth = depth;
    f.palette = {0xFF0000, 0x00FF00};
    f.paletteAlpha = {0x40};  // only the first entry is given; the rest stay opaque
    // At depth 2, first is 0x40, packing 0b01 then 0b00, so index 1 then 0; the second row's 1 <<
    // (8 - 4) = 0x10 puts index 1 in its second pixel.
    const uint8_t first = static_cast<uint8_t>(1u << (8 - depth));  // index 1, then 0
    f.samples = depth == 8 ? std::vector<uint8_t>{1, 0, 0, 1} : std::vector<uint8_t>{first, 0};
    // Row two: index 0 then 1.
    if (depth != 8) f.samples[1] = static_cast<uint8_t>(1u << (8 - 2 * depth));
    EXPECT_EQ(Pixels(DecodePng(BuildPng(f))),
              (std::vector<uint32_t>{0xFF00FF00u, 0x40FF0000u, 0x40FF0000u, 0xFF00FF00u}));
  }
}

TEST(PngDecoder, InterlacedAndPlainFilesDecodeAlike) {
  // Sizes from 1 by 3 to 13 by 15 fall below and above the 8 by 8 Adam7 grid, so some passes are
  // empty for the small images.
  for (int size : {1, 3, 8, 13}) {
    SCOPED_TRACE(size);
    const Image pattern = test::TestPattern(size, size + 2);
    PngFile f;
    f.width = pattern.width;
    f.height = pattern.height;
    f.colourType = PNG_COLOR_TYPE_RGB;
    // Only the low 24 bits of each pattern pixel go into the RGB samples.
    for (uint32_t p : pattern.pixels) {
      f.samples.insert(f.samples.end(), {static_cast<uint8_t>(p >> 16),
                                         static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
    }
    EXPECT_EQ(Pixels(DecodePng(BuildPng(f))), Pixels(pattern));
    f.interlaced = true;
    EXPECT_EQ(Pixels(DecodePng(BuildPng(f))), Pixels(pattern));
  }
}

// The IHDR chunk type sits right after the signature and the length.
constexpr std::size_t kIhdrType = 12;
// The 8 signature bytes, the 4-byte length and the 4-byte type put IHDR's data at 16: width there,
// height at 20 and bit depth at 24.
constexpr std::size_t kIhdrData = 16;

// 4 by 4, every sample index 1 of three palette colours: a valid file that the refusal tests
// damage.
PngFile SmallPalette() {
  PngFile f;
  f.width = 4;
  f.height = 4;
  f.colourType = PNG_COLOR_TYPE_PALETTE;
  f.palette = {0x000000, 0xFFFFFF, 0x808080};
  f.samples.assign(16, 1);
  return f;
}

// PNG stores integers most significant byte first; 16385 is written as 00 00 40 01.
void PutBigEndian(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

TEST(PngDecoder, HostileHeadersAreRefusedBeforeAnyPixelIsRead) {
  const std::vector<uint8_t> good = BuildPng(SmallPalette());
  ASSERT_TRUE(DecodePng(good));
  struct Case {
    uint32_t width;
    uint32_t height;
    const char* reason;
  };
  // 2048 by 1536 is 3,145,728 pixels and passes the size check, so the missing image data is what
  // fails; one more row is refused as too many pixels.
  const Case cases[] = {
      {16385, 4, "zu breit"},         {4, 16385, "zu breit"},
      {4, 0x7FFFFFFF, "fehlerhaft"},  // beyond libpng's own limit {10000, 10000, "zu viele Pixel"},
      {2048, 1537, "zu viele Pixel"},  // a few screens' worth is the most any picture may hold
      {2048, 1536, "image data"},      // allowed, but the data is not there
      {0, 4, "fehlerhaft"},            // libpng's own check
      {0x80000000u, 4, "fehlerhaft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    std::vector<uint8_t> bytes = good;
    PutBigEndian(bytes, kIhdrData, c.width);
    PutBigEndian(bytes, kIhdrData + 4, c.height);
    // Refixing the CRC keeps the CRC check from catching the patched size first.
    test::FixPngChunkCrc(bytes, kIhdrType);
    const std::string error = ErrorOf(bytes);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(PngDecoder, DamagedFilesAreRefused) {
  const std::vector<uint8_t> good = BuildPng(SmallPalette());
  std::vector<uint8_t> badCrc = good;
  // One flipped width bit with the old CRC left in place must fail on the CRC.
  badCrc[kIhdrData] ^= 0x01;
  EXPECT_NE(ErrorOf(badCrc).find("CRC"), std::string::npos);

  for (int depth : {2, 8}) {
    PngFile outOfPalette = SmallPalette();
    outOfPalette.bitDepth = depth;
    outOfPalette.samples[1] = 0xFF;  // index 3 or 255; the palette has three colours
    EXPECT_NE(ErrorOf(BuildPng(outOfPalette)).find("Palette"), std::string::npos) << depth;
    // The same bad index must also be caught in an interlaced file.
    outOfPalette.interlaced = true;
    EXPECT_NE(ErrorOf(BuildPng(outOfPalette)).find("Palette"), std::string::npos) << depth;
  }

  std::vector<uint8_t> badDepth = good;
  // 3 is not a PNG bit depth; with the CRC refixed, the header field itself is what fails.
  badDepth[kIhdrData + 8] = 3;
  test::FixPngChunkCrc(badDepth, kIhdrType);
  EXPECT_NE(ErrorOf(badDepth).find("fehlerhaft"), std::string::npos);

  // Dropping 20 bytes removes the 12-byte IEND chunk and the last 8 bytes of the chunk before it.
  std::vector<uint8_t> cut(good.begin(), good.end() - 20);
  EXPECT_NE(ErrorOf(cut).find("abgeschnitten"), std::string::npos);

  // The first four of PNG's eight signature bytes alone are refused as a bad signature.
  EXPECT_NE(ErrorOf({0x89, 'P', 'N', 'G'}).find("Signatur"), std::string::npos);
}

}  // namespace
}  // namespace kb
