// A sample file of the given bytes in a directory of its own, removed with
// it: for the tests that read a file through the real read buffer.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& bytes) {
    char pattern[] = "/tmp/grainsize_test_XXXXXX";
    if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no scratch directory";
    directory = pattern;
    path = directory + "/SAMPLES.PG";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) ADD_FAILURE() << path;
    if (file != nullptr) std::fclose(file);
  }
  ~TemporaryFile() {
    std::remove(path.c_str());
    rmdir(directory.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  std::string directory, path;
};
