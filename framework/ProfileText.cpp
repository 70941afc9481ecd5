// stub
#include "framework/ProfileText.h"
