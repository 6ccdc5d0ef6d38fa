// The floor of a whole run: reads a sample file as the program does (64 KB
// reads) and writes the bytes a run wrote, taken from the sample file, in
// the program's blocks of 64 KB, paced with the reading; with pictures,
// one new file each, written whole. Nothing is computed: no run of the
// program can be faster than this one over the same input and output.
//
//   floor_copy SAMPLEFILE DIRECTORY BYTES... [--files COUNT BYTES]
//
// writes DIRECTORY/floor-1, floor-2, ... of BYTES each and, with --files,
// COUNT files DIRECTORY/floor-picture-N sharing BYTES between them.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long Block = 64 * 1024;  // the sample file's reads and the result file's writes

struct Output {
  int descriptor = -1;
  long long target = 0;   // bytes to write in all
  long long written = 0;
  std::string held;       // waiting for a whole block
};

[[noreturn]] void Fail(const std::string& what) {
  std::perror(what.c_str());
  std::exit(1);
}

void WriteAll(int descriptor, const char* data, long long length, const std::string& name) {
  while (length > 0) {
    const ssize_t n = write(descriptor, data, static_cast<std::size_t>(length));
    if (n < 0) Fail(name);
    data += n;
    length -= n;
  }
}

// Brings the output to `due` bytes with bytes of the block just read, and
// writes every whole block it holds (at the end, all of it).
void Feed(Output& output, long long due, const std::string& block, bool end, const std::string& name) {
  while (output.written + static_cast<long long>(output.held.size()) < due && !block.empty()) {
    const long long wanted = due - output.written - static_cast<long long>(output.held.size());
    output.held.append(block, 0, static_cast<std::size_t>(std::min<long long>(wanted, block.size())));
  }
  while (static_cast<long long>(output.held.size()) >= Block || (end && !output.held.empty())) {
    const long long length = std::min<long long>(Block, output.held.size());
    WriteAll(output.descriptor, output.held.data(), length, name);
    output.written += length;
    output.held.erase(0, static_cast<std::size_t>(length));
  }
}

void WritePictures(const std::string& directory, long count, long long bytes, const std::string& block) {
  for (long k = 1; k <= count; ++k) {
    const std::string path = directory + "/floor-picture-" + std::to_string(k);
    const long long length = bytes / count + (k <= bytes % count ? 1 : 0);
    std::string file;
    while (static_cast<long long>(file.size()) < length && !block.empty())
      file.append(block, 0, static_cast<std::size_t>(std::min<long long>(length - file.size(), block.size())));
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) Fail(path);
    WriteAll(descriptor, file.data(), static_cast<long long>(file.size()), path);
    if (close(descriptor) != 0) Fail(path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: floor_copy SAMPLEFILE DIRECTORY BYTES... [--files COUNT BYTES]\n");
    return 2;
  }
  const std::string directory = argv[2];
  std::vector<Output> outputs;
  long pictures = 0;
  long long pictureBytes = 0;
  for (int k = 3; k < argc; ++k) {
    if (std::string(argv[k]) == "--files" && k + 2 < argc) {
      pictures = std::atol(argv[k + 1]);
      pictureBytes = std::atoll(argv[k + 2]);
      k += 2;
      continue;
    }
    Output output;
    output.target = std::atoll(argv[k]);
    const std::string path = directory + "/floor-" + std::to_string(outputs.size() + 1);
    output.descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (output.descriptor < 0) Fail(path);
    outputs.push_back(std::move(output));
  }
  const int input = open(argv[1], O_RDONLY | O_CLOEXEC);
  if (input < 0) Fail(argv[1]);
  const off_t size = lseek(input, 0, SEEK_END);
  lseek(input, 0, SEEK_SET);
  std::string block(Block, '\0'), last;
  long long read = 0;
  for (;;) {
    const ssize_t n = ::read(input, block.data(), block.size());
    if (n < 0) Fail(argv[1]);
    const bool end = n == 0;
    if (!end) {
      read += n;
      last.assign(block, 0, static_cast<std::size_t>(n));
    }
    for (std::size_t k = 0; k < outputs.size(); ++k) {
      const long long due = size > 0 ? outputs[k].target * read / size : outputs[k].target;
      Feed(outputs[k], end ? outputs[k].target : due, last, end, "output " + std::to_string(k + 1));
    }
    if (end) break;
  }
  close(input);
  if (pictures > 0) WritePictures(directory, pictures, pictureBytes, last);
  for (const Output& output : outputs) close(output.descriptor);
  return 0;
}
