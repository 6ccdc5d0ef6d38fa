// The program-wide operator settings.
#include "app/settings.h"

OperatorSettings Settings;
