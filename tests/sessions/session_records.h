// The records and the screen line that many session tests share: the
// laboratory's example record under any lab number, and the last line the
// operator sees.
#pragma once
#include <string>

#include "tests/driver/session_driver.h"

// The example record with `labNumber` as its first field, and its CR LF.
inline std::string Record(const std::string& labNumber) {
  return labNumber +
         ",F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,2.3,"
         "0.6,2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,1,"
         "8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$\r\n";
}

// The last line of the screen that holds anything.
inline std::string LastScreenLine(const SessionOutcome& outcome) {
  std::string text = ScreenText(outcome.screen);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}
