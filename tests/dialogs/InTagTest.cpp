// Builds and commands of the InTag dialogs.
#include <gtest/gtest.h>
