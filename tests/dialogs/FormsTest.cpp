// Builds and commands of the Forms dialogs.
#include <gtest/gtest.h>
