// The worked clay record of the tests: 88 % at 9 phi, 10 % at 10 phi, 2 % at
// 11 phi. A diameter of 0.84720575 micron cuts the 11 phi class with a
// detected share of 0.25, so its 2 % is raised to 8 %, and the extension
// fills 12 and 13 phi (with the line, 4.68 and 2.34 % revised).
#pragma once
#include <string>

#include "analysis/record_analysis.h"
#include "tests/samples/sample_lines.h"

inline const std::string WorkedLine =
    "WKD002,F2,P7,C3,LAB,7,28,98,40.6,-70.2,CORE,SITE 5,30,0,2,12.5,0,0,0,100,CLAY,9.5,9.3,0.6,0.1,0.2,8.5,88,"
    "0,0,0,0,1,11,100,10,98,9,88,8,0,7,0,6,0,5,0,4,0,3,0,2,0,1,0,0,0,-1,0,-2,0,-3,0,-4,0,-5,0,$";

// A pass of the method at that diameter.
inline PassContext WorkedPass(ExtrapolationMethod method) {
  PassContext pass;
  pass.method = method;
  pass.smallest = DeriveSmallestMeasurableClass(0.84720575);
  return pass;
}

// The worked record analysed with the line, as the pictures and the page show it.
struct Worked {
  SampleRecord record = RecordOf(WorkedLine);
  PassContext pass = WorkedPass(ExtrapolationMethod::Linear);
  RecordAnalysis analysis = AnalyseRecord(record, pass, true);
};
