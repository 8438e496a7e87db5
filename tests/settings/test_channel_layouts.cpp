#include "settings/ChannelLayouts.h"
#include "settings/WindowSettings.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Functions::channelLayoutRows;

TEST(ChannelLayouts, RowsFollowTheFirstTokenFound)
{
    const struct {
        const char *text;
        int rows;
        const char *first;
        const char *last;
    } cases[] = {
        {"Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s", 3, "Default (Stereo)", "Front Right"},
        {"Stream #0:1: Audio: ac3, 48000 Hz, 5.1(side), fltp", 7, "Default (FL+FR+FC+LFE+SL+SR)", "Side Right"},
        {"Audio: pcm, 48000 Hz, 5.1, s16", 7, "Default (FL+FR+FC+LFE+BL+BR)", "Back Right"},
        {"Audio: flac, 96000 Hz, 7.1, s32", 9, "Default (FL+FR+FC+LFE+BL+BR+SL+SR)", "Side Right"},
        {"Audio: x, MONO, STEREO, s16", 2, "Default (Mono)", "Front Center"},
        {"Audio: x, 44100 Hz, QUAD(SIDE), s16", 5, "Default (FL+FR+SL+SR)", "Side Right"},
        {"Audio: x, 44100 Hz, 7.1(wide-side), s16", 9, "Default (FL+FR+FC+LFE+FLC+FRC+SL+SR)", "Side Right"},
        {"Audio: x, 44100 Hz, 6.1(front), s16", 8, "Default (FL+FR+LFE+FLC+FRC+SL+SR)", "Side Right"},
        {"Audio: pcm_s16le, 48000 Hz, 6 channels, s16", 7, "Default", "Channel 6"},
        {"Audio: pcm_s16le, 48000 Hz, 1 channels, s16", 2, "Default", "Channel 1"},
        {"Audio: pcm_s16le, 48000 Hz, 12 channels, s16", 13, "Default", "Channel 12"},
        {"Audio: pcm_s16le, 48000 Hz, 0 channels, s16", 1, "Default", "Default"},
        {"no layout at all", 1, "Default", "Default"},
    };
    for (const auto &c : cases) {
        const auto r = channelLayoutRows(QString::fromLatin1(c.text));
        ASSERT_EQ(r.rows.size(), c.rows) << c.text;
        EXPECT_EQ(r.rows.first(), QString::fromLatin1(c.first)) << c.text;
        EXPECT_EQ(r.rows.last(), QString::fromLatin1(c.last)) << c.text;
    }
    EXPECT_FALSE(channelLayoutRows(QStringLiteral("nothing")).selectFirst);
    EXPECT_TRUE(channelLayoutRows(QStringLiteral(", 2 channels,")).selectFirst);
    const QStringList wide = channelLayoutRows(QStringLiteral(", 7.1,")).rows;
    EXPECT_EQ(wide.at(7), QStringLiteral("Side Left"));
    EXPECT_EQ(wide.at(3), QStringLiteral("Front Center"));
}

TEST(ChannelLayouts, AppendsAndSelectsRowZeroWithOneChange)
{
    QComboBox popup;
    QSignalSpy changes(&popup, &QComboBox::currentIndexChanged);
    Functions::appendChannelLayout(popup, QStringLiteral("Audio: aac, 48000 Hz, stereo, fltp"));
    EXPECT_EQ(popup.currentIndex(), 0);
    EXPECT_EQ(changes.count(), 1);
    Functions::appendChannelLayout(popup, QStringLiteral("Audio: aac, 48000 Hz, mono, fltp"));
    ASSERT_EQ(popup.count(), 5);  // both sets, one after the other
    EXPECT_EQ(popup.itemText(3), QStringLiteral("Default (Mono)"));
}

TEST(ChannelLayouts, FillTheAudioPagesChannelSpecifier)
{
    auto *popup = WindowSettings::instance()->control<QComboBox>("Convert_AudioMapChannelMapping");
    popup->clear();
    EXPECT_TRUE(Functions::Load_ChannelLayout(QStringLiteral("Stream #0:1: Audio: ac3, 48000 Hz, 5.1(side), fltp")));
    ASSERT_EQ(popup->count(), 7);
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_EQ(popup->itemText(4), QStringLiteral("Center Sub"));
    popup->clear();
}
