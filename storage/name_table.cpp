/*
 * Finds a name's number by walking a ring of slots from the place its hash gives. Add, Find and
 * Resize all go through Probe, so a name is looked for where it was put.
 */
#include "storage/name_table.h"

#include "storage/profile_store.h"

namespace glyphmaze::storage {

namespace {

// NameHash's low bits depend on the names' low bits only; the table takes its
// slot from the low bits, so the high half is folded in.
std::uint32_t HashOf(std::string_view name) {
  const std::size_t hash = NameHash{}(name);
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace

std::size_t NameTable::Probe(std::string_view name, std::uint32_t hash) const {
  // The mask stands for a remainder, as the size is a power of two; the walk ends because at least
  // half the slots are free.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.value == kFree || (slot.hash == hash && SameName(slot.name, name))) return i;
  }
}

void NameTable::Reserve(std::size_t count) {
  std::size_t slots = 8;
  while (slots < 2 * count) slots *= 2;
  if (slots > slots_.size()) Resize(slots);
}

void NameTable::Resize(std::size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot{});
  for (const Slot& slot : old) {
    if (slot.value != kFree) slots_[Probe(slot.name, slot.hash)] = slot;
  }
}

void NameTable::Add(std::string_view name, std::uint32_t value) {
  // The first name makes 8 slots; the fifth asks for Reserve(10), which gives 32, the first power
  // of two not below 20.
  if (2 * (count_ + 1) > slots_.size()) Reserve(count_ + 1 > 4 ? 2 * (count_ + 1) : 4);
  const std::uint32_t hash = HashOf(name);
  Slot& slot = slots_[Probe(name, hash)];
  if (slot.value != kFree) return;
  slot = Slot{name, hash, value};
  ++count_;
}

std::optional<std::uint32_t> NameTable::Find(std::string_view name) const {
  // Without slots, Probe's mask would wrap round to the largest number and its index would lead
  // nowhere.
  if (slots_.empty()) return std::nullopt;
  const Slot& slot = slots_[Probe(name, HashOf(name))];
  if (slot.value == kFree) return std::nullopt;
  return slot.value;
}

}  // namespace glyphmaze::storage
