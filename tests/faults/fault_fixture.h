#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "play/form1.h"
#include "storage/file_profile_store.h"
#include "tests/support/fakes.h"

namespace glyphmaze::faults {

namespace fs = std::filesystem;

inline std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.flush()) << path;
}

inline std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = bytes.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(bytes.substr(start, nl - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// Every line of before is still in after, in the same order, byte for byte:
// writes may add lines and change the lines of the keys they write, which the
// caller names by a text those lines hold ("Practice=", ...).
inline ::testing::AssertionResult KeepsEveryOtherLine(const std::string& before, const std::string& after,
                                                      const std::vector<std::string>& writtenKeys) {
  const auto a = SplitLines(before), b = SplitLines(after);
  std::size_t j = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    bool written = false;
    for (const std::string& key : writtenKeys) written = written || a[i].find(key) != std::string::npos;
    if (written) continue;
    while (j < b.size() && b[j] != a[i]) ++j;
    if (j == b.size()) return ::testing::AssertionFailure() << "line " << i + 1 << " is gone or changed";
    ++j;
  }
  return ::testing::AssertionSuccess();
}

// A scratch data folder for one test: XDG_CONFIG_HOME points at home, the
// library file is home/glyphmaze/wsearch.ini, and the store, made anew by
// UseStore, finds its data folder there when it is made.
class FaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glyphmaze-fault-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home_ = pattern;
    folder_ = home_ / "glyphmaze";
    file_ = folder_ / "wsearch.ini";
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old != nullptr) oldConfigHome_ = old;
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
    UseStore();
  }

  void TearDown() override {
    form_.reset();
    fakes_.reset();
    store_.reset();
    if (oldConfigHome_) {
      setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::error_code ignored;
    fs::remove_all(home_, ignored);
  }

  void UseStore(storage::FileProfileStore::Options options = {}) {
    store_ = std::make_unique<storage::FileProfileStore>(std::move(options));
  }

  void WriteLibrary(const std::string& bytes) {
    fs::create_directories(folder_);
    WriteBytes(file_, bytes);
  }

  // Makes the main window and runs its start-up.
  void StartUp();
  // Starts the main window, starts the first listed game (or the empty game
  // when none is listed), finds one word if there is one, and turns practice
  // mode on, which writes to the library file.
  void StartPlayAndWrite();

  fs::path home_, folder_, file_;
  std::unique_ptr<testing::FakeServices> fakes_;  // over the store, made when play starts
  std::unique_ptr<Form1> form_;

 private:
  std::optional<std::string> oldConfigHome_;
  std::unique_ptr<storage::FileProfileStore> store_;
};

// A small library with two games, in the form the designer writes.
inline const char* kTwoGames =
    "[Settings]\nVisible=1\nPractice=0\nTime=0.001875\nTitle=FRUIT\n"
    "[games]\n1=FRUIT\n2=ANIMALS\n3=none\n"
    "[FRUIT]\n1=APPLE\n2=BANANA\n3=CHERRY\n4=\n"
    "[ANIMALS]\n1=LION\n2=TIGER\n3=\n";

}  // namespace glyphmaze::faults
