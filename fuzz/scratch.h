#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files and folders the fuzz targets work in; each target makes one folder
// for the whole process and reuses it for every input.
namespace glyphmaze::fuzz {

// A fresh folder under $TMPDIR (else /tmp); aborts when none can be made.
std::string MakeScratchFolder(const char* name);

// The file's bytes, or nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces the file with exactly these bytes; aborts on failure.
void WriteFileBytes(const std::string& path, std::string_view bytes);

void RemoveFile(const std::string& path);

// What the current input has done so far, printed by Fail.
std::string& Trace();

// Stops the run with the message and the trace, so libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& message);

}  // namespace glyphmaze::fuzz
