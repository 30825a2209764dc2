/*
 * Reads an xwd screenshot wholly into memory and turns it into a Bitmap of 8-bit RGB pixels. The
 * header is taken as 25 big-endian words indexed by Field, and only a version 7 ZPixmap dump of a
 * true- or direct-colour visual at 24 or 32 bits a pixel is accepted. Pixel rows start after the
 * header and its 12-byte colour entries. Each pixel's bytes are assembled in the dump's own byte
 * order, then each ChannelMask pulls out its bits and rescales them to 0..255.
 */
#include "xwd_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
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

// One colour channel of a pixel value: where its mask lies and how many levels it has, so
// that every channel comes out on the scale 0..255 whatever its width.
class ChannelMask {
 public:
  // shift_ is the position of the mask's lowest set bit and top_ the channel's largest value; a
  // zero mask gets top_ 1, so Of never divides by zero and always gives 0.
  explicit ChannelMask(uint32_t mask)
      : mask_(mask),
        shift_(mask == 0 ? 0 : std::countr_zero(mask)),
        top_(mask == 0 ? 1 : (mask >> shift_)) {}

  uint8_t Of(uint32_t pixel) const {
    const uint32_t value = (pixel & mask_) >> shift_;
    // Rounds to the nearest level on 0..255: a 5-bit mask 0x1F has top_ 31, so value 16 gives
    // (4080 + 15) / 31 = 132; an 8-bit mask returns the value unchanged.
    return static_cast<uint8_t>((value * 255 + top_ / 2) / top_);
  }

 private:
  uint32_t mask_;
  int shift_;
  uint32_t top_;
};

}  // namespace

std::optional<Bitmap> ReadXwd(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure, so the size is held at 0 and the length check below rejects the
  // file.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0, std::ios::beg);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) {
    *error = "cannot read " + path;
    return std::nullopt;
  }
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
  // Example: a header of 100 bytes with 256 colour entries puts the pixels at 100 + 256 * 12 =
  // 3172.
  const uint64_t data_at = uint64_t{h[kHeaderSize]} + uint64_t{h[kColorCount]} * kColorEntrySize;
  const uint64_t pixel_bytes = bits_per_pixel / 8;
  // The 32768 limit keeps the sizes within int for Bitmap and the products within 64 bits, so
  // every row read below lies inside the file.
  if (width == 0 || height == 0 || width > 1 << 15 || height > 1 << 15 ||
      stride < width * pixel_bytes || data_at + stride * height > bytes.size()) {
    *error = path + " is cut short or has an impossible size";
    return std::nullopt;
  }

  // Any byte-order value other than MSB first is read as least significant byte first.
  const bool msb_first = h[kByteOrder] == kMsbFirst;
  const ChannelMask red(h[kRedMask]);
  const ChannelMask green(h[kGreenMask]);
  const ChannelMask blue(h[kBlueMask]);
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  for (uint64_t y = 0; y < height; ++y) {
    const uint8_t* row = &bytes[data_at + y * stride];
    uint8_t* out = bitmap.Row(static_cast<int>(y));
    for (uint64_t x = 0; x < width; ++x) {
      const uint8_t* p = row + x * pixel_bytes;
      uint32_t pixel = 0;
      for (uint64_t i = 0; i < pixel_bytes; ++i) {
        // For 24 bits MSB first, bytes 0, 1 and 2 land at shifts 16, 8 and 0.
        const uint64_t shift = msb_first ? (pixel_bytes - 1 - i) * 8 : i * 8;
        pixel |= uint32_t{p[i]} << shift;
      }
      *out++ = red.Of(pixel);
      *out++ = green.Of(pixel);
      *out++ = blue.Of(pixel);
    }
  }
  return bitmap;
}

}  // namespace monostabil
