#include "TestItems.h"

#include "model/Properties.h"
#include "model/batchObject.h"

namespace TestItems {

std::shared_ptr<batchObject> item(const QString &source)
{
    auto made = std::make_shared<batchObject>();
    if (!source.isEmpty())
        made->sourcePath = makeFileRef(source);
    return made;
}

std::shared_ptr<batchObject> listItem(const QString &source)
{
    auto made = item(source);
    made->EncodeGeneralObject << std::make_shared<GeneralObject>();
    made->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    return made;
}

std::shared_ptr<batchObject> inState(qint64 status, bool converting)
{
    auto made = item();
    made->status = status;
    made->IsConverting = converting;
    return made;
}

std::shared_ptr<batchObject> append(std::shared_ptr<batchObject> item, bool select)
{
    Properties::batchList.append(item);
    if (select)
        Properties::selectedBatch = Properties::batchList.size() - 1;
    return item;
}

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

std::shared_ptr<batchObject> probedClip(const QString &source, const QString &folder)
{
    auto item = append(listItem(source));
    item->destinationPath = makeFileRef(folder);
    item->EncodeFileExtension = QStringLiteral(".mp4");
    item->EncodeContainer = QStringLiteral("MP4");
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps");
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 44100 Hz, mono, fltp");
    describeClip(*item, 1.0);
    addH264Aac(*item);
    return item;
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
