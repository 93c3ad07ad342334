// The generators' case writer: a case that breaks its name's promise fails
// the run and is named.

#include "problems/common/case_writer.h"

#include <gtest/gtest.h>

#include "tests/problems/package.h"

namespace problems_test {
namespace {

TEST(CaseWriter, ABrokenPromiseFailsTheRunAndNamesTheCase) {
  ScratchDir dir;
  problems::CaseWriter writer(dir.path());
  writer.Promise("01-kept", "what holds", true);
  writer.Write("secret", "01-kept", "1 1\n1\n");
  EXPECT_TRUE(writer.ok());
  testing::internal::CaptureStderr();
  writer.Promise("02-broken", "one course alone", false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "case 02-broken: not as its name says (one course alone)\n");
  EXPECT_FALSE(writer.ok());
  EXPECT_EQ(ReadFile(dir.path() / "secret" / "01-kept.in"), "1 1\n1\n");
}

}  // namespace
}  // namespace problems_test
