#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// Burning a made disc image with xorriso: the writers are looked up off the
// main thread, the user picks one (a test burn, a disc left appendable), the
// burn runs under a progress dialog and its end is reported.
namespace DiscBurner {

struct Choice
{
    QString writer;
    bool testBurn = false;
    bool appendable = false;  // leave the disc open for later sessions
};

// The writers in the output of "xorriso --devices".
QStringList parseDevices(const QString &output);
QStringList burnArguments(const Choice &choice, const QString &image);

// Stand-ins for the writer dialog and the message box; empty: the real ones.
inline std::function<bool(const QStringList &writers, Choice &choice)> chooseWriter;
inline std::function<void(const QString &text)> message;

// The texts of those two messages, for the image's file name.
QString noXorrisoText(const QString &imageName);
QString noWriterText(const QString &imageName);

// Offers to burn the image; returns at once, the writer lookup and the burn
// outlive the call. Without xorriso, or without a writer, one message (a
// different one for each) names the image.
void offer(const QString &image);

} // namespace DiscBurner
