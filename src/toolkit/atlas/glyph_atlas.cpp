/*
 * Writes and reads the glyph atlas stream laid out below, with every number little-endian.
 * EncodeAtlas pushes the fields through Writer and DecodeAtlas pulls them back through Reader in
 * the same order, so the two must change together. Reader never stops: a short read sets a flag
 * and yields zeros, and DecodeAtlas checks that flag once its loops end.
 */
#include "toolkit/atlas/glyph_atlas.h"

#include <algorithm>
#include <array>

namespace monostabil {

namespace {

// "MSGA" and the layout version; a reader refuses any other version rather than guess.
constexpr std::array<uint8_t, 4> kMagic{'M', 'S', 'G', 'A'};
constexpr uint16_t kVersion = 1;

// The stream is:
//   magic, u16 version, u16 face count, then per face:
//     u8 family length, family bytes (UTF-8), u16 pixel height, u8 weight, u8 slant,
//     i16 ascent, i16 descent, u32 glyph count, then per glyph:
//       u32 character, i16 left, i16 top, u16 width, u16 height, i16 advance,
//       width x height coverage bytes, row by row.
class Writer {
 public:
  void Bytes(std::span<const uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }
  void U8(unsigned v) { out_.push_back(static_cast<uint8_t>(v)); }
  void U16(unsigned v) {
    // The low byte goes first, so 0x1234 is written as 34 12.
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  // The value is cut to 16 bits as two's complement, so -3 is written as FD FF.
  void I16(int v) { U16(static_cast<unsigned>(static_cast<uint16_t>(static_cast<int16_t>(v)))); }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // pos_ never passes the size, because only a read that Has allows moves it, so this subtraction
  // cannot wrap.
  bool Has(size_t n) const { return bytes_.size() - pos_ >= n; }
  std::span<const uint8_t> Bytes(size_t n) {
    // After a short read, later reads return empty spans or zeros, so the caller needs to check
    // Failed only once.
    if (!Has(n)) {
      failed_ = true;
      return {};
    }
    const auto span = bytes_.subspan(pos_, n);
    pos_ += n;
    return span;
  }
  unsigned U8() {
    const auto b = Bytes(1);
    return b.empty() ? 0 : b[0];
  }
  unsigned U16() {
    // The low byte is read in its own statement because the order of two calls within one
    // expression is not fixed.
    const unsigned lo = U8();
    return lo | (U8() << 8);
  }
  // FD FF reads back as 0xFFFD, which the int16_t cast turns into -3.
  int I16() { return static_cast<int16_t>(static_cast<uint16_t>(U16())); }
  uint32_t U32() {
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
  }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool failed_ = false;
};

void SetError(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
}

}  // namespace

std::vector<uint8_t> EncodeAtlas(const GlyphAtlas& atlas) {
  Writer w;
  w.Bytes(kMagic);
  w.U16(kVersion);
  w.U16(static_cast<unsigned>(atlas.faces.size()));
  for (const AtlasFace& face : atlas.faces) {
    // The length is a single byte, so a family longer than 255 bytes keeps only its first 255.
    const size_t family_length = std::min<size_t>(face.font_spec.family.size(), 255);
    w.U8(static_cast<unsigned>(family_length));
    w.Bytes(
        std::span(reinterpret_cast<const uint8_t*>(face.font_spec.family.data()), family_length));
    w.U16(static_cast<unsigned>(face.font_spec.pixel_height));
    w.U8(face.font_spec.weight == FontWeight::kBold ? 1 : 0);
    w.U8(face.font_spec.slant == FontSlant::kItalic ? 1 : 0);
    w.I16(face.ascent);
    w.I16(face.descent);
    w.U32(static_cast<uint32_t>(face.glyphs.size()));
    for (const auto& [ch, glyph] : face.glyphs) {
      w.U32(static_cast<uint32_t>(ch));
      w.I16(glyph.left);
      w.I16(glyph.top);
      w.U16(static_cast<unsigned>(glyph.width));
      w.U16(static_cast<unsigned>(glyph.height));
      w.I16(glyph.advance);
      // The reader takes width x height bytes here, so coverage must hold exactly that many for
      // the stream to line up.
      w.Bytes(glyph.coverage);
    }
  }
  return w.Take();
}

std::optional<GlyphAtlas> DecodeAtlas(std::span<const uint8_t> bytes, std::string* error) {
  Reader r(bytes);
  const auto magic = r.Bytes(kMagic.size());
  // Failed is checked first, because a stream shorter than the signature yields an empty span.
  if (r.Failed() || !std::equal(magic.begin(), magic.end(), kMagic.begin())) {
    SetError(error, "not a glyph atlas (wrong signature)");
    return std::nullopt;
  }
  // Any other version is refused: version 2 gives "glyph atlas of version 2, expected 1".
  if (const unsigned version = r.U16(); version != kVersion) {
    SetError(error, "glyph atlas of version " + std::to_string(version) + ", expected " +
                        std::to_string(kVersion));
    return std::nullopt;
  }
  GlyphAtlas atlas;
  const unsigned face_count = r.U16();
  // Both loops also stop on a failed read, so a huge count from a damaged stream ends at its first
  // short read.
  for (unsigned f = 0; f < face_count && !r.Failed(); ++f) {
    AtlasFace face;
    const auto family = r.Bytes(r.U8());
    face.font_spec.family.assign(family.begin(), family.end());
    face.font_spec.pixel_height = static_cast<int>(r.U16());
    face.font_spec.weight = r.U8() != 0 ? FontWeight::kBold : FontWeight::kNormal;
    face.font_spec.slant = r.U8() != 0 ? FontSlant::kItalic : FontSlant::kUpright;
    face.ascent = r.I16();
    face.descent = r.I16();
    const uint32_t glyph_count = r.U32();
    for (uint32_t g = 0; g < glyph_count && !r.Failed(); ++g) {
      const auto ch = static_cast<char32_t>(r.U32());
      Glyph glyph;
      glyph.left = r.I16();
      glyph.top = r.I16();
      glyph.width = static_cast<int>(r.U16());
      glyph.height = static_cast<int>(r.U16());
      glyph.advance = r.I16();
      const auto coverage =
          r.Bytes(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
      glyph.coverage.assign(coverage.begin(), coverage.end());
      face.glyphs.emplace(ch, std::move(glyph));
    }
    // A face that was cut short is still pushed, but the whole atlas is dropped below.
    atlas.faces.push_back(std::move(face));
  }
  if (r.Failed()) {
    SetError(error, "glyph atlas ends early");
    return std::nullopt;
  }
  // Trailing bytes are refused, so the counts must account for the whole stream.
  if (!r.AtEnd()) {
    SetError(error, "glyph atlas has bytes after its last face");
    return std::nullopt;
  }
  return atlas;
}

}  // namespace monostabil
