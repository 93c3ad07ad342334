/*
 * Builds a trie whose nodes each carry the set of strings passing through them, then answers a
 * query by one walk that gathers those sets. Node 0 is the root, so child index 0 can mean no
 * child.
 */
#include "matchchk/prefix_trie.h"

namespace matchchk {

int PrefixTrie::NewNode() {
  nodes_[node_count_] = Node{};
  return node_count_++;
}

bool PrefixTrie::Build(const Collection& collection) {
  node_count_ = 0;
  NewNode();
  for (int j = 1; j <= collection.Count; ++j) {
    // String 64 is bit 63 of the first word, string 65 bit 0 of the second; the conditions keep
    // each shift below 64.
    const StringMask bit = {
        {j <= 64 ? std::uint64_t{1} << (j - 1) : 0, j > 64 ? std::uint64_t{1} << (j - 65) : 0}};
    const String50& string = collection.String(j);
    int node = 0;
    nodes_[node].Below |= bit;
    for (int k = 0; k < string.Length; ++k) {
      const int letter = string.Chars[k] - 'A';
      if (letter < 0 || letter >= kLetters)
        return false;
      if (nodes_[node].Child[letter] == 0) {
        const int child = NewNode();
        nodes_[node].Child[letter] = static_cast<std::int16_t>(child);
      }
      node = nodes_[node].Child[letter];
      nodes_[node].Below |= bit;
    }
    StringMask& first = nodes_[node].FirstEnding;
    if (first.Bits[0] == 0 && first.Bits[1] == 0)
      first = bit;
  }
  return true;
}

Agreement PrefixTrie::Agreeing(const unsigned char* text, int length) const {
  Agreement agreement = {};
  int node = 0;
  for (int d = 0; d < length; ++d) {
    // Read before stepping down, so a string exactly as long as the text counts under Longer.
    agreement.Shorter |= nodes_[node].FirstEnding;
    node = nodes_[node].Child[text[d] - 'A'];
    if (node == 0)
      return agreement;
  }
  agreement.Longer = nodes_[node].Below;
  return agreement;
}

}  // namespace matchchk
