// The keys by the names a web browser gives them (KeyboardEvent.key), so the page hands
// the browser's key over as it comes and only this file knows which name is which key.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/form_driver.h"
#include "toolkit/key.h"

namespace monostabil {

// The key a browser names `name`: a letter in either case (the letter printed on the key, so
// the same on a Czech and an English layout), " " for Space, "ArrowUp", "PageDown", "F1" and so
// on. The view keys are never named: in a browser, zoom and full screen are the browser's own.
// Every other name, "?" included (it counts as the character it types), is kOther.
Key KeyNamed(std::string_view name);

// The character a key press types: a name that is one character stands for the character the
// key types on the layout in use. Ctrl or the system key make the press a shortcut that types
// nothing, unless Alt is held with Ctrl, which is how browsers on Windows report AltGr.
std::optional<char32_t> CharacterTyped(std::string_view name, const KeyModifiers& modifiers);

}  // namespace monostabil
