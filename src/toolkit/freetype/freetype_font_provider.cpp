#include "toolkit/freetype/freetype_font_provider.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "toolkit/freetype/freetype_font.h"

namespace monostabil {

namespace {

// The typefaces of the classic desktop whose fontconfig substitute is not the one the
// labels want, with the families to try in order. Every other name goes to fontconfig as it
// is; its metric aliases turn "Times New Roman" into Liberation Serif.
std::vector<std::string> FamiliesFor(const std::string& family) {
  if (family == "MS Sans Serif") {
    // A wide bitmap face: DejaVu Sans keeps the width of its digits at 11 px (8 px for a
    // bold "3"), where Liberation Sans, cut to Arial's narrower widths, gives only 6.
    return {"DejaVu Sans", "Liberation Sans", "sans-serif"};
  }
  if (family == "Symbol") {
    // The Greek letters of these labels are given directly as Unicode characters, which the
    // serif face has; the symbol face's own letter encoding is never used.
    return {"Liberation Serif", "Times New Roman", "serif"};
  }
  return {family};
}

struct FcConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FcPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FcFontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using ConfigHandle = std::unique_ptr<FcConfig, FcConfigDeleter>;
using LibraryHandle = std::shared_ptr<FT_LibraryRec_>;

// A face fontconfig offers for a font_spec, with the styles FreeType must add because the face
// lacks them.
struct Candidate {
  std::string file;
  int index = 0;
  SyntheticStyle synthetic;
};

class FreeTypeFontProvider final : public FontProvider {
 public:
  FreeTypeFontProvider(LibraryHandle library, ConfigHandle config)
      : library_(std::move(library)), config_(std::move(config)) {}

  // What the faces fontconfig lists can give: nothing at all, only bitmap faces (each in the
  // few pixel heights it was drawn in), or a face that scales to every height.
  enum class Coverage { kNoFace, kBitmapsOnly, kEveryHeight };
  Coverage Survey() {
    Coverage coverage = Coverage::kNoFace;
    for (const Candidate& candidate : CandidatesFor(FontSpec{})) {
      const FaceHandle face = FaceFor(candidate.file, candidate.index);
      if (!face) {
        continue;
      }
      if (FT_IS_SCALABLE(face.get())) {
        return Coverage::kEveryHeight;
      }
      coverage = Coverage::kBitmapsOnly;
    }
    return coverage;
  }

  std::shared_ptr<const Font> Open(const FontSpec& font_spec) override {
    const SpecKey spec_key{font_spec.family, font_spec.pixel_height, font_spec.weight,
                           font_spec.slant};
    if (auto it = opened_.find(spec_key); it != opened_.end()) {
      return it->second;
    }
    // A height below one pixel is drawn at one pixel rather than not at all.
    const int pixel_height = std::max(font_spec.pixel_height, 1);
    // The best face first; if it cannot be opened or has no glyphs of this height, the next
    // best, and so on through every installed face, so that a missing or broken file never
    // leaves a label without text. The provider is only made where some face scales to
    // every height, so the walk always ends with a font.
    for (const Candidate& candidate : CandidatesFor(font_spec)) {
      FaceHandle face = FaceFor(candidate.file, candidate.index);
      if (!face) {
        continue;
      }
      std::shared_ptr<const Font>& font =
          fonts_[FontKey{candidate.file, candidate.index, pixel_height, candidate.synthetic}];
      if (!font) {
        font = FreeTypeFont::Create(std::move(face), pixel_height, candidate.synthetic);
      }
      if (font) {
        opened_.emplace(spec_key, font);
        return font;
      }
    }
    return nullptr;
  }

 private:
  using SpecKey = std::tuple<std::string, int, FontWeight, FontSlant>;
  using FontKey = std::tuple<std::string, int, int, SyntheticStyle>;
  using StyleKey = std::tuple<std::string, FontWeight, FontSlant>;

  // The candidates depend on the name and style only, not on the size; sorting every installed
  // face is by far the dearest step of opening a font, so it is done once per name and style.
  const std::vector<Candidate>& CandidatesFor(const FontSpec& font_spec) {
    const StyleKey key{font_spec.family, font_spec.weight, font_spec.slant};
    auto it = candidates_.find(key);
    if (it == candidates_.end()) {
      it = candidates_.emplace(key, Candidates(font_spec)).first;
    }
    return it->second;
  }

