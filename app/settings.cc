// The program-wide operator settings and the version text.
#include "app/settings.h"

const char VersionText[] = "072798.01 Y2K";

OperatorSettings Settings;
