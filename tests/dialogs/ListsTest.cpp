// Builds and commands of the Lists dialogs.
#include <gtest/gtest.h>
