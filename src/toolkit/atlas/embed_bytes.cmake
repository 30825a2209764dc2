# Turns a file into a C++ source defining monostabil::EmbeddedGlyphAtlas() over its bytes.
#   cmake -DIN=<file> -DOUT=<source.cpp> -P embed_bytes.cmake
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Twenty bytes a line keeps the generated source readable in an editor.
string(REPEAT "0x[0-9a-f][0-9a-f]," 20 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}" "// Generated from ${IN}; do not edit.
#include \"toolkit/atlas/embedded_atlas.h\"

namespace monostabil {
namespace {
constexpr uint8_t kAtlas[] = {
${bytes}
};
}  // namespace

std::span<const uint8_t> EmbeddedGlyphAtlas() {
  return kAtlas;
}

}  // namespace monostabil
")
