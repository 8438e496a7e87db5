#include "BuiltInPresetTable.h"

#include "TestItems.h"
#include "model/AdvancedDefaults.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "text/Translations.h"

namespace BuiltInPresets {

namespace {

using S = Source;

// A device or web service: H.264 and AAC in stereo within its size and rate.
constexpr Row device(const char *name, const char *container, const char *extension, int width, int height,
                     const char *fps, const char *rate, qint64 profile, const char *level,
                     const char *audioBitrate = "128kbit/s", const char *sampleRate = nullptr, int probeSampleRate = 0)
{
    const bool mov = extension[1] == 'm' && extension[2] == 'o';
    return {.name = name, .container = container, .extension = extension, .videoCodec = "H264", .width = width,
            .height = height, .fps = fps, .audioCodec = "AAC", .audioBitrate = audioBitrate,
            .sampleRate = sampleRate, .channels = "Stereo", .h264Profile = profile, .h264Level = level,
            .format = mov ? "mov" : "mp4", .probeVideo = "h264", .probeAudio = "aac", .rate = rate,
            .probeSampleRate = probeSampleRate, .probeChannels = 2};
}

// Containers take the dispatch's default codecs; devices and web services
// H.264 and AAC within what the device plays. Vorbis is written in stereo:
// ffmpeg's own encoder takes two channels only.
constexpr Row kRows[] = {
    // Containers.
    {.name = "MP4 Container [.mp4]", .container = "MP4", .extension = ".mp4", .videoCodec = "H264", .audioCodec = "AAC",
     .format = "mp4", .probeVideo = "h264", .probeAudio = "aac"},
    {.name = "MOV Container [.mov]", .container = "MOV", .extension = ".mov", .videoCodec = "H264", .audioCodec = "AAC",
     .format = "mov", .probeVideo = "h264", .probeAudio = "aac"},
    {.name = "Matroska Container [.mkv]", .container = "MKV", .extension = ".mkv", .videoCodec = "H264",
     .audioCodec = "AAC", .format = "matroska", .probeVideo = "h264", .probeAudio = "aac"},
    {.name = "AVI Container [.avi]", .container = "AVI", .extension = ".avi", .videoCodec = "MSMPEG4",
     .audioCodec = "AC3", .format = "avi", .probeVideo = "msmpeg4v3", .probeAudio = "ac3"},
    {.name = "MPEG Container [.mpg]", .container = "MPEG", .extension = ".mpg", .videoCodec = "MPEG2VIDEO",
     .audioCodec = "MP3", .format = "mpeg", .probeVideo = "mpeg2video", .probeAudio = "mp3"},
    {.name = "MPEG TS Container [.ts]", .container = "MPEG TS", .extension = ".ts", .videoCodec = "MPEG2VIDEO",
     .audioCodec = "AC3", .format = "mpegts", .probeVideo = "mpeg2video", .probeAudio = "ac3"},
    {.name = "MPEG PS Container [.ps]", .container = "MPEG PS", .extension = ".ps", .videoCodec = "MPEG2VIDEO",
     .audioCodec = "AC3", .format = "mpeg", .probeVideo = "mpeg2video", .probeAudio = "ac3"},
    {.name = "AVCHD Container [.m2ts]", .container = "AVCHD", .extension = ".m2ts", .videoCodec = "MPEG2VIDEO",
     .audioCodec = "AC3", .format = "mpegts", .probeVideo = "mpeg2video", .probeAudio = "ac3"},
    {.name = "VOB Container [.vob]", .container = "VOB", .extension = ".vob", .videoCodec = "MPEG2VIDEO",
     .audioCodec = "AC3", .format = "mpeg", .probeVideo = "mpeg2video", .probeAudio = "ac3"},
    {.name = "MXF Container [.mxf]", .container = "MXF", .extension = ".mxf", .videoCodec = "MPEG2VIDEO",
     .audioCodec = "PCM_S16LE", .sampleRate = "48000Hz", .format = "mxf", .probeVideo = "mpeg2video",
     .probeAudio = "pcm_s16le", .probeSampleRate = 48000},
    {.name = "WEBM Container [.webm]", .container = "WEBM", .extension = ".webm", .videoCodec = "VP8",
     .audioCodec = "OGG", .channels = "Stereo", .format = "webm", .probeVideo = "vp8", .probeAudio = "vorbis",
     .probeChannels = 2},
    {.name = "GXF Container [.gxf]", .container = "GXF", .extension = ".gxf", .videoCodec = "MPEG2VIDEO", .width = 720,
     .height = 576, .fps = "25fps PAL", .audioCodec = "PCM_S16LE", .sampleRate = "48000Hz", .channels = "mono",
     .format = "gxf", .probeVideo = "mpeg2video", .probeAudio = "pcm_s16le", .rate = "25/1",
     .probeSampleRate = 48000, .probeChannels = 1},
    {.name = "FLV Container [.flv]", .container = "FLV", .extension = ".flv", .videoCodec = "SORENSON",
     .audioCodec = "AAC", .format = "flv", .probeVideo = "flv1", .probeAudio = "aac"},
    {.name = "OGG Container [.ogg]", .container = "OGG", .extension = ".ogg", .videoCodec = "THEORA",
     .audioCodec = "OGG", .channels = "Stereo", .format = "ogg", .probeVideo = "theora", .probeAudio = "vorbis",
     .probeChannels = 2},
    {.name = "3GP Container [.3gp]", .container = "3GP", .extension = ".3gp", .videoCodec = "H264", .audioCodec = "AAC",
     .format = "3gp", .probeVideo = "h264", .probeAudio = "aac"},
    {.name = "ASF Container [.asf]", .container = "ASF", .extension = ".asf", .videoCodec = "WMV2",
     .audioCodec = "WMA2", .format = "asf", .probeVideo = "wmv2", .probeAudio = "wmav2"},
    {.name = "RealMedia Container [.rm]", .container = "RealMedia", .extension = ".rm", .videoCodec = "RV20",
     .audioCodec = "AC3", .format = "rm", .probeVideo = "rv20", .probeAudio = "ac3"},
    {.name = "AVS Container [.cavs]", .container = "AVS", .extension = ".cavs", .videoCodec = "AVS",
     .audioCodec = "AAC", .refused = true},

    // Devices and web services: H.264 and AAC in stereo at the device's size and rate.
    device("Apple TV [.mp4]", "MP4", ".mp4", 1280, 720, "24fps", "24/1", 2, "3.1", "160kbit/s"),
    device("Apple TV2 [.mp4]", "MP4", ".mp4", 1280, 720, "29.97fps NTSC", "30000/1001", 2, "3.1", "160kbit/s"),
    device("Apple TV3 [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.0", "160kbit/s"),
    device("iPhone3G iPod Touch [.m4v]", "MP4", ".m4v", 480, 320, "29.97fps NTSC", "30000/1001", 1, "3.0"),
    device("iPhone4 [.mp4]", "MP4", ".mp4", 1280, 720, "29.97fps NTSC", "30000/1001", 2, "3.1"),
    device("iPhone4s [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.1"),
    device("iPhone5 [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.1"),
    device("iPhone6 [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.2"),
    device("iPhone6Plus [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.2"),
    device("iPad Pro [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.2", "160kbit/s"),
    device("iPad [.mp4]", "MP4", ".mp4", 1280, 720, "29.97fps NTSC", "30000/1001", 2, "3.1", "160kbit/s"),
    device("iPad Retina [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.1", "160kbit/s"),
    device("iPad Mini [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.1", "160kbit/s"),
    device("SONY PS3 [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.1", "192kbit/s"),
    device("SONY PS4 [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.2", "192kbit/s"),
    device("SONY VITA [.mp4]", "MP4", ".mp4", 960, 544, "29.97fps NTSC", "30000/1001", 2, "3.1"),
    device("SONY PSP [.mp4]", "MP4", ".mp4", 480, 272, "29.97fps NTSC", "30000/1001", 2, "3.0", "128kbit/s", "48000Hz", 48000),
    device("MS XBOX ONE [.mov]", "MOV", ".mov", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.2", "192kbit/s"),
    device("MS X360 [.mov]", "MOV", ".mov", 1280, 720, "29.97fps NTSC", "30000/1001", 2, "4.1"),
    device("Nintendo WiiU [.mp4]", "MP4", ".mp4", 1280, 720, "29.97fps NTSC", "30000/1001", 2, "3.1"),
    // The Wii plays no H.264: Motion JPEG and PCM in AVI, at its 640x480.
    {.name = "Nintendo Wii [.avi]", .container = "AVI", .extension = ".avi", .videoCodec = "MJPEG", .width = 640,
     .height = 480, .fps = "29.97fps NTSC", .pixelFormat = "YUVJ420p", .audioCodec = "PCM_S16LE",
     .sampleRate = "44100Hz", .channels = "Stereo", .format = "avi", .probeVideo = "mjpeg",
     .probeAudio = "pcm_s16le", .rate = "30000/1001", .probeSampleRate = 44100, .probeChannels = 2},
    device("Facebook [.mp4]", "MP4", ".mp4", 1280, 720, "29.97fps NTSC", "30000/1001", 2, "3.1", "128kbit/s", "44100Hz", 44100),
    device("Vimeo [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.1", "320kbit/s", "48000Hz", 48000),
    device("YouTube [.mp4]", "MP4", ".mp4", 1920, 1080, "29.97fps NTSC", "30000/1001", 3, "4.2", "384kbit/s", "48000Hz", 48000),
    // Profiles.
    {.name = "H264 Main Profile [.mp4]", .container = "MP4", .extension = ".mp4", .videoCodec = "H264",
     .audioCodec = "AAC", .h264Profile = 2, .format = "mp4", .probeVideo = "h264", .probeAudio = "aac"},
    {.name = "H264 High Profile [.mp4]", .container = "MP4", .extension = ".mp4", .videoCodec = "H264",
     .audioCodec = "AAC", .h264Profile = 3, .format = "mp4", .probeVideo = "h264", .probeAudio = "aac"},
    {.name = "H265 Main Profile [.mp4]", .container = "MP4", .extension = ".mp4", .videoCodec = "H265", .crf = 25,
     .audioCodec = "AAC", .format = "mp4", .probeVideo = "hevc", .probeAudio = "aac"},
    {.name = "PRORES Standard Profile [.mov]", .container = "MOV", .extension = ".mov", .videoCodec = "PRORES",
     .crf = -1, .bitratePreset = 0, .pixelFormat = "YUV422p10le", .audioCodec = "PCM_S16LE",
     .sampleRate = "48000Hz", .proresProfile = 3, .format = "mov", .probeVideo = "prores",
     .probeAudio = "pcm_s16le", .probeSampleRate = 48000},
    {.name = "AVID DNxHD [.mov]", .container = "MOV", .extension = ".mov", .videoCodec = "DNxHD", .width = 1920,
     .height = 1080, .fps = "25fps PAL", .crf = -1, .bitrate = "120000", .bitratePreset = 0,
     .pixelFormat = "YUV422p", .audioCodec = "PCM_S16LE", .sampleRate = "48000Hz", .channels = "Stereo",
     .source = S::Hd1080, .format = "mov", .probeVideo = "dnxhd", .probeAudio = "pcm_s16le", .rate = "25/1",
     .probeSampleRate = 48000, .probeChannels = 2},
    {.name = "DV PAL [.dv]", .container = "MOV", .extension = ".dv", .videoCodec = "DVVIDEO", .width = 720,
     .height = 576, .fps = "25fps PAL", .crf = -1, .bitratePreset = 0, .audioCodec = "PCM_S16LE",
     .sampleRate = "48000Hz", .channels = "Stereo", .source = S::Pal, .format = "dv", .probeVideo = "dvvideo",
     .probeAudio = "pcm_s16le", .rate = "25/1", .probeSampleRate = 48000, .probeChannels = 2},
    {.name = "DV NTSC [.dv]", .container = "MOV", .extension = ".dv", .videoCodec = "DVVIDEO", .width = 720,
     .height = 480, .fps = "29.97fps NTSC", .crf = -1, .bitratePreset = 0, .pixelFormat = "YUV411p",
     .audioCodec = "PCM_S16LE", .sampleRate = "48000Hz", .channels = "Stereo", .source = S::Ntsc, .format = "dv",
     .probeVideo = "dvvideo", .probeAudio = "pcm_s16le", .rate = "30000/1001", .probeSampleRate = 48000,
     .probeChannels = 2},
    {.name = "RealMedia [.rm]", .container = "RealMedia", .extension = ".rm", .videoCodec = "RV20",
     .audioCodec = "RA_144", .sampleRate = "8000Hz", .channels = "mono", .format = "rm", .probeVideo = "rv20",
     .probeAudio = "ra_144", .probeSampleRate = 8000, .probeChannels = 1},
    {.name = "AVS [.cavs]", .container = "AVS", .extension = ".cavs", .videoCodec = "AVS", .audioCodec = "AAC",
     .refused = true},
    {.name = "Animated GIF [.gif]", .container = "GIF", .extension = ".gif", .videoCodec = "GIF", .fps = "10fps",
     .crf = -1, .pixelFormat = "Original", .format = "gif", .probeVideo = "gif", .rate = "10/1"},
    {.name = "WMV2 [.wmv]", .container = "ASF", .extension = ".wmv", .videoCodec = "WMV2", .audioCodec = "WMA2",
     .audioBitrate = "192kbit/s", .format = "asf", .probeVideo = "wmv2", .probeAudio = "wmav2"},

    // Audio-only formats.
    {.name = "MP3 [.mp3]", .container = "MP3", .extension = ".mp3", .audioCodec = "MP3", .audioBitrate = "192kbit/s",
     .format = "mp3", .probeAudio = "mp3"},
    {.name = "OGG [.ogg]", .container = "OGG", .extension = ".ogg", .audioCodec = "OGG", .audioBitrate = "192kbit/s",
     .channels = "Stereo", .format = "ogg", .probeAudio = "vorbis", .probeChannels = 2},
    {.name = "AAC [.m4a]", .container = "AAC", .extension = ".m4a", .audioCodec = "AAC", .audioBitrate = "192kbit/s",
     .format = "mp4", .probeAudio = "aac"},
    {.name = "WAV [.wav]", .container = "WAV", .extension = ".wav", .audioCodec = "PCM_S16LE", .format = "wav",
     .probeAudio = "pcm_s16le"},
    {.name = "FLAC [.flac]", .container = "FLAC", .extension = ".flac", .audioCodec = "FLAC", .format = "flac",
     .probeAudio = "flac"},
    {.name = "ALAC [.m4a]", .container = "ALAC", .extension = ".m4a", .audioCodec = "ALAC", .format = "mp4",
     .probeAudio = "alac"},
    {.name = "AC3 [.ac3]", .container = "AC3", .extension = ".ac3", .audioCodec = "AC3", .audioBitrate = "384kbit/s",
     .format = "ac3", .probeAudio = "ac3"},
    {.name = "CAF [.caf]", .container = "CAF", .extension = ".caf", .audioCodec = "PCM_S16LE", .format = "caf",
     .probeAudio = "pcm_s16le"},
    {.name = "WMA2 [.wma]", .container = "WMA2", .extension = ".wma", .audioCodec = "WMA2",
     .audioBitrate = "192kbit/s", .format = "asf", .probeAudio = "wmav2"},
};

QString text(const char *s) { return s ? QString::fromUtf8(s) : Translations::Resolution_Original(); }

} // namespace

std::span<const Row> rows() { return kRows; }

QString fileName(const char *name)
{
    QString out;
    for (const QChar c : QString::fromUtf8(name).toLower()) {
        if (c.isLetterOrNumber())
            out += c;
        else if (!out.isEmpty() && !out.endsWith(u'_'))
            out += u'_';
    }
    while (out.endsWith(u'_'))
        out.chop(1);
    return out + QStringLiteral(".prf");
}

std::shared_ptr<batchObject> makeTemplate()
{
    auto item = TestItems::listItem();
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, stereo\n");
    AdvancedObject &adv = *item->EncodeAdvancedObject.at(0);
    AdvancedDefaults::apply(adv);
    adv.EncodeOption_264Partitions = Translations::Option_Default();
    return TestItems::append(item, true);
}

void apply(const Row &row, batchObject &item)
{
    item.EncodePreset = QString::fromUtf8(row.name);
    item.EncodePresetName = item.EncodePreset;
    item.EncodeContainer = QString::fromUtf8(row.container);
    item.EncodeFileExtension = QString::fromUtf8(row.extension);
    // The fast-start flag is for the MP4 family's video files only.
    const QString &x = item.EncodeFileExtension;
    const bool mp4Family = row.videoCodec
        && (x == QLatin1String(".mp4") || x == QLatin1String(".mov") || x == QLatin1String(".m4v")
            || x == QLatin1String(".3gp"));
    item.EncodeGeneralObject.at(0)->EncodeOption_WriteMoovAtom = mp4Family;

    AdvancedObject &adv = *item.EncodeAdvancedObject.at(0);
    adv.EncodeOption_264Profile = row.h264Profile;
    adv.EncodeOption_264Level = row.h264Level ? QString::fromUtf8(row.h264Level) : QString();
    adv.EncodeOption_ProresProfile = row.proresProfile;

    item.EncodeVideoStreamsObjects.clear();
    if (row.videoCodec) {
        auto v = std::make_shared<VideoObject>();
        v->codec = QString::fromUtf8(row.videoCodec);
        v->resolution = row.width ? QStringLiteral("%1x%2").arg(row.width).arg(row.height) : text(nullptr);
        if (row.width) {
            v->resolutionX = QString::number(row.width);
            v->resolutionY = QString::number(row.height);
        }
        v->fps = text(row.fps);
        v->PixelFormat = QString::fromUtf8(row.pixelFormat);
        v->bitratePreset = row.bitratePreset;
        v->CRF = row.crf;
        v->bitrateManual = QString::fromUtf8(row.bitrate);
        item.EncodeVideoStreamsObjects.append(v);
    }
    item.EncodeAudioStreamsObjects.clear();
    if (row.audioCodec) {
        auto a = std::make_shared<AudioObject>();
        a->codec = QString::fromUtf8(row.audioCodec);
        a->sampelrate = row.sampleRate ? QString::fromUtf8(row.sampleRate) : QStringLiteral("0");
        a->bitrate = QString::fromUtf8(row.audioBitrate);
        a->channels = row.channels ? QString::fromUtf8(row.channels) : QStringLiteral("0");
        a->language = Translations::Option_Default();
        a->streamID = 0;
        item.EncodeAudioStreamsObjects.append(a);
    }
}

} // namespace BuiltInPresets
