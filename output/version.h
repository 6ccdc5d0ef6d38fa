// The program's version, shown in the banner and the report headings.
#pragma once

inline constexpr char VersionText[] = "072798.01 Y2K";
