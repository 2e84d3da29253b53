#include "storage/profile_store.h"

namespace glyphmaze::storage {

// Placeholder until the file backend lands: keeps values in memory.
ProfileStore& DefaultProfileStore() {
  static MemoryProfileStore store;
  return store;
}

}  // namespace glyphmaze::storage
