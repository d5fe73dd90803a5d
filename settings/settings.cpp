// The settings every room may read, with their start values.
#include "settings/settings.h"

int32_t RunMode = 0;
int32_t Language = 0;
int32_t TrMsgLevel = 0;
int32_t CopyDelayLevel = 1;

int32_t ClientW = 0, ClientH = 0;

double RegUnset = 1000000.0;