  // Every face fontconfig knows, best match for the name and style first.
  std::vector<Candidate> Candidates(const FontSpec& font_spec) const {
    const bool bold = font_spec.weight == FontWeight::kBold;
    const bool italic = font_spec.slant == FontSlant::kItalic;
    std::unique_ptr<FcPattern, FcPatternDeleter> pattern(FcPatternCreate());
    if (!font_spec.family.empty()) {
      for (const std::string& family : FamiliesFor(font_spec.family)) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.c_str()));
      }
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultMatch;
    std::unique_ptr<FcFontSet, FcFontSetDeleter> sorted(
        FcFontSort(config_.get(), pattern.get(), FcFalse, nullptr, &result));
    std::vector<Candidate> candidates;
    if (!sorted) {
      return candidates;
    }
    for (int i = 0; i < sorted->nfont; ++i) {
      const FcPattern* face = sorted->fonts[i];
      FcChar8* file = nullptr;
      if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch) {
        continue;
      }
      int index = 0;
      int weight = FC_WEIGHT_REGULAR;
      int slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(face, FC_INDEX, 0, &index);
      FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(face, FC_SLANT, 0, &slant);
      const SyntheticStyle synthetic{.embolden = bold && weight < FC_WEIGHT_DEMIBOLD,
                                     .oblique = italic && slant == FC_SLANT_ROMAN};
      candidates.push_back(Candidate{reinterpret_cast<const char*>(file), index, synthetic});
    }
    return candidates;
  }

  // Each file is opened once; a file that fails to open is remembered as such.
  FaceHandle FaceFor(const std::string& file, int index) {
    auto [it, inserted] = faces_.try_emplace(std::pair{file, index});
    if (inserted) {
      FT_Face face = nullptr;
      if (FT_New_Face(library_.get(), file.c_str(), index, &face) == 0) {
        it->second = FaceHandle(face, [library = library_](FT_Face f) { FT_Done_Face(f); });
      }
    }
    return it->second;
  }

  LibraryHandle library_;
  ConfigHandle config_;
  std::map<std::pair<std::string, int>, FaceHandle> faces_;
  std::map<FontKey, std::shared_ptr<const Font>> fonts_;   // one per face, size and synthesis
  std::map<SpecKey, std::shared_ptr<const Font>> opened_;  // what each font_spec resolved to
  std::map<StyleKey, std::vector<Candidate>> candidates_;
};

void SetError(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
}

// How to get the faces the window is laid out for, said after every complaint about faces.
constexpr std::string_view kInstallFaces = "apt-get install fonts-liberation2";

std::unique_ptr<FontProvider> CreateProvider(ConfigHandle config, const std::string& where,
                                             std::string* error) {
  FT_Library raw_library = nullptr;
  if (const FT_Error code = FT_Init_FreeType(&raw_library); code != 0) {
    SetError(error, "FreeType could not start (error " + std::to_string(code) + ")");
    return nullptr;
  }
  LibraryHandle library(raw_library, [](FT_Library l) { FT_Done_FreeType(l); });
  // The classic bytecode hinting also fits the glyphs horizontally, as the desktop the
  // labels were laid out on did; its whole-pixel advances give the labels their widths.
  // A FreeType built without it keeps its default hinting, whose widths differ by a pixel
  // at most.
  FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
  FT_Property_Set(raw_library, "truetype", "interpreter-version", &interpreter);

  auto provider = std::make_unique<FreeTypeFontProvider>(std::move(library), std::move(config));
  switch (provider->Survey()) {
    case FreeTypeFontProvider::Coverage::kNoFace:
      SetError(error, "no font face can be opened " + where + "; install one, e.g. " +
                          std::string(kInstallFaces));
      return nullptr;
    case FreeTypeFontProvider::Coverage::kBitmapsOnly:
      // The labels and the diagram's letters need text of heights no bitmap face is drawn
      // in; the window would be missing letters.
      SetError(error, "only bitmap fonts are found " + where +
                          ", and the window needs a scalable font; install one, e.g. " +
                          std::string(kInstallFaces));
      return nullptr;
    case FreeTypeFontProvider::Coverage::kEveryHeight:
      break;
  }
  return provider;
}

}  // namespace

std::unique_ptr<FontProvider> CreateFreeTypeFontProvider(std::string* error) {
  ConfigHandle config(FcInitLoadConfigAndFonts());
  if (!config) {
    SetError(error, "fontconfig could not load its configuration");
    return nullptr;
  }
  return CreateProvider(std::move(config), "in fontconfig's list", error);
}

std::unique_ptr<FontProvider> CreateFreeTypeFontProviderForDirectory(const std::string& font_dir,
                                                                     std::string* error) {
  ConfigHandle config(FcConfigCreate());
  if (!config) {
    SetError(error, "fontconfig could not create a configuration");
    return nullptr;
  }
  // File by file rather than the whole directory, which would also try to write a font
  // cache and complain that this bare configuration has nowhere to put it.
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(font_dir, failed)) {
    FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(entry.path().c_str()));
  }
  return CreateProvider(std::move(config), "in " + font_dir, error);
}

}  // namespace monostabil
