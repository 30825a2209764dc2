// Writes the glyph atlas of the browser build: every glyph the window can draw, rendered here
// through fontconfig and FreeType exactly as the desktop window renders it.
//
//   font_atlas OUT.atlas
#include <cstdio>
#include <string>

#include "toolkit/atlas/glyph_atlas.h"
#include "toolkit/freetype/freetype_font_provider.h"
#include "window_glyphs.h"

using namespace monostabil;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_atlas OUT.atlas\n");
    return 2;
  }
  std::string error;
  auto fonts = CreateFreeTypeFontProvider(&error);
  if (!fonts) {
    std::fprintf(stderr, "font_atlas: %s\n", error.c_str());
    return 1;
  }
  const GlyphAtlas atlas = RecordWindowGlyphs(*fonts);
  const std::vector<uint8_t> bytes = EncodeAtlas(atlas);

  FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "font_atlas: cannot open %s for writing\n", argv[1]);
    return 1;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "font_atlas: cannot write %s\n", argv[1]);
    return 1;
  }
  size_t glyphs = 0;
  for (const AtlasFace& face : atlas.faces) {
    glyphs += face.glyphs.size();
  }
  std::printf("font_atlas: %zu faces, %zu glyphs, %zu bytes in %s\n", atlas.faces.size(), glyphs,
              bytes.size(), argv[1]);
  return 0;
}
