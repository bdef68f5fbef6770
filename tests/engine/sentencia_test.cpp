/*
 * Checks that building a sentencia keeps its text and does not analyse it.
 */
#include "engine/sentencia.h"

#include <gtest/gtest.h>

TEST(sentencia, construida_con_texto) {
    sentencia s("a.b");
    EXPECT_EQ(s.texto, "a.b");
    EXPECT_FALSE(s.analizada);
}
