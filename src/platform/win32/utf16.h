// The program's texts are UTF-8; Windows' wide calls take UTF-16.
#pragma once

#include <windows.h>

#include <string>

namespace monostabil {

inline std::wstring Utf16(const std::string& utf8) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

}  // namespace monostabil
