// Catalogues of other languages: any bytes are read as a catalogue or
// refused, never past their end, and a catalogue read gives back only texts
// it holds.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/scratch.h"
#include "text/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of its own size, so that a read one byte past the end is caught.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto catalogue = glyphmaze::text::MoCatalogue::Read(bytes);
  if (!catalogue) return 0;
  if (catalogue->ContextCount() > size / 16) glyphmaze::fuzz::Fail("more translations than the file has room for");
  const std::string language = catalogue->HeaderField("Language");
  if (language.size() > size) glyphmaze::fuzz::Fail("a header field longer than the file");
  if (const auto found = catalogue->Find("NewGameButton", "New Game"); found && found->size() > size) {
    glyphmaze::fuzz::Fail("a translation longer than the file");
  }
  return 0;
}
