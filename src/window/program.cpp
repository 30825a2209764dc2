/*
 * Owns the fonts and the artwork drawn from them; each new window borrows both.
 */
#include "window/program.h"

namespace monostabil {

// fonts_ is declared before artwork_, so it is already set when DrawArtwork reads it.
Program::Program(std::unique_ptr<FontProvider> fonts)
    : fonts_(std::move(fonts)), artwork_(DrawArtwork(*fonts_)) {}

std::unique_ptr<TForm1> Program::NewWindow(Clock& clock, const Texts& texts) const {
  return std::make_unique<TForm1>(clock, *fonts_, artwork_, texts);
}

}  // namespace monostabil
