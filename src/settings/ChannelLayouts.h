#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

// The Audio page's "Channel Specifier" rows for a source stream's layout.
// Row 0 keeps every channel; row k takes channel k - 1 of the stream, so the
// rows follow ffmpeg's channel order for the layout exactly.
namespace Functions {

struct ChannelRows {
    QStringList rows;
    bool selectFirst = true;  // false only when nothing about the layout was found
};

// From one probe line of an audio stream, e.g.
// "Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp" -> "Default (Stereo)", "Front Left", "Front Right".
// A named layout wins; else "N channels," gives "Default" and "Channel 1".."Channel N"; else "Default".
ChannelRows channelLayoutRows(const QString &streamText);

// Appends the rows to the popup (the caller empties it first) and selects row 0.
void appendChannelLayout(QComboBox &popup, const QString &streamText);

// The settings window's Convert_AudioMapChannelMapping; true whenever it returns.
bool Load_ChannelLayout(const QString &streamText);

} // namespace Functions
