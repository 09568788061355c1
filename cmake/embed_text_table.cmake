# Script mode: writes OUTPUT, a C++ source whose EmbeddedTexts::FUNCTION()
# returns the bytes of INPUT (SOURCE names it in the generated comment).
#   cmake -DINPUT=a.tsv -DSOURCE=data/texts/a.tsv -DOUTPUT=a.cpp -DFUNCTION=Menu -P embed_text_table.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated at build time from ${SOURCE}; edit that file, not this file.
#include \"profile/embedded_texts.h\"

namespace game {

std::string_view EmbeddedTexts::${FUNCTION}() {
  // The trailing zero keeps the array non-empty for an empty table file.
  static constexpr unsigned char kBytes[] = {
    ${bytes}0x00};
  return {reinterpret_cast<const char*>(kBytes), sizeof kBytes - 1};
}

}  // namespace game
")
