/*
 * Registers two DictionaryExt instantiations, int to bool and int to int, through one shared
 * template.
 */
#include "core/collections/dictionary_ext_bindings.h"

namespace waystone {

BINDINGS(Collections) {
  DescribeDictionaryExt<DictionaryExt<int, bool>>(registry, "DictionaryExt.IntBool");
  DescribeDictionaryExt<DictionaryExt<int, int>>(registry, "DictionaryExt.IntInt");
}

}  // namespace waystone
