// The libFuzzer entry of a record's outputs: arbitrary bytes as the choices
// and the sample file, each record made into its statistics line, picture
// and parts of the page; a broken promise aborts so the fuzzer keeps the
// input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/outputs_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view sample = SampleBytesOfInput(input);
  const OutputsOutcome outcome = RunOutputsPipeline(ChoicesFromInput(input), sample);
  if (const std::string broken = BrokenOutputsPromise(outcome, sample); !broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
