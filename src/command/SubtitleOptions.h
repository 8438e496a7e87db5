#pragma once
#include <QString>

class batchObject;
class SubtitleObject;

// Helpers of the subtitle section that other sections must agree with.
namespace EncodeFunctions {


// ffmpeg's escaping of a value inside a filter's option list (\ ' : = and
// blanks at either end), and of a filter's arguments inside a filter graph
// (\ ' [ ] , ; and blanks at either end). A value placed in a graph takes both,
// option level first.
QString filterOptionEscaped(const QString &text);
QString filterGraphEscaped(const QString &text);

// Whether the item's soft subtitles are refused as a whole: an external
// subtitle file the output container cannot carry. The subtitle section then
// adds no subtitle input and no codec option, so no soft subtitle may be mapped.
bool softSubtitlesRefused(const batchObject &item);

// Whether a soft entry becomes an extra input of the command (an external file
// that is set); the stream mapping numbers inputs by this.
bool softSubtitleAddsInput(const SubtitleObject &entry);

// A subtitle probe line naming an image codec (pgs_subtitle, dvd_subtitle,
// dvb_subtitle), as opposed to a text subtitle stream.
bool isImageSubtitleStream(const QString &probeLine);

} // namespace EncodeFunctions
