#include "TestItems.h"

#include "model/batchObject.h"

namespace TestItems {

void describeClip(batchObject &item, double seconds)
{
    item.VideoCodec = QStringLiteral("h264");
    item.VideoResolution = QStringLiteral("320x240");
    item.VideoFPS = QStringLiteral("25");
    item.AudioCodec = QStringLiteral("aac");
    item.AudioSampleRate = QStringLiteral("44100 HZ");
    item.AudioChannels = QStringLiteral("mono");
    item.PlayTime = seconds >= 2 ? QStringLiteral("00:00:02.00") : QStringLiteral("00:00:01.00");
}

void addH264Aac(batchObject &item, qint64 crf, const QString &audioBitrate)
{
    auto v = std::make_shared<VideoObject>();
    v->codec = QStringLiteral("H264");
    v->resolution = QStringLiteral("Original");
    v->fps = QStringLiteral("Original");
    v->CRF = crf;
    item.EncodeVideoStreamsObjects << v;
    auto a = std::make_shared<AudioObject>();
    a->codec = QStringLiteral("AAC");
    a->bitrate = audioBitrate;
    a->streamID = 0;
    item.EncodeAudioStreamsObjects << a;
}

} // namespace TestItems
