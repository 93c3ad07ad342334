/*
 * Turns a collection into a trie of string masks and reads off in one walk which strings agree
 * with a text. Build starts over at each call and gives up at the first byte that has no child
 * slot.
 */
#include "matchchk/search/prefix_trie.h"

#include "matchchk/byte_sets.h"

namespace matchchk {

int PrefixTrie::NewNode() {
  Nodes[NodeCount] = Node{};
  return NodeCount++;
}

bool PrefixTrie::Build(const Collection& collection) {
  NodeCount = 0;
  NewNode();
  for (int j = 1; j <= collection.Count; ++j) {
    const StringMask bit = StringMask::Of(j);
    const String50& string = collection.String(j);
    int node = 0;
    // The root holds every string, so a text of length 0 gets them all as Longer.
    Nodes[node].Below |= bit;
    for (int k = 0; k < string.Length; ++k) {
      if (!CapitalLetter::Has(string.Chars[k]))
        return false;
      const int letter = string.Chars[k] - 'A';
      if (Nodes[node].Child[letter] == 0) {
        const int child = NewNode();
        Nodes[node].Child[letter] = static_cast<std::int16_t>(child);
      }
      node = Nodes[node].Child[letter];
      Nodes[node].Below |= bit;
    }
    if (Nodes[node].FirstEnding.Empty())
      Nodes[node].FirstEnding = bit;
  }
  return true;
}

Agreement PrefixTrie::Agreeing(const unsigned char* text, int length) const {
  Agreement agreement = {};
  int node = 0;
  for (int d = 0; d < length; ++d) {
    agreement.Shorter |= Nodes[node].FirstEnding;
    node = Nodes[node].Child[text[d] - 'A'];
    // With strings AB and ABC, text ABD leaves here with AB in Shorter and Longer empty.
    if (node == 0)
      return agreement;
  }
  agreement.Longer = Nodes[node].Below;
  return agreement;
}

}  // namespace matchchk
