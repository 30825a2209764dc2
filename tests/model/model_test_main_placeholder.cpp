/*
 * Smoke test: InitTraces seeds UC at row 40, last column 560.
 */
#include <gtest/gtest.h>

#include "model/circuit_model.h"

TEST(CircuitModelSmoke, InitFillsTraces) {
  monostabil::CircuitModel m;
  monostabil::InitTraces(m);
  EXPECT_EQ(m.TraceUC[0].Y, 40);
  EXPECT_EQ(m.TraceUC[279].X, 560);
}
