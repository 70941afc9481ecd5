// stub
#include <gtest/gtest.h>
