// stub
#include "framework/RecentFileList.h"
