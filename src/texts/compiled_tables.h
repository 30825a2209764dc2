// The tables of the languages compiled into this program, Czech first: written by the catalogue
// tool from po/*.po when the program is built (compiled_tables.cpp in the build folder).
#pragma once

#include <span>
#include <string_view>

namespace monostabil {

std::span<const std::string_view> CompiledTables();

}  // namespace monostabil
