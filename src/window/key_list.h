// The window's list of keys: the rows its help panel shows (F1 or ?), what a listener hears of
// them when the panel appears, and the rows the page lists beside its own keys (form_snapshot
// writes them into form.json).
#pragma once

#include <span>
#include <string>

namespace monostabil {

// Where a key works: in the window on every host, or only in the desktop window, whose own
// size and full screen it sets (the page has keys of its own for its view).
enum class KeyScope { kEveryHost, kDesktopOnly };

struct KeyRow {
  const char* keys;
  const char* action;  // "" for a key that does something only while measuring
  KeyScope scope = KeyScope::kEveryHost;
  // What the keys do instead while measuring (M), or nullptr where they do the same.
  const char* measuring = nullptr;
};

const char* KeyListTitle();
std::span<const KeyRow> KeyListRows();

// What a row's keys do, as the list shows it: the action, and what they do instead while
// measuring ("C větší / menší; při měření kurzor o bod").
std::string ActionText(const KeyRow& row);

// A row as it is spoken: "S: START nebo STOP", "Ctrl plus 0: okno v měřítku plochy"; the
// strokes and signs that the eye reads at once are said in words.
std::string SpokenKeyRow(const KeyRow& row);
// Its two halves so spoken: the keys ("Ctrl plus 0") and what they do (ActionText).
std::string SpokenKeys(const KeyRow& row);
std::string SpokenAction(const KeyRow& row);
// What they do instead while measuring, spoken; empty where they do the same.
std::string SpokenMeasuringAction(const KeyRow& row);

}  // namespace monostabil
