// The window's list of keys: the rows its help panel shows (F1 or ?), what a listener hears of
// them when the panel appears, and the rows the page lists beside its own keys (form_snapshot
// writes them into form.json). The keys are the same in every language; only their names and
// what the list says of them are the language's.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "texts/texts.h"

namespace monostabil {

// Where a key works: in the window on every host, or only in the desktop window, whose own
// size and full screen it sets (the page has keys of its own for its view).
enum class KeyScope { kEveryHost, kDesktopOnly };

struct KeyRow {
  Msg keys;
  std::optional<Msg> action;  // none for keys that do something only while measuring
  KeyScope scope = KeyScope::kEveryHost;
  // What the keys do instead while measuring (M), or none where they do the same.
  std::optional<Msg> measuring = std::nullopt;
};

std::span<const KeyRow> KeyListRows();

// What a row's keys do, as the list shows it: the action, and what they do instead while
// measuring ("C větší / menší; při měření kurzor o bod").
std::string ActionText(const Texts& texts, const KeyRow& row);

// A row as it is spoken: "S: START nebo STOP.", "Ctrl plus 0: okno v měřítku plochy."; the
// strokes and signs that the eye reads at once are said in words.
std::string SpokenKeyRow(const Texts& texts, const KeyRow& row);
// Its two halves so spoken: the keys ("Ctrl plus 0") and what they do (ActionText).
std::string SpokenKeys(const Texts& texts, const KeyRow& row);
std::string SpokenAction(const Texts& texts, const KeyRow& row);
// What they do instead while measuring, spoken; empty where they do the same.
std::string SpokenMeasuringAction(const Texts& texts, const KeyRow& row);

}  // namespace monostabil
