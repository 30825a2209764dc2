#include "xwd_file.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace monostabil {

namespace {

// The header fields, in the order xwd writes them as big-endian 32-bit words.
enum Field : int {
  kHeaderSize = 0,
  kFileVersion = 1,
  kPixmapFormat = 2,
  kPixmapDepth = 3,
  kPixmapWidth = 4,
  kPixmapHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kVisualClass = 13,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColorCount = 19,
  kFieldCount = 25,
};

constexpr uint32_t kVersion = 7;
constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kMsbFirst = 1;
constexpr uint32_t kTrueColor = 4;
constexpr uint32_t kDirectColor = 5;
constexpr size_t kColorEntrySize = 12;

uint32_t BigEndianWord(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// One channel of a pixel value, scaled to 0..255 from however many bits its mask has.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) {
    return 0;
  }
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const uint32_t value = (pixel & mask) >> shift;
  const uint32_t top = (uint32_t{1} << bits) - 1;
  return static_cast<uint8_t>((value * 255 + top / 2) / top);
}

}  // namespace

std::optional<Bitmap> ReadXwd(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  if (bytes.size() < kFieldCount * 4) {
    *error = path + " is too short for an xwd header";
    return std::nullopt;
  }
  std::array<uint32_t, kFieldCount> h{};
  for (int i = 0; i < kFieldCount; ++i) {
    h[i] = BigEndianWord(&bytes[static_cast<size_t>(i) * 4]);
  }
  if (h[kFileVersion] != kVersion || h[kPixmapFormat] != kZPixmap) {
    *error = path + " is not a version 7 ZPixmap xwd dump";
    return std::nullopt;
  }
  if (h[kVisualClass] != kTrueColor && h[kVisualClass] != kDirectColor) {
    *error = path + " was dumped from a visual without colour masks";
    return std::nullopt;
  }
  const uint32_t bits_per_pixel = h[kBitsPerPixel];
  if (bits_per_pixel != 24 && bits_per_pixel != 32) {
    *error = path + " has " + std::to_string(bits_per_pixel) + " bits a pixel; 24 or 32 expected";
    return std::nullopt;
  }
  const uint64_t width = h[kPixmapWidth];
  const uint64_t height = h[kPixmapHeight];
  const uint64_t stride = h[kBytesPerLine];
  const uint64_t data_at = uint64_t{h[kHeaderSize]} + uint64_t{h[kColorCount]} * kColorEntrySize;
  const uint64_t pixel_bytes = bits_per_pixel / 8;
  if (width == 0 || height == 0 || width > 1 << 15 || height > 1 << 15 ||
      stride < width * pixel_bytes || data_at + stride * height > bytes.size()) {
    *error = path + " is cut short or has an impossible size";
    return std::nullopt;
  }

  const bool msb_first = h[kByteOrder] == kMsbFirst;
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  for (uint64_t y = 0; y < height; ++y) {
    const uint8_t* row = &bytes[data_at + y * stride];
    for (uint64_t x = 0; x < width; ++x) {
      const uint8_t* p = row + x * pixel_bytes;
      uint32_t pixel = 0;
      for (uint64_t i = 0; i < pixel_bytes; ++i) {
        const uint64_t shift = msb_first ? (pixel_bytes - 1 - i) * 8 : i * 8;
        pixel |= uint32_t{p[i]} << shift;
      }
      bitmap.Set(static_cast<int>(x), static_cast<int>(y),
                 Rgb{Channel(pixel, h[kRedMask]), Channel(pixel, h[kGreenMask]),
                     Channel(pixel, h[kBlueMask])});
    }
  }
  return bitmap;
}

}  // namespace monostabil
