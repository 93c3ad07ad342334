#include "matchsolve/answer_text.h"

namespace matchsolve {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& text, const matchchk::Collection& collection,
                const matchchk::Representation& representation) {
  for (int k = 1; k <= representation.Count; ++k) {
    if (k > 1)
      text += '+';
    text += collection.String(representation.Entry(k)).View();
  }
  text += kLineEnd;
}

}  // namespace

std::string FormatAnswer(const matchchk::Collection& collection1,
                         const matchchk::Collection& collection2, std::int32_t length,
                         const matchchk::Representation& representation1,
                         const matchchk::Representation& representation2) {
  std::string text = std::to_string(length);
  text += kLineEnd;
  // An optimum of 0 comes from an empty string of collection 1 or from no
  // common string at all; either way the answer is the length alone.
  if (length == 0)
    return text;
  AppendLine(text, collection1, representation1);
  AppendLine(text, collection2, representation2);
  return text;
}

}  // namespace matchsolve
