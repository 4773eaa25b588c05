#include <gtest/gtest.h>
#include "core/shell/model.h"
TEST(Model, Placeholder) { SUCCEED(); }
