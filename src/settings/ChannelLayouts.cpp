#include "settings/ChannelLayouts.h"
#include "settings/WindowSettings.h"

#include <QComboBox>
#include <QRegularExpression>

namespace Functions {

namespace {

struct Layout {
    const char *token;  // as ffmpeg writes it between commas; the comma keeps "5.1," out of "5.1(side),"
    const char *first;
    const char *channels;  // '|' between rows
};

// Tested in this order; the first token found decides.
constexpr Layout kLayouts[] = {
    {"Mono,", "Default (Mono)", "Front Center"},
    {"Stereo,", "Default (Stereo)", "Front Left|Front Right"},
    {"2.1,", "Default (FL+FR+LFE)", "Front Left|Front Right|Center Sub"},
    {"3.0,", "Default (FL+FR+FC)", "Front Left|Front Right|Front Center"},
    {"3.0(back),", "Default (FL+FR+BC)", "Front Left|Front Right|Back Center"},
    {"4.0,", "Default (FL+FR+FC+BC)", "Front Left|Front Right|Front Center|Back Center"},
    {"3.1,", "Default (FL+FR+FC+LFE)", "Front Left|Front Right|Front Center|Sub Center"},
    {"quad,", "Default (FL+FR+BL+BR)", "Front Left|Front Right|Back Left|Back Right"},
    {"quad(side),", "Default (FL+FR+SL+SR)", "Front Left|Front Right|Side Left|Side Right"},
    {"5.0,", "Default (FL+FR+FC+BL+BR)", "Front Left|Front Right|Front Center|Back Left|Back Right"},
    {"5.0(side),", "Default (FL+FR+FC+SL+SR)", "Front Left|Front Right|Front Center|Side Left|Side Right"},
    {"4.1,", "Default (FL+FR+FC+LFE+BC)", "Front Left|Front Right|Front Center|Center Sub|Back Center"},
    {"5.1,", "Default (FL+FR+FC+LFE+BL+BR)",
     "Front Left|Front Right|Front Center|Center Sub|Back Left|Back Right"},
    {"5.1(side),", "Default (FL+FR+FC+LFE+SL+SR)",
     "Front Left|Front Right|Front Center|Center Sub|Side Left|Side Right"},
    {"6.0,", "Default (FL+FR+FC+BC+SL+SR)",
     "Front Left|Front Right|Front Center|Back Center|Side Left|Side Right"},
    {"6.0(front),", "Default (FL+FR+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Left Center|Front Right Center|Side Left|Side Right"},
    {"6.1,", "Default (FL+FR+FC+LFE+BC+SL+SR)",
     "Front Left|Front Right|Front Center|Center Sub|Back Center|Side Left|Side Right"},
    {"6.1(front),", "Default (FL+FR+LFE+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Sub Center|Front Center Left|Front Center Right|Side Left|Side Right"},
    {"7.0,", "Default (FL+FR+FC+BL+BR+SL+SR)",
     "Front Left|Front Right|Front Center|Back Left|Back Right|Side Left|Side Right"},
    {"7.0(front),", "Default (FL+FR+FC+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Center|Front Center Left|Front Center Right|Side Left|Side Right"},
    {"7.1,", "Default (FL+FR+FC+LFE+BL+BR+SL+SR)",
     "Front Left|Front Right|Front Center|Sub Center|Back Left|Back Right|Side Left|Side Right"},
    {"7.1(wide),", "Default (FL+FR+FC+LFE+BL+BR+FLC+FRC)",
     "Front Left|Front Right|Front Center|Sub Center|Back Left|Back Right|Front Left Center|Front Right Center"},
    {"7.1(wide-side),", "Default (FL+FR+FC+LFE+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Center|Sub Center|Front Left Center|Front Right Center|Side Left|Side Right"},
};

} // namespace

ChannelRows channelLayoutRows(const QString &streamText)
{
    for (const Layout &layout : kLayouts) {
        if (streamText.contains(QLatin1String(layout.token), Qt::CaseInsensitive)) {
            ChannelRows result;
            result.rows << QString::fromLatin1(layout.first)
                        << QString::fromLatin1(layout.channels).split(QLatin1Char('|'));
            return result;
        }
    }
    ChannelRows result;
    result.rows << QStringLiteral("Default");
    // An unnamed layout: ", 12 channels," (counts of any length are read in full).
    static const QRegularExpression count(QStringLiteral(",\\s*(\\d+)\\s+channels,"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (streamText.contains(QLatin1String("channels,"), Qt::CaseInsensitive)) {
        const QRegularExpressionMatch m = count.match(streamText);
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        for (int i = 1; i <= n; ++i)
            result.rows << QStringLiteral("Channel ") + QString::number(i);
        return result;
    }
    result.selectFirst = false;
    return result;
}

void appendChannelLayout(QComboBox &popup, const QString &streamText)
{
    const ChannelRows rows = channelLayoutRows(streamText);
    popup.addItems(rows.rows);
    if (rows.selectFirst)
        popup.setCurrentIndex(0);
}

bool Load_ChannelLayout(const QString &streamText)
{
    if (auto *popup = qobject_cast<QComboBox *>(WindowSettings::instance()->find(
            QStringLiteral("Convert_AudioMapChannelMapping"))))
        appendChannelLayout(*popup, streamText);
    return true;
}

} // namespace Functions
