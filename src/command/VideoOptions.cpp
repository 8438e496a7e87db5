#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "command/SectionText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "services/Conversions.h"
#include "text/Translations.h"

#include <QRegularExpression>

#include <cmath>

using namespace SectionText;

namespace EncodeFunctions {

namespace {

struct EncoderRow
{
    const char *codec;   // the codec row text, letter case ignored
    const char *encoder; // what follows " -c:v "
    const char *strict;  // written before " -c:v ", or nullptr
};

// Codec rows whose ffmpeg encoder has another name. "XVID" and "Prores"
// depend on the build and the advanced record and are decided in code.
const EncoderRow kVideoEncoders[] = {
    {"DX50", "mpeg4", nullptr},
    {"H264", "libx264", nullptr},
    {"H265", "libx265", nullptr},
    {"THEORA", "libtheora", nullptr},
    {"JPEG2000", "jpeg2000", nullptr},
    {"QUICKTIME RLE", "qtrle", nullptr},
    {"VP8", "libvpx", nullptr},
    {"VP9", "libvpx-vp9", nullptr},
    {"AVS", "libxavs", nullptr},
    {"Sorenson", "flv", nullptr},
    {"Screen Video", "flashsv", nullptr},
    {"Screen Video 2", "flashsv2", nullptr},
    {"HAP", "hap", nullptr},
    {"AMV", "amv", " -strict -1"},
    {"AVUI", "avui", " -strict -2"},
    {"GIF", "gif", nullptr},
};

const char *const kProresEncoders[] = {"prores", "prores_ks", "prores_aw"};

// The ffmpeg encoder for a codec text ("copy" passes through); appends the
// strictness option some encoders need to `strict`.
QString videoEncoder(const QString &codec, const batchObject &item, QString &strict)
{
    if (same(codec, QStringLiteral("copy")))
        return QStringLiteral("copy");
    if (same(codec, QStringLiteral("XVID")))
        return Properties::LibXvidAvailable ? QStringLiteral("libxvid") : QStringLiteral("mpeg4");
    if (same(codec, QStringLiteral("Prores"))) {
        const qint64 row = item.EncodeAdvancedObject.at(0)->EncodeOption_ProresEncoder;
        return QLatin1String(row >= 0 && row <= 2 ? kProresEncoders[row] : "prores");
    }
    for (const EncoderRow &row : kVideoEncoders) {
        if (same(codec, QLatin1String(row.codec))) {
            if (row.strict)
                strict += QLatin1String(row.strict);
            return QLatin1String(row.encoder);
        }
    }
    // Any other codec row names its encoder itself; kept one word whatever it holds.
    return word(codec.toLower());
}

// ffmpeg's own target formats: a stored target must be one of them.
bool isFfmpegTarget(const QString &target)
{
    static const QRegularExpression re(QStringLiteral("^(pal|ntsc|film)-(vcd|svcd|dvd|dv|dv50)$"));
    return re.match(target).hasMatch();
}

// Width and height texts of a probe size "WxH", as numbers; false without an x.
bool splitSize(const QString &size, QString &width, QString &height)
{
    const qsizetype x = size.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    if (x < 0)
        return false;
    width = number(size.left(x));
    height = number(size.mid(x + 1));
    return true;
}

bool isAuto(const QString &text) { return text.isEmpty() || same(text, QStringLiteral("Auto")); }

// Everything one video record adds; `result` and the item's summary grow.
class VideoRecordSteps
{
public:
    VideoRecordSteps(qint64 index, batchObject &item, const VideoObject &video, QString &result)
        : m_index(index), m_item(item), m_video(video), m_first(*item.EncodeVideoStreamsObjects.at(0)),
          m_result(result)
    {
    }

