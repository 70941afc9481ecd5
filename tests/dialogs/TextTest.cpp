// Builds and commands of the Text dialogs.
#include <gtest/gtest.h>
