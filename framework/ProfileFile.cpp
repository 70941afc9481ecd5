// stub
#include "framework/ProfileFile.h"