    void run()
    {
        QString encoderText = m_video.codec;
        if (same(encoderText, QStringLiteral("Passthru"))) {
            encoderText = QStringLiteral("copy");
            isVideoPassthru = true;
        }
        m_item.StatusVideoText = encoderText;

        QString strict;
        const QString encoder = videoEncoder(encoderText, m_item, strict);
        m_result += strict + QStringLiteral(" -c:v ") + encoder;
        target();
        if (encoder != QLatin1String("copy")) {
            rateControl();
            frameRate();
            frameSize();
        }
        Properties::VOBAspectratio = QString();
        aspect();
        pixelFormat();
        videoSync();
        if (has(m_item.EncodeContainer, QStringLiteral("OGG")))
            m_result += QStringLiteral(" -f ogg");
        rotation();
    }

private:
    void status(const QString &piece) { m_item.StatusVideoText += QStringLiteral("  ") + piece; }

    void target()
    {
        const QString t = m_item.EncodeGeneralObject.at(0)->EncodeOption_TargetType.toLower();
        if (t.contains(QLatin1Char('-')) && isFfmpegTarget(t))
            m_result += QStringLiteral(" -target ") + t;
    }

    void rateControl()
    {
        const QString &codec = m_video.codec;
        const bool vp = same(codec, QStringLiteral("VP8")) || same(codec, QStringLiteral("VP9"));
        useCRF = false;
        if (same(codec, QStringLiteral("H264")) || same(codec, QStringLiteral("H265")) || vp)
            useCRF = m_video.CRF != -1;

        if (useCRF) {
            const QString crf = Str(m_video.CRF);
            if (!same(m_first.codec, QStringLiteral("H265")))
                m_result += QStringLiteral(" -crf ") + crf;
            if (vp)
                m_result += QStringLiteral(" -b:v 0k");
            if (!isAuto(m_video.Maxrate))
                m_result += QStringLiteral(" -maxrate ") + number(m_video.Maxrate) + QLatin1Char('k');
            if (!isAuto(m_video.bufsize))
                m_result += QStringLiteral(" -bufsize ") + number(m_video.bufsize) + QLatin1Char('k');
            status(QStringLiteral("CRF ") + crf);
            return;
        }

        const QString rate = bitrate();
        const QString &first = m_first.codec;
        if (has(first, QStringLiteral("DNxHD")) || has(first, QStringLiteral("DVVIDEO"))
            || has(first, QStringLiteral("PRORES")))
            return;
        const double r = Val(rate);
        if (m_video.CBRMode) {
            m_result += QStringLiteral(" -minrate ") + Str(r) + QStringLiteral("k -maxrate ") + Str(r)
                + QStringLiteral("k -bufsize ") + Str(r * 0.25) + QLatin1Char('k');
            return;
        }
        m_result += QStringLiteral(" -maxrate ")
            + (isAuto(m_video.Maxrate) ? Str(r * 2) : number(m_video.Maxrate)) + QLatin1Char('k');
        m_result += QStringLiteral(" -bufsize ")
            + (isAuto(m_video.bufsize) ? Str(r * 2) : number(m_video.bufsize)) + QLatin1Char('k');
    }

