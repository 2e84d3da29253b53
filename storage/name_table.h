#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace glyphmaze::storage {

// Names to numbers, matched as SameName matches them; the first value added
// under a name stays. Open addressing over one array, so adding a name
// allocates nothing but the array's growth. The table keeps views: the names'
// bytes must outlive it and never move.
class NameTable {
 public:
  void Reserve(std::size_t count);
  void Add(std::string_view name, std::uint32_t value);  // precondition: value < UINT32_MAX
  std::optional<std::uint32_t> Find(std::string_view name) const;
  std::size_t Size() const { return count_; }

 private:
  static constexpr std::uint32_t kFree = UINT32_MAX;
  struct Slot {
    std::string_view name;
    std::uint32_t hash = 0;
    std::uint32_t value = kFree;
  };
  // The slot holding name, or the free slot where it would go.
  std::size_t Probe(std::string_view name, std::uint32_t hash) const;
  void Resize(std::size_t slots);

  std::vector<Slot> slots_;  // a power of two of them, at most half used
  std::size_t count_ = 0;
};

}  // namespace glyphmaze::storage
