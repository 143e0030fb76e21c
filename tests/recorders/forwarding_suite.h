// Every plainly forwarded operation of a recorder plug-in reaches its like-named library
// function with the host's arguments unchanged, and returns the library's result unchanged.
// Included by one test file of each plug-in, which instantiates it.
#pragma once

#include <gtest/gtest.h>

#include "tests/recorders/recorder.h"
#include "tests/support/forwarding_check.h"

template <typename Recorder> class RecorderForwarding : public ::testing::Test {};

TYPED_TEST_SUITE_P(RecorderForwarding);

TYPED_TEST_P(RecorderForwarding, EveryForwardedOperationReachesItsLibraryUnchanged) {
    TypeParam::net().reset();
    TypeParam::play().reset();
    typename TypeParam::Plugin plugin;
    int operation = 0;
    for (const forwarding::ForwardCase& c : TypeParam::forwardedCases()) {
        SCOPED_TRACE(c.function);
        c.check(plugin, *c.library, c.function, ++operation);
    }
}

REGISTER_TYPED_TEST_SUITE_P(RecorderForwarding, EveryForwardedOperationReachesItsLibraryUnchanged);