    // The rate text in kbit/s; writes " -b:v " where the container and codec allow.
    QString bitrate()
    {
        const QString original = Translations::Resolution_Original();
        // An empty manual bitrate leaves the rate to the encoder.
        QString rate = numberOrEmpty(m_video.bitrateManual);

        const QString size = same(m_video.resolution, original)
            ? m_item.VideoResolution
            : m_video.resolutionX + QLatin1Char('x') + m_video.resolutionY;
        const QString fps = same(m_video.fps, original) ? m_item.VideoFPS : m_video.fps;
        const qint64 preset = m_video.bitratePreset;
        if (preset > 1)
            rate = Str(Functions::setBitratewithBPP(size, fps, preset));
        if (preset == 1) {
            const double source = Val(m_item.VideoBitrate);
            rate = Str(source > 0 ? source : Val(m_item.TotalBitRate) - Val(m_item.AudioBitrate));
        }
        if (!m_item.EncodeGeneralObject.at(0)->EncodeOption_TargetFileSize.isEmpty()) {
            const qint64 audio =
                m_item.EncodeAudioStreamsObjects.isEmpty() ? 0 : qint64(Val(m_item.AudioBitrate));
            const double seconds = TimeToMinutes(m_item.PlayTime);
            // Without a play time there is nothing to spread the size over:
            // the row's rate stands.
            if (seconds > 0)
                rate = Str(SetBitrateAccordingFileSize(m_index, seconds / 60, audio));
        }

        const bool vob = has(m_item.EncodeContainer, QStringLiteral("VOB"));
        const bool noBitrateCodec =
            has(m_first.codec, QStringLiteral("PRORES")) || has(m_first.codec, QStringLiteral("DVVIDEO"));
        bool write = false;
        if (!vob && !noBitrateCodec) {
            write = true;
        } else if (vob && preset < 2) {
            if (Val(rate) > 7500)
                rate = QStringLiteral("7500");
            write = true;
        }
        // Without -b:v the encoder aims at its own 200 kb/s, which the -maxrate of
        // twice a small frame's rate cannot hold ("bitrate above max bitrate").
        if (!write && vob && Val(rate) > 0 && Val(rate) * 2 < 200 && isAuto(m_video.Maxrate))
            write = true;
        if (!rate.isEmpty()) {
            if (write)
                m_result += QStringLiteral(" -b:v ") + rate + QLatin1Char('k');
            status(rate + QStringLiteral("kb/s"));
        }
        return rate;
    }

    void frameRate()
    {
        if (m_video.FPSMode == 0) {
            double v = Val(m_video.fps);
            QString suffix = QStringLiteral("FPS");
            if (!(v > 0)) {
                v = Val(m_item.VideoFPS);
                suffix = QStringLiteral("fps");
            }
            QString r = Str(v);
            if (v > 23.95 && v < 24)
                r = QStringLiteral("24000/1001");
            else if (v > 29.95 && v < 30)
                r = QStringLiteral("30000/1001");
            m_result += QStringLiteral(" -r ") + r;
            status(Str(v) + suffix);
        }
        if (m_video.ForceFrameRate)
            m_result += QStringLiteral(" -force_fps");
    }

    void frameSize()
    {
        QString w = QStringLiteral("0");
        QString h = QStringLiteral("0");
        QString sw, sh;
        const bool haveSource = splitSize(m_item.VideoResolution, sw, sh);
        const double x = Val(m_video.resolutionX);
        if (x > 0) {
            w = Str(2 * std::round(x * 0.5));
            h = Str(2 * std::round(Val(m_video.resolutionY) * 0.5));
            if (m_video.DoNotScaleUpResolution && haveSource && Val(w) > Val(sw)) {
                w = sw;
                h = sh;
            }
        } else if (haveSource) {
            w = sw;
            h = sh;
        }
        if (w != QLatin1String("0") && h != QLatin1String("0")) {
            const QString piece = QStringLiteral(" -s ") + w + QLatin1Char('x') + h;
            m_result += piece;
            ScreenSizeBuffer = piece;
            status(w + QLatin1Char('x') + h);
        }
    }

    void aspect()
    {
        static const Row fixed[] = {
            {2, "1:1"},  {3, "3:2"},  {4, "2.20"},  {5, "1.37"},  {6, "2.35"},
            {7, "2.40"}, {8, "1.78"}, {9, "1.85"}, {10, "16:9"}, {11, "4:3"},
        };
        const qint64 a = m_first.aspectratio;
        QString ratio;
        if (a == 0 || a == 1) {
            QString sw, sh;
            const QString sourceRatio =
                splitSize(m_item.VideoResolution, sw, sh) ? sw + QLatin1Char(':') + sh : QString();
            static const QRegularExpression isRatio(
                QStringLiteral("^[0-9]+(\\.[0-9]+)?([:/][0-9]+(\\.[0-9]+)?)?$"));
            const QString dar = GetVideoAspectRatio(m_item.VideoSARDAR);
            const QString sourceAspect = isRatio.match(dar).hasMatch() ? dar : sourceRatio;
            if (a == 0) {
                // "Auto" keeps the picture's shape: a new frame size of other pixel
                // proportions (720x576 DV or DVD from 16:9) is flagged with the
                // source's display aspect, not with its own width and height.
                ratio = m_first.resolutionX.isEmpty() || !sourceAspect.isEmpty()
                    ? sourceAspect
                    : numberOrEmpty(m_first.resolutionX) + QLatin1Char(':') + numberOrEmpty(m_first.resolutionY);
            } else {
                ratio = sourceAspect;
            }
            // " -aspect " with nothing behind it would eat the next option.
            if (ratio.isEmpty())
                return;
            Properties::VOBAspectratio = ratio;
        } else if (const char *text = rowText(fixed, a)) {
            ratio = QLatin1String(text);
        } else {
            return;
        }
        const QString piece = QStringLiteral(" -aspect ") + ratio;
        m_result += piece;
        ScreenAspectRatioBuffer = piece;
    }

