// Sample-file bytes for the benchmarks.
#include "bench/sample_records.h"

#include <cstdio>

namespace {
// Four records of the example file without their laboratory numbers: a silty
// sand, a gravel, a sand and a clayey silt, so the fine tails differ.
const char* const Bodies[] = {
    ",F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,2.3,0.6,"
    "2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,1,8.2,0,1.7,"
    "-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$\r\n",
    ",F10,P7,C3,LAB,1,1,98,40.1,-70.4,DREDGE,SITE 3,5,0,2,20.0,4.8,95.2,0.0,0.0,GRAVEL,-3.0,-3.0,1.2,0.1,0.2,"
    "-3.0,20.0,0,0,0,0,1,11,100,10,100,9,100,8,100,7,100,6,100,5,100,4,100,3,100,2,100,1,100,0,99.4,-1,95.2,-2,"
    "79.6,-3,49.7,-4,19.7,-5,4.2,$\r\n",
    ",F12,P7,C5,LAB,3,15,98,40.2,-70.3,GRAB,SITE 5,11,0,2,46.0,99.9,0.0,0.1,0.0,SAND,1.8,1.8,0.8,0.1,0.2,1.8,20.0,"
    "0,0,0,0,1,11,100,10,100,9,100,8,100,7,100,6,100,5,100,4,99.9,3,95.7,2,61.2,1,12.7,0,0.5,-1,0,-2,0,-3,0,-4,0,"
    "-5,0,$\r\n",
    ",F31,P7,C4,LAB,10,8,98,41.6,-69.4,CORE,SITE 24,68,0,2,53.0,0.4,0.0,50.3,48.4,CLAYEY SILT,7.9,7.9,1.4,0.1,0.2,"
    "7.9,20.0,0,0,0,0,1,11,99.1,10,92.2,9,75.8,8,50.7,7,25.6,6,9.2,5,2.3,4,0.4,3,0,2,0,1,0,0,0,-1,0,-2,0,-3,0,-4,"
    "0,-5,0,$\r\n",
};
}  // namespace

std::string RepeatedExampleRecords(int count) {
  std::string bytes;
  char labNumber[16];
  for (int k = 0; k < count; ++k) {
    std::snprintf(labNumber, sizeof labNumber, "B%06d", k + 1);
    bytes += labNumber;
    bytes += Bodies[k % 4];
  }
  return bytes;
}
