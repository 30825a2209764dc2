// Writes the window as first shown to first_look.png in the build folder, for a person to
// look at; the test fails only when the picture cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_form.h"

namespace monostabil::testing {
namespace {

TEST(FirstLook, WritesThePictureOfTheWindow) {
  HeadlessForm w;
  const std::string path = std::string(MONOSTABIL_TEST_OUTPUT_DIR) + "/first_look.png";
  std::string error;
  ASSERT_TRUE(WritePng(w.host->Frame(), path, &error)) << error;
  std::printf("first look written to %s\n", path.c_str());
}

}  // namespace
}  // namespace monostabil::testing
