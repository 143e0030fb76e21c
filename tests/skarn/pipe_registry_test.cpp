// The registry of command pipes on its own: found by exact key in list order, removed by
// identity with the others kept in order, and safe to use from several threads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "skarn/pipe_registry.h"

namespace {

// Makes a heap entry. Zeroing it first and copying at most one byte less than the field holds
// keeps the key terminated, though a longer key would be cut. The caller owns the entry until it
// is added.
DATAPIPE* entry(const char* key, long pipe) {
    DATAPIPE* made = new DATAPIPE;
    std::memset(made, 0, sizeof(*made));
    std::strncpy(made->szKey, key, sizeof(made->szKey) - 1);
    made->hPipe = pipe;
    return made;
}

// Count and GetAt are separate calls, so an entry could go between them and GetAt would return
// null. Use this only while no other thread changes the registry.
std::vector<long> pipesInOrder(DataPipeRegistry& registry) {
    std::vector<long> pipes;
    for (size_t i = 0; i < registry.Count(); ++i) {
        pipes.push_back(registry.GetAt(i)->hPipe);
    }
    return pipes;
}

class SkarnPipeRegistry : public ::testing::Test {
protected:
    // The registry's destructor leaves its entries to the plug-in object, which frees them.
    void TearDown() override { registry.Clear(); }

    DataPipeRegistry registry;
};

} // namespace

TEST_F(SkarnPipeRegistry, AnEmptyRegistryFindsNothing) {
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_EQ(registry.Find("CAM-FRONT-0001"), nullptr);
    EXPECT_EQ(registry.Find(""), nullptr);
    EXPECT_EQ(registry.GetAt(0), nullptr);
}

TEST_F(SkarnPipeRegistry, FindMatchesTheWholeKeyExactlyAndTakesTheFirstInListOrder) {
    DATAPIPE* front = entry("CAM-FRONT-0001", 1);
    DATAPIPE* yard = entry("CAM-YARD-0002", 2);
    DATAPIPE* frontAgain = entry("CAM-FRONT-0001", 3);
    registry.Add(front);
    registry.Add(yard);
    registry.Add(frontAgain);

    EXPECT_EQ(registry.Find("CAM-FRONT-0001"), front);
    EXPECT_EQ(registry.Find("CAM-YARD-0002"), yard);
    long pipe = 0;
    EXPECT_TRUE(registry.FindPipe("CAM-FRONT-0001", pipe));
    EXPECT_EQ(pipe, 1);
    EXPECT_TRUE(registry.FindPipe("CAM-YARD-0002", pipe));
    EXPECT_EQ(pipe, 2);
    const char* misses[] = {"cam-front-0001", "CAM-FRONT-000", "CAM-FRONT-00011", "", "CAM"};
    for (const char* key : misses) {
        EXPECT_EQ(registry.Find(key), nullptr) << key;
        pipe = 77;
        EXPECT_FALSE(registry.FindPipe(key, pipe)) << key;
        EXPECT_EQ(pipe, 77) << key;
    }
}

TEST_F(SkarnPipeRegistry, GetAtGivesTheEntriesInTheOrderAddedAndNothingPastTheEnd) {
    registry.Add(entry("A", 10));
    registry.Add(entry("B", 20));
    EXPECT_EQ(pipesInOrder(registry), (std::vector<long>{10, 20}));
    EXPECT_EQ(registry.GetAt(2), nullptr);
    EXPECT_EQ(registry.GetAt(size_t(-1)), nullptr);
    long pipe = 0;
    EXPECT_TRUE(registry.PipeAt(1, pipe));
    EXPECT_EQ(pipe, 20);
    pipe = 77;
    EXPECT_FALSE(registry.PipeAt(2, pipe));
    EXPECT_EQ(pipe, 77);
}

TEST_F(SkarnPipeRegistry, RemovingTheMiddleEntryKeepsTheOthersInOrder) {
    DATAPIPE* middle = entry("B", 20);
    registry.Add(entry("A", 10));
    registry.Add(middle);
    registry.Add(entry("C", 30));
    registry.Remove(middle);
    EXPECT_EQ(pipesInOrder(registry), (std::vector<long>{10, 30}));
    EXPECT_EQ(registry.Find("B"), nullptr);
}

TEST_F(SkarnPipeRegistry, RemoveGoesByIdentityAndIgnoresAnEntryNotListed) {
    registry.Add(entry("A", 10));
    // Same key and same pipe as the listed entry, but another address. Only a comparison of
    // pointers leaves the list at one entry.
    DATAPIPE* lookalike = entry("A", 10);
    registry.Remove(lookalike);
    registry.Remove(nullptr);
    EXPECT_EQ(pipesInOrder(registry), (std::vector<long>{10}));
    delete lookalike; // never listed, so still ours
}

TEST_F(SkarnPipeRegistry, ClearEmptiesTheList) {
    registry.Add(entry("A", 10));
    registry.Add(entry("B", 20));
    registry.Clear();
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_EQ(registry.Find("A"), nullptr);
    EXPECT_EQ(registry.GetAt(0), nullptr);
    // A cleared registry can be filled again, and the new entry comes first.
    registry.Add(entry("C", 30));
    EXPECT_EQ(pipesInOrder(registry), (std::vector<long>{30}));
}

TEST_F(SkarnPipeRegistry, ThreadsAddingFindingAndRemovingAtOnceLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kEntries = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEntries; ++i) {
                const std::string key = "T" + std::to_string(t) + "-" + std::to_string(i);
                DATAPIPE* added = entry(key.c_str(), t * kEntries + i);
                registry.Add(added);
                EXPECT_EQ(registry.Find(key.c_str()), added);
                registry.GetAt(registry.Count() / 2);
                // Pipes of entries other threads are removing, read as they go.
                const std::string other = "T" + std::to_string((t + 1) % kThreads) + "-" +
                                          std::to_string(i > 0 ? i - 1 : 0);
                long pipe = 0;
                registry.FindPipe(other.c_str(), pipe);
                registry.PipeAt(registry.Count() / 2, pipe);
                if (i % 2 == 1) {
                    registry.Remove(added);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(registry.Count(), size_t(kThreads * kEntries / 2));
    EXPECT_NE(registry.Find("T3-198"), nullptr);
    EXPECT_EQ(registry.Find("T3-199"), nullptr);
}
