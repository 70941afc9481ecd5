// stub
#include "framework/MemoryProfile.h"
