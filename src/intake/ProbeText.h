#pragma once
#include <QString>

// Cutting single values out of ffmpeg's description of an input. Every parser
// takes any text, never fails and compares letters without regard to case.
// Several of them give their value only on a line from which the values read
// before have been removed (see readProbeReport).
namespace Functions {

QString getFFmpegVideoStreamID(const QString &line);   // "0:0(und)"; "No Codec"
QString getFFmpegVideoCodec(const QString &line);      // "h264 (High)"; "No Codec"
QString getFFmpegVideoPixelFormat(const QString &line); // " yuv420p"; "No pixelformat"; ""
QString getFFmpegVideoResolution(const QString &line); // "1920x1080"
QString getFFmpegVideoSAR(const QString &line);        // "SAR 1:1 DAR 16:9"; ""
QString getFFmpegVideoBitrate(const QString &line);    // "4998 kb/s"; ""
QString getFFmpegVideoFPS(const QString &line);        // "25 fps"; ""
QString getFFmpegAudioStreamID(const QString &line);   // from "Stream #" on, trimmed; "No Codec"
QString getFFmpegAudioCodec(const QString &line);      // "aac (LC)"; "No Codec"
QString getFFmpegAudioBitrate(const QString &line);    // "128 kb/s (default)"; ""
QString getFFmpegAudioSampelRate(const QString &line); // "48000 HZ"; ""
QString getFFmpegAudioChannels(const QString &line);   // text before the first ", ", trimmed
QString getFFmpegSubtitleStream(const QString &line);  // the line itself; "No Codec"
QString getFFmpegSubtitleLanguages(const QString &line); // "(eng)"; "(und)"
QString GetFFmpegFileTime(const QString &line);        // "00:01:23.45", "N/A"; ""
QString GetFFmpegTotalBitrate(const QString &line);    // " 5000 kb/s"; ""
QString getFFmpegChaptersStreamID(const QString &line); // the trimmed line; "No Chapters"

// A byte count as size text: "0 Bytes", "1.50 KB", "1024.00 GB".
QString ConvertToMB(quint64 bytes);

} // namespace Functions
