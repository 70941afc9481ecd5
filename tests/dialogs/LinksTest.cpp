// Builds and commands of the Links dialogs.
#include <gtest/gtest.h>
