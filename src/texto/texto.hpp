#pragma once
// Text as the user types it: trimmed and compared without regard to case.

#include <string>
#include <string_view>

namespace tarvelo {

// Drops Unicode White_Space from both ends; bytes that are not valid UTF-8 are never trimmed.
std::string recortar(std::string_view texto);

// Unicode lower-casing, the same in every locale; invalid UTF-8 sequences become U+FFFD.
// On Linux ICU's full mapping; on Windows the system's one-to-one mapping, which differs
// only for a final sigma and the dotted capital I.
std::string minusculas(std::string_view texto);

// ASCII's letters folded to lower case, every other byte as it is ("Ñ" stays "Ñ"): how
// account names are told apart, and the CSV's "inf" and "nan" read in any case.
inline constexpr char minuscula_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool iguales_sin_mayusculas_ascii(std::string_view a, std::string_view b);
std::string minusculas_ascii(std::string_view texto);

}  // namespace tarvelo
