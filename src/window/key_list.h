// The window's list of keys: the rows its help panel shows (F1 or ?), and what a listener hears
// of them when the panel appears.
#pragma once

#include <span>
#include <string>

namespace monostabil {

struct KeyRow {
  const char* keys;
  const char* action;
};

const char* KeyListTitle();
std::span<const KeyRow> KeyListRows();

// A row as it is spoken: "S: START nebo STOP", "Ctrl plus 0: okno v měřítku plochy"; the
// strokes and signs that the eye reads at once are said in words.
std::string SpokenKeyRow(const KeyRow& row);

}  // namespace monostabil
