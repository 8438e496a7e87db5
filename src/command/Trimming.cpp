#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"

namespace EncodeFunctions {

bool compileTrimming(qint64 index)
{
    const auto &item = Properties::batchList.at(index);

    if (!item->EncodeChaptersObjects.isEmpty() && item->EncodeChaptersObjects.at(0)->ChaptersEncodeSelectedChapter) {
        const QString line = probeLine(item->ChaptersStreams, item->EncodeChaptersObjects.at(0)->ChaptersSelected + 1);
        const QString startField = NthField(line, QStringLiteral(","), 1);
        const QString endField = NthField(line, QStringLiteral(","), 2);
        // Everything after the words "start" and "end"; without the word the
        // field is read from the same fixed offset.
        const double start = Val(Mid(startField, InStr(startField, QStringLiteral("start")) + 5));
        const double end = Val(Mid(endField, InStr(endField, QStringLiteral("end")) + 3));
        item->EncodeTrimmingStart = SecondsToTime(start);
        item->EncodeTrimmingLength = SecondsToTime(end - start);
        TrimSSValue = QStringLiteral(" -ss ") + item->EncodeTrimmingStart;
        TrimTValue = QStringLiteral(" -t ") + item->EncodeTrimmingLength;
        return true;
    }

    if (item->EncodeTrimming) {
        TrimSSValue = QStringLiteral(" -ss ")
            + shellPath(item->EncodeTrimmingStart + u'.' + item->EncodeTrimmingStartFrame);
        TrimTValue = QStringLiteral(" -t ")
            + shellPath(item->EncodeTrimmingLength + u'.' + item->EncodeTrimmingStopFrame);
    }
    return true;
}

} // namespace EncodeFunctions
