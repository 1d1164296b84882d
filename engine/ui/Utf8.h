// Counting and cutting UTF-8 text by characters (code points), so that limits and lengths shown to
// the player never split a character in two.
#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

// False for the continuation bytes inside a multi-byte character.
bool StartsCharacter(char byte);
int CodePointCount(std::string_view text);
// The first maxCodePoints characters of text.
std::string Truncate(std::string_view text, int maxCodePoints);
// Removes the last character; empty text stays empty.
void EraseLast(std::string& text);

}  // namespace engine::Utf8
