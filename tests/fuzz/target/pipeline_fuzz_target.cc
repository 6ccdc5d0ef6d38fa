// The libFuzzer entry of the record pipeline: arbitrary bytes as the choices
// and the sample file of a pass, fed to the reader unchanged; a broken
// promise aborts so the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/pipeline_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view sample = SampleBytesOfInput(input);
  const PipelineOutcome outcome = RunRecordPipeline(ChoicesFromInput(input), sample);
  if (const std::string broken = BrokenPromise(outcome, sample); !broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
