/*
 * Keeps the fixed table of key rows and turns a row into what the help panel shows and what a
 * listener hears. ActionText joins a row's action with what the keys do while measuring; the
 * Spoken functions pass that text, or the keys' names, through Spoken, which writes the list's
 * signs out in the language's words.
 */
#include "window/key_list.h"

#include <string_view>

namespace monostabil {
namespace {

// The help panel lists these rows in this order; only the cursor row lacks an action, so it must
// carry a measuring text.
constexpr KeyRow kRows[] = {
    {Msg::kKeysStartStop, Msg::kActionStartStop},
    {Msg::kKeysTrigger, Msg::kActionTrigger},
    {Msg::kKeysPause, Msg::kActionPause},
    {Msg::kKeysStep, Msg::kActionStep},
    {Msg::kKeysR3, Msg::kActionR3},
    {Msg::kKeysC, Msg::kActionC, KeyScope::kEveryHost, Msg::kMeasuringCursorStep},
    {Msg::kKeysCPage, Msg::kActionCPage, KeyScope::kEveryHost, Msg::kMeasuringCursorEdge},
    {Msg::kKeysMeasure, Msg::kActionMeasure},
    {Msg::kKeysCursors, std::nullopt, KeyScope::kEveryHost, Msg::kMeasuringChooseCursor},
    {Msg::kKeysZoom, Msg::kActionZoom, KeyScope::kDesktopOnly},
    {Msg::kKeysDesktopScale, Msg::kActionDesktopScale, KeyScope::kDesktopOnly},
    {Msg::kKeysFullScreen, Msg::kActionFullScreen, KeyScope::kDesktopOnly},
    {Msg::kKeysHelp, Msg::kActionHelp},
};

// The signs of the list and the words they are read as, in the order they are replaced: a
// stroke between two keys or actions, a plus between keys held together, the key "?".
struct SpokenSign {
  std::string_view sign;
  Msg words;
  std::string_view around;  // what stands either side of the words
};
constexpr SpokenSign kSigns[] = {
    {" / ", Msg::kSignSlashSpoken, " "},
    {" + ", Msg::kSignPlusSpoken, " "},
    {"?", Msg::kSignQuestionSpoken, ""},
};

std::string Spoken(const Texts& texts, std::string text) {
  for (const SpokenSign& sign : kSigns) {
    // With " + " read as "plus", "Ctrl + 0" becomes "Ctrl plus 0": `around` puts back the spaces
    // the sign took.
    const std::string words =
        std::string(sign.around) + texts.Get(sign.words) + std::string(sign.around);
    // The search resumes after the inserted words, so a sign they contain is not replaced again.
    for (size_t at = text.find(sign.sign); at != std::string::npos;
         at = text.find(sign.sign, at + words.size())) {
      text.replace(at, sign.sign.size(), words);
    }
  }
  return text;
}

}  // namespace

std::span<const KeyRow> KeyListRows() {
  return kRows;
}

std::string ActionText(const Texts& texts, const KeyRow& row) {
  // Rows without a measuring text must carry an action; the table's only action-less row has one.
  if (!row.measuring) {
    return texts.Get(*row.action);
  }
  const std::string measuring = texts.Get(*row.measuring);
  if (!row.action) {
    return texts.Get(Msg::kActionOnlyWhileMeasuring, {{"measuring", measuring}});
  }
  return texts.Get(Msg::kActionWhileMeasuring,
                   {{"action", texts.Get(*row.action)}, {"measuring", measuring}});
}

std::string SpokenKeyRow(const Texts& texts, const KeyRow& row) {
  return texts.Get(Msg::kKeyRowSpoken,
                   {{"keys", SpokenKeys(texts, row)}, {"action", SpokenAction(texts, row)}});
}

std::string SpokenKeys(const Texts& texts, const KeyRow& row) {
  return Spoken(texts, texts.Get(row.keys));
}

std::string SpokenAction(const Texts& texts, const KeyRow& row) {
  return Spoken(texts, ActionText(texts, row));
}

std::string SpokenMeasuringAction(const Texts& texts, const KeyRow& row) {
  return row.measuring ? Spoken(texts, texts.Get(*row.measuring)) : std::string();
}

}  // namespace monostabil
