/*
 * Builds an .ico file in memory: a six-byte header, one sixteen-byte directory entry per image,
 * then the PNG bytes of every image back to back in the same order. The offsets are worked out
 * before any image is written, so the directory can point forward at data that follows it.
 */
#include "icon_file.h"

#include <cstddef>

namespace monostabil {

namespace {

constexpr size_t kHeaderBytes = 6;
constexpr size_t kEntryBytes = 16;
constexpr uint16_t kIconType = 1;
constexpr uint16_t kColourPlanes = 1;
constexpr uint16_t kBitsPerPixel = 32;

void PutU8(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(static_cast<uint8_t>(value));
}

// Writes the low byte first, which is the little-endian order ICO numbers use.
void PutU16(std::vector<uint8_t>& out, unsigned value) {
  PutU8(out, value & 0xFF);
  PutU8(out, (value >> 8) & 0xFF);
}

void PutU32(std::vector<uint8_t>& out, size_t value) {
  PutU16(out, static_cast<unsigned>(value & 0xFFFF));
  PutU16(out, static_cast<unsigned>((value >> 16) & 0xFFFF));
}

}  // namespace

std::vector<uint8_t> EncodeIconFile(const std::vector<IconImage>& images) {
  std::vector<uint8_t> out;
  PutU16(out, 0);
  PutU16(out, kIconType);
  PutU16(out, static_cast<unsigned>(images.size()));
  // The first image starts after the header and all the entries, so three images give 6 + 16 * 3 =
  // 54. Each entry then adds its PNG's length, which keeps the offsets in step with the second
  // loop's order.
  size_t offset = kHeaderBytes + kEntryBytes * images.size();
  for (const IconImage& image : images) {
    // A size of 256 is written as 0: the entry has one byte for it.
    const unsigned size = image.size >= 256 ? 0 : static_cast<unsigned>(image.size);
    PutU8(out, size);
    PutU8(out, size);
    PutU8(out, 0);  // no palette
    PutU8(out, 0);
    PutU16(out, kColourPlanes);
    PutU16(out, kBitsPerPixel);
    PutU32(out, image.png.size());
    PutU32(out, offset);
    offset += image.png.size();
  }
  for (const IconImage& image : images) {
    out.insert(out.end(), image.png.begin(), image.png.end());
  }
  return out;
}

}  // namespace monostabil
