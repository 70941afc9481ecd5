// Builds and commands of the Tables dialogs.
#include <gtest/gtest.h>
