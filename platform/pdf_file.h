#pragma once

#include <functional>
#include <string>

class QPrinter;

namespace glyphmaze::platform {

// Makes the PDF file at path, or leaves whatever was there as it was. paint
// draws the pages into printer, which is set up for PDF output at high
// resolution into a temporary file beside the file that path leads to (the
// end of a chain of symbolic links); paint may change the page layout.
// Only a whole file, every byte on the disk, takes the place of the old
// one: when paint fails, a write falls short (a full disk, a quota) or the
// file cannot be flushed and renamed, the temporary file goes and false
// comes back. A file that is replaced keeps its permissions.
bool SavePdfFile(const std::string& path, const std::function<bool(QPrinter& printer)>& paint);

}  // namespace glyphmaze::platform
