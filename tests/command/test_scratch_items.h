#pragma once
#include "TestItems.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <memory>

// Batch items for the section compiler tests: each test starts from an empty
// batch list and clean scratch state, and builds the items it needs.
namespace SectionItems {

inline void reset()
{
    Properties::batchList.clear();
    Properties::LibXvidAvailable = false;
    Properties::LibVorbisAvailable = false;
    Properties::hasAACAudioCoreSuppport = false;
    Properties::VOBAspectratio = QString();
    EncodeFunctions::clearScratchState();
}

// An item with its general and advanced records and a probed 1920x1080 25 fps
// source with one stereo audio stream.
inline std::shared_ptr<batchObject> addItem()
{
    auto item = TestItems::listItem(QStringLiteral("/media/clip.mov"));
    item->outputFile = makeFileRef(QStringLiteral("/media/out/clip.mp4"));
    item->EncodeContainer = QStringLiteral("MP4");
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 1920x1080, 25 fps\n");
    item->VideoResolution = QStringLiteral("1920x1080");
    item->VideoFPS = QStringLiteral("25");
    item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)\n");
    item->AudioCodec = QStringLiteral("aac (LC)");
    item->AudioBitrate = QStringLiteral("128");
    item->AudioChannels = QStringLiteral("stereo");
    item->AudioSampleRate = QStringLiteral("48000 HZ");
    item->PlayTime = QStringLiteral("00:10:00.00");
    Properties::batchList.append(item);
    return item;
}

inline qint64 indexOf(const std::shared_ptr<batchObject> &item) { return Properties::batchList.indexOf(item); }

inline VideoObject &addVideo(batchObject &item, const QString &codec)
{
    auto v = std::make_shared<VideoObject>();
    v->codec = codec;
    v->CRF = -1;
    v->resolution = QStringLiteral("Original");
    v->fps = QStringLiteral("Original");
    v->aspectratio = 12; // no aspect piece unless a test asks for one
    item.EncodeVideoStreamsObjects.append(v);
    return *v;
}

inline AudioObject &addAudio(batchObject &item, const QString &codec, const QString &bitrate = QStringLiteral("128kbit/s"))
{
    auto a = std::make_shared<AudioObject>();
    a->codec = codec;
    a->bitrate = bitrate;
    a->sampelrate = QStringLiteral("Original");
    a->channels = QStringLiteral("Original");
    a->language = QStringLiteral("Default");
    item.EncodeAudioStreamsObjects.append(a);
    return *a;
}

// The channel-map slots of a filter record, in the page's grid order.
inline void setChannelSlots(FilterObject &f, std::initializer_list<qint64> fl_fc_fr_ml_mc_mr_bl_br)
{
    qint64 FilterObject::*const fields[] = {
        &FilterObject::ChannelMappingFL, &FilterObject::ChannelMappingFC, &FilterObject::ChannelMappingFR,
        &FilterObject::ChannelMappingML, &FilterObject::ChannelMappingMC, &FilterObject::ChannelMappingMR,
        &FilterObject::ChannelMappingBL, &FilterObject::ChannelMappingBR};
    qsizetype i = 0;
    for (const qint64 value : fl_fc_fr_ml_mc_mr_bl_br)
        f.*fields[i++] = value;
}

} // namespace SectionItems
