// Builds and commands of the Media dialogs.
#include <gtest/gtest.h>
