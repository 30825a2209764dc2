#include "window/key_list.h"

#include <string_view>

namespace monostabil {
namespace {

constexpr KeyRow kRows[] = {
    {"S", "START / STOP"},
    {"I, mezern\u00edk, Enter", "impuls Ug"},
    {"P, Pause", "pozastavit / pokra\u010dovat"},
    {"K", "jeden krok p\u0159i pozastaven\u00ed"},
    {"\u0161ipka nahoru / dol\u016f", "R3 v\u011bt\u0161\u00ed / men\u0161\u00ed"},
    {"\u0161ipka vpravo / vlevo", "C v\u011bt\u0161\u00ed / men\u0161\u00ed", KeyScope::kEveryHost,
     "kurzor o bod"},
    {"Page Up / Page Down", "C v\u011bt\u0161\u00ed / men\u0161\u00ed", KeyScope::kEveryHost,
     "kurzor na hranu"},
    {"M", "m\u011b\u0159ic\u00ed kurzory A a B, znovu M je skryje"},
    {"A, B", "", KeyScope::kEveryHost, "vybrat kurzor A / B"},
    {"Ctrl + plus / minus", "okno v\u011bt\u0161\u00ed / men\u0161\u00ed", KeyScope::kDesktopOnly},
    {"Ctrl + 0", "okno v m\u011b\u0159\u00edtku plochy", KeyScope::kDesktopOnly},
    {"F11", "cel\u00e1 obrazovka, Esc ji ukon\u010d\u00ed", KeyScope::kDesktopOnly},
    {"F1, ?", "tato n\u00e1pov\u011bda, Esc ji zav\u0159e"},
};

// The signs of the list in words, in the order they are replaced.
struct SpokenSign {
  std::string_view sign;
  std::string_view words;
};
constexpr SpokenSign kSigns[] = {
    {" / ", " nebo "},
    {" + ", " plus "},
    {"?", "otazn\u00edk"},
};

std::string Spoken(std::string text) {
  for (const SpokenSign& sign : kSigns) {
    for (size_t at = text.find(sign.sign); at != std::string::npos;
         at = text.find(sign.sign, at + sign.words.size())) {
      text.replace(at, sign.sign.size(), sign.words);
    }
  }
  return text;
}

}  // namespace

const char* KeyListTitle() {
  return "Ovl\u00e1d\u00e1n\u00ed kl\u00e1vesnic\u00ed";
}

std::span<const KeyRow> KeyListRows() {
  return kRows;
}

std::string ActionText(const KeyRow& row) {
  if (row.measuring == nullptr) {
    return row.action;
  }
  const std::string during = std::string("p\u0159i m\u011b\u0159en\u00ed ") + row.measuring;
  return *row.action != '\0' ? row.action + std::string("; ") + during : during;
}

std::string SpokenKeyRow(const KeyRow& row) {
  return Spoken(std::string(row.keys) + ": " + ActionText(row));
}

std::string SpokenKeys(const KeyRow& row) {
  return Spoken(row.keys);
}

std::string SpokenAction(const KeyRow& row) {
  return Spoken(ActionText(row));
}

std::string SpokenMeasuringAction(const KeyRow& row) {
  return row.measuring != nullptr ? Spoken(row.measuring) : std::string();
}

}  // namespace monostabil