    void pixelFormat()
    {
        const QString &p = m_video.PixelFormat;
        // "Original" comes only from presets and means: keep the source's format.
        if (p.trimmed().isEmpty() || same(p, Translations::Option_Default())
            || same(p, Translations::Resolution_Original()))
            return;
        m_result += QStringLiteral(" -pix_fmt ") + word(p.toLower());
        status(p.toLower());
    }

    void videoSync()
    {
        static const Row rows[] = {{1, " -vsync 0"}, {2, " -vsync 1"}, {3, " -vsync 2"}};
        if (m_video.FPSMode == 1) {
            m_result += QStringLiteral(" -vsync 0");
        } else if (const char *text = rowText(rows, m_video.VSync)) {
            m_result += QLatin1String(text);
        }
    }

    void rotation()
    {
        static const Row rows[] = {{1, "0"}, {2, "90"}, {3, "180"}, {4, "270"}};
        if (const char *deg = rowText(rows, m_video.VideoRotation))
            m_result += QStringLiteral(" -metadata:s:v:0 rotate=") + QLatin1String(deg);
    }

    qint64 m_index;
    batchObject &m_item;
    const VideoObject &m_video;
    const VideoObject &m_first;
    QString &m_result;
};

} // namespace

QString compileVideoOptions(qint64 index)
{
    batchObject &item = *Properties::batchList.at(index);
    item.StatusVideoText.clear();
    if (mappedVideoCount(item) == 0)
        return QStringLiteral(" -vn");
    QString result;
    // Copied up front: the records are not ours to keep while we append.
    const QList<VideoRef> videos = item.EncodeVideoStreamsObjects;
    for (const VideoRef &video : videos)
        VideoRecordSteps(index, item, *video, result).run();
    return result;
}

double TimeToMinutes(const QString &time)
{
    const int p = InStr(time, QStringLiteral(":"));
    if (p == 0)
        return 0;
    return Val(Left(time, p - 1)) * 3600 + Val(Mid(time, p + 1, 2)) * 60 + Val(Right(time, 5));
}

qint64 SetBitrateAccordingFileSize(qint64 index, double minutes, qint64 audioBitrate)
{
    if (audioBitrate > 1000)
        audioBitrate = 200;
    if (!(minutes > 0))
        return 5;
    const batchObject &item = *Properties::batchList.at(index);
    const double megabytes = Val(item.EncodeGeneralObject.at(0)->EncodeOption_TargetFileSize);
    const qint64 kilobytes = qint64(megabytes * 1024);
    const double perSecond = double(kilobytes) / minutes / 60 * 8;
    const qint64 rate = (perSecond < 9.0e18 ? qint64(perSecond) : qint64(9.0e18)) - audioBitrate;
    return rate < 5 ? 5 : rate;
}

QString GetVideoAspectRatio(const QString &text)
{
    const int p = InStr(text, QStringLiteral("DAR"));
    if (p == 0)
        return {};
    return Mid(text, p + 4, 13).trimmed();
}

} // namespace EncodeFunctions
