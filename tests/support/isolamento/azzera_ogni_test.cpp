// Every test of an executable run whole starts from the program's starting
// state, as it would in a process of its own. Not in the scenarios, which
// start the program only as a user does.
#include <gtest/gtest.h>

#include "core/stato_programma.h"

namespace {

class AzzeraPrimaDiOgniTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { mangora::azzera_stato_programma(); }
};

const bool registrato = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new AzzeraPrimaDiOgniTest);
    return true;
}();

}  // namespace
