// A real scratch directory for the file tests: made fresh for each test, made
// the current directory (the unmapped drive C:), and removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/dos_names.h"
#include "tests/support/fake_platform.h"

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
void MakeDirectory(const std::string& path);
// The names in a directory, sorted, without "." and "..".
std::vector<std::string> DirectoryEntries(const std::string& path);

class ScratchDirectory : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string root;  // absolute; also the current directory during the test

 private:
  std::string previousDirectory;
};

// Runs `action` and returns the message of the program stop it causes, or
// "(no stop)" when it returns normally.
template <typename Action>
std::string StopMessage(Action action) {
  try {
    action();
  } catch (const ProgramStopped& stop) {
    return stop.message;
  }
  return "(no stop)";
}
