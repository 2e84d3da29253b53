#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QLocale>
#include <QPageSize>

#include "games/worksheet.h"

class QPdfWriter;

namespace glyphmaze::platform {

// The paper of the program's PDF files: Letter where the locale uses it
// (its measurement system is the US one, or its country is one of those of
// the Americas that print on Letter), else A4.
QPageSize LocalePaper(const QLocale& locale = QLocale::system());

// Makes the PDF file at path, or leaves whatever was there as it was; no
// printing system is asked anything. paint draws the pages into writer,
// which writes a temporary file beside the file that path leads to (the end
// of a chain of symbolic links), on LocalePaper() with no margins until
// paint changes its layout. Only a whole file, every byte on the disk, takes
// the place of the old one (files::ReplaceFile: the old file's mode, or for
// a new one the umask's; a read-only file is kept). What earlier writes of
// ended processes left beside the file goes first. 0, or why the file could
// not be written as an errno value (files::SystemError); a paint that fails
// by itself gives EIO.
using PaintPdf = std::function<bool(QPdfWriter& writer)>;
int WritePdf(const std::string& path, const PaintPdf& paint);

// Worksheets as a PDF at path through WritePdf: the sheets and then with
// withKeys their answer keys, a page each (and the pages that continue a
// key's places), on paper.
int WriteWorksheetsPdf(const std::string& path, const std::vector<games::Worksheet>& sheets, bool withKeys,
                       const QPageSize& paper = LocalePaper());

}  // namespace glyphmaze::platform
