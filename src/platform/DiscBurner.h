#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// Burning a made disc image with xorriso: the user picks a writer (and a test
// burn), the burn runs under a progress dialog and its end is reported.
namespace DiscBurner {

struct Choice
{
    QString writer;
    bool testBurn = false;
};

// The writers in the output of "xorriso --devices".
QStringList parseDevices(const QString &output);
QStringList burnArguments(const Choice &choice, const QString &image);

// Stand-ins for the writer dialog and the message box; empty: the real ones.
inline std::function<bool(const QStringList &writers, Choice &choice)> chooseWriter;
inline std::function<void(const QString &text)> message;

// Offers to burn the image; the burn outlives the call. Without xorriso or a
// writer, one message names the image.
void offer(const QString &image);

} // namespace DiscBurner
