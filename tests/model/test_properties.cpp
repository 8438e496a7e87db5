#include "TestItems.h"
#include "test_item_fixture.h"

#include "model/QueueQueries.h"

#include "platform/FolderWatcher.h"

// Only the values no other test changes for good are checked here.
TEST(Properties, StartingValues)
{
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(Properties::CopyPasteBuffer, -1);
    EXPECT_EQ(Properties::selectedAudioStream, 0);
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_TRUE(Properties::bestanden.isEmpty());
    EXPECT_FALSE(Properties::DefaultBatchSettings);
    EXPECT_EQ(Properties::BatchThreadCounter, 0);
    EXPECT_FALSE(Properties::LibVidStabAvailable);
    EXPECT_FALSE(Properties::hasAACAudioCoreSuppport);
    EXPECT_FALSE(Properties::FFmpegPath.get());
    EXPECT_FALSE(Properties::OutputPath);
    EXPECT_EQ(Properties::OSXVersion, 0);
    EXPECT_FALSE(Properties::ProcessInfo);
    EXPECT_FALSE(Properties::Token);
    EXPECT_TRUE(Properties::VOBAspectratio.isEmpty());
    EXPECT_TRUE(Properties::iconPicture.isNull());
    EXPECT_FALSE(Properties::isAnimating);
    EXPECT_FALSE(Properties::isAnimating1);
    EXPECT_TRUE(Properties::CurrentEncodepresetName.isEmpty());

    ASSERT_EQ(Properties::WatchFolderfseventer.size(), 21);
    for (const auto &slot : Properties::WatchFolderfseventer)
        EXPECT_FALSE(slot);
    EXPECT_TRUE(Properties::WatchFolderBuffer1.isEmpty());
}

namespace {

struct QueueCase
{
    const char *name;
    // one entry per item: status code, and whether its job runs
    std::vector<std::pair<qint64, bool>> items;
    bool encoding;
    bool queued;
};

void PrintTo(const QueueCase &c, std::ostream *os) { *os << c.name; }

class QueueQueries : public ModelTest, public ::testing::WithParamInterface<QueueCase>
{};

} // namespace

TEST_P(QueueQueries, AnswerFromStatusAndConvertingFlag)
{
    for (const auto &[status, converting] : GetParam().items) {
        TestItems::append(TestItems::inState(status, converting));
    }
    EXPECT_EQ(Functions::checkIfEncoding(), GetParam().encoding);
    EXPECT_EQ(Functions::checkIfCeued(), GetParam().queued);
}

INSTANTIATE_TEST_SUITE_P(
    Model, QueueQueries,
    ::testing::Values(QueueCase{"EmptyList", {}, false, false},
                      QueueCase{"AllIdle", {{0, false}, {0, false}}, false, false},
                      QueueCase{"OnlyLastConverts", {{0, false}, {0, false}, {2, true}}, true, false},
                      QueueCase{"QueuedNothingRuns", {{0, false}, {1, false}}, false, true},
                      QueueCase{"ConvertingNothingQueued", {{2, true}, {0, false}}, true, false},
                      QueueCase{"CancelRequestedIsNotQueued", {{3, true}, {3, false}}, true, false},
                      QueueCase{"QueuedAndConverting", {{2, true}, {1, false}}, true, true},
                      // the two answers come from separate fields
                      QueueCase{"StatusTwoWithoutController", {{2, false}}, false, false}),
    [](const auto &info) { return std::string(info.param.name); });
