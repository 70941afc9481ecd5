// stub
#include "framework/Profile.h"
